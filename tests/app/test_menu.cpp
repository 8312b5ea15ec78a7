#include "AppFixture.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "app/frmMenu.h"
#include "screens/ScreenRegistry.h"
#include "services/SoundSetting.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace {

// Tells whether the start-up screen was on view when the menu came, and when the menu came on
// view (its window exposed).
class MenuComing : public QObject {
  public:
    explicit MenuComing(QWidget* intro) : intro_(intro) { qApp->installEventFilter(this); }
    ~MenuComing() override { qApp->removeEventFilter(this); }
    bool introOnView = false;
    bool came = false;
    bool introOnViewWhenExposed = false;
    bool exposed = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !came &&
            watched->objectName() == QLatin1String("frmMenu")) {
            came = true;
            introOnView = intro_ && intro_->isVisible();
        }
        if (event->type() == QEvent::Expose && !exposed && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            const QWidget* menu = screens().find(QStringLiteral("frmMenu"));
            if (menu && menu->windowHandle() == watched) {
                exposed = true;
                introOnViewWhenExposed = intro_ && intro_->isVisible();
            }
        }
        return false;
    }

  private:
    QPointer<QWidget> intro_;
};

} // namespace

class TestMenu : public QObject {
    Q_OBJECT

    template <class T> static T* child(QWidget* form, const char* name) {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

  private Q_SLOTS:
    // The start-up screen makes way for the menu: the menu is on view before it goes, so that
    // the desktop never shows between the two. A window manager puts a window on view a while
    // after it is shown: the start-up screen waits for that.
    void theMenuComesBeforeTheStartUpScreenGoes() {
        AppFixture app;
        QPointer<frmIntro> intro =
            qobject_cast<frmIntro*>(screens().show(QStringLiteral("frmIntro")));
        QVERIFY(intro);
        MenuComing menu(intro);
        intro->Timer1_Timer();
        QCoreApplication::processEvents();
        AppFixture::settle();
        QVERIFY(menu.came);
        QVERIFY(menu.introOnView);
        QVERIFY(menu.exposed);
        QVERIFY(menu.introOnViewWhenExposed);
        QVERIFY(!intro || !intro->isVisible());
    }

    // The start-up screen is one grey: its frame's ground and its labels' ground alike.
    void introIsOneGrey() {
        AppFixture app;
        Form* intro = screens().show(QStringLiteral("frmIntro"));
        QVERIFY(intro);
        const QImage picture = intro->grab().toImage();
        auto colourAt = [&](const char* name, int left, int top) {
            const QWidget* w = child<QWidget>(intro, name);
            return picture.pixelColor(w->mapTo(intro, Twips::point(left, top)));
        };
        const QColor grey(0xE0, 0xE0, 0xE0);
        QCOMPARE(colourAt("FrameIntro", 5000, 1400), grey); // between the name and the version
        QCOMPARE(colourAt("lblWemo", 5600, 580), grey);     // beside the thanks' last words
        QCOMPARE(colourAt("Label3", 60, 60), grey);
    }

    void startValuesAndDefaultTune() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        QCOMPARE(menu->caption(), QStringLiteral("  ZORVALI - MENU"));
        QCOMPARE(child<QLineEdit>(menu, "txtGeluid")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLineEdit>(menu, "txtMuziek")->text(), QStringLiteral("1"));
        QVERIFY(child<QLineEdit>(menu, "txtNaam")->text().isEmpty());
        QVERIFY(!child<QWidget>(menu, "imgGeluid")->isHidden());
        QVERIFY(child<QWidget>(menu, "imgGeluid2")->isHidden());
        QVERIFY(child<QGroupBox>(menu, "fraMuziek")->isHidden());
        for (int n = 1; n <= 8; ++n)
            QVERIFY(
                !menu->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n))->isChecked());
        QVERIFY(SoundSetting::isOn());

        // The default tune, then two toggles: it plays from its start.
        FakeMidiPlayer* player = app.fakes.lastMidiPlayer;
        QVERIFY(player);
        QCOMPARE(player->operations.size(), 4);
        QVERIFY(player->operations[0].endsWith(QStringLiteral("/Geluid/pipeswed.mid")));
        QCOMPARE(player->operations.mid(1), (QStringList{"play", "stop", "play"}));
        QCOMPARE(player->playState(), MidiPlayer::Playing);
    }

    void scrollingTitleOver32Ticks() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        const QString base = QStringLiteral("  ZORVALI - MENU");
        for (int tick = 1; tick <= 32; ++tick) {
            menu->tmrTitel_Timer();
            const int blanks = tick <= 16 ? tick : 32 - tick;
            QCOMPARE(menu->caption(), QString(blanks, QLatin1Char(' ')) + base);
        }
        QCOMPARE(menu->titleStep(), 0);
        QVERIFY(menu->titleGrowing());
    }

    void tipsIconBlinks() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        auto* frame1 = child<QWidget>(menu, "imgInfo1");
        auto* frame2 = child<QWidget>(menu, "imgInfo2");
        QVERIFY(frame1->isHidden() && !frame2->isHidden());
        menu->tmrInfo_Timer();
        QVERIFY(!frame1->isHidden() && frame2->isHidden());

        menu->ShowMenuTips();
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        const MessageBoxRequest& tips = app.fakes.boxes.shown.first();
        QCOMPARE(tips.title, QStringLiteral("BELANGRIJKE INFORMATIE"));
        QCOMPARE(tips.icon, BoxIcon::Information);
        QCOMPARE(tips.text.split(QStringLiteral("\r\n")).size(), 7);
        QVERIFY(tips.text.endsWith(QStringLiteral("\r\n\r\nVeel succes !")));
    }

    void hoverTexts() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        auto* info = child<QLabel>(menu, "lblInfo");
        const QColor red(0xFF, 0, 0);
        menu->imgOefening_MouseMove(7);
        QCOMPARE(info->text(), QStringLiteral("Oefenen met OPPERVLAKTE (O) (VLAKTEmaten)."));
        QCOMPARE(info->palette().color(QPalette::WindowText), red);

        // A move over another control (here a label) leaves the balloon's text standing.
        QMouseEvent overLabel(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(child<QLabel>(menu, "Label1"), &overLabel);
        QCOMPARE(info->palette().color(QPalette::WindowText), red);

        // The menu's own surface brings the hint back.
        QMouseEvent overMenu(QEvent::MouseMove, QPointF(5, 700), QPointF(5, 700), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(menu, &overMenu);
        QCOMPARE(info->text(), QStringLiteral("Beweeg met de muis over de ballons voor uitleg over "
                                              "welke maat de oefening gaat."));
        QCOMPARE(info->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    }

    void tunePanel() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        FakeMidiPlayer* player = app.fakes.lastMidiPlayer;
        player->operations.clear();

        // "O.K." without a choice plays tune 1.
        menu->imgMuziek2_Click();
        QVERIFY(!child<QWidget>(menu, "imgMuziek2")->isEnabled());
        QVERIFY(!child<QGroupBox>(menu, "fraMuziek")->isHidden());
        menu->cmdMuziekKeuze_Click();
        QVERIFY(child<QWidget>(menu, "imgMuziek2")->isEnabled());
        QVERIFY(child<QGroupBox>(menu, "fraMuziek")->isHidden());
        QCOMPARE(player->operations.size(), 3);
        QCOMPARE(player->operations[0], QStringLiteral("stop"));
        QVERIFY(player->operations[1].endsWith(QStringLiteral("/Geluid/wilucome.mid")));

        // Choosing only records the number; "O.K." plays it, also after the music was switched off.
        player->operations.clear();
        menu->imgMuziek_Click();
        QCOMPARE(player->operations, QStringList{"stop"});
        menu->imgMuziek2_Click();
        menu->Option_Click(8);
        QCOMPARE(child<QLineEdit>(menu, "txtMuziek")->text(), QStringLiteral("8"));
        QCOMPARE(player->operations.size(), 1);
        menu->cmdMuziekKeuze_Click();
        QVERIFY(player->operations[2].endsWith(QStringLiteral("/Geluid/mission.mid")));
        QCOMPARE(player->playState(), MidiPlayer::Playing);
    }

    // The switch's face on view tells the sound's state, where its picture cannot be shown too.
    void soundSwitch() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        auto faceSays = [menu] {
            auto* on = child<ImageControl>(menu, "imgGeluid");
            return (on->isHidden() ? child<ImageControl>(menu, "imgGeluid2") : on)->standInWord();
        };
        QCOMPARE(faceSays(), QStringLiteral("GELUID AAN"));
        menu->imgGeluid_Click();
        QCOMPARE(child<QLineEdit>(menu, "txtGeluid")->text(), QStringLiteral("0"));
        QVERIFY(child<QWidget>(menu, "imgGeluid")->isHidden());
        QVERIFY(!SoundSetting::isOn());
        QCOMPARE(faceSays(), QStringLiteral("GELUID UIT"));
        menu->imgGeluid2_Click();
        QVERIFY(SoundSetting::isOn());
        QVERIFY(!child<QWidget>(menu, "imgGeluid")->isHidden());
        QCOMPARE(faceSays(), QStringLiteral("GELUID AAN"));
    }

    // The menu comes back from the tune panel and from a topic with the child's name as it was
    // typed: nothing selected, the caret after it, so that a stray key adds a letter rather than
    // replacing the name.
    void menuComesBackWithTheNameUnselected() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        QApplication::setActiveWindow(menu);
        auto* name = child<QLineEdit>(menu, "txtNaam");
        name->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(name, QStringLiteral("Lotte"));
        name->setCursorPosition(3);
        auto unselected = [name] {
            return !name->hasSelectedText() && name->cursorPosition() == 5;
        };

        menu->imgMuziek2_Click();
        auto* ok = child<QPushButton>(menu, "cmdMuziekKeuze");
        QTest::mouseClick(child<QRadioButton>(menu, "Option8"), Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(unselected());

        menu->imgOefening_Click(4);
        screens().find(QStringLiteral("frmLengte1"))->closeScreen();
        screens().show(QStringLiteral("frmMenu"));
        QApplication::setActiveWindow(menu);
        QVERIFY(unselected());
    }

    void balloonOpensTopicAndMenuComesBackAsItWas() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        child<QLineEdit>(menu, "txtNaam")->setText(QStringLiteral("Lotte"));
        menu->imgGeluid_Click();
        menu->imgOefening_Click(4);
        QVERIFY(menu->isHidden());
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmLengte1"});
        menu->tmrTitel_Timer(); // the title goes on moving while hidden
        QCOMPARE(menu->titleStep(), 1);

        // The about page hides the menu too; its button brings the same menu back.
        screens().find(QStringLiteral("frmLengte1"))->closeScreen();
        menu->show();
        menu->imgInfo_Click();
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmGebruik"});
        // Its button's caption stands whole on two lines within the bevel.
        auto* sluit = child<QPushButton>(screens().find(QStringLiteral("frmGebruik")), "cmdSluit");
        const QRect room = captionRoom(sluit);
        const QRect caption =
            QFontMetrics(sluit->font())
                .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                              sluit->text());
        QVERIFY(room.contains(caption));
        screens().findAs<frmGebruik>(QStringLiteral("frmGebruik"))->cmdSluit_Click();
        AppFixture::settle();
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMenu"});
        QCOMPARE(screens().find(QStringLiteral("frmMenu")), menu);
        QCOMPARE(child<QLineEdit>(menu, "txtNaam")->text(), QStringLiteral("Lotte"));
        QCOMPARE(child<QLineEdit>(menu, "txtGeluid")->text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
