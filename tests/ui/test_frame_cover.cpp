// A frame opened over a screen keeps from view each text it reaches, and with it the other texts
// of that text's phrase.
#include "ui/Controls.h"
#include "ui/FrameCover.h"
#include "ui/Phrases.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A screen with a countdown line whose first words lie under the frame at its left and whose
// number and last words lie beside it, and a text of its own below the frame.
struct Screen {
    Screen() {
        window.resize(800, 600);
        frame = makeFrame(&window, QStringLiteral("fraInstellen"), QStringLiteral("tijd"),
                          {0, 0, 1500, 1500}, {12}, {Qt::black, Qt::yellow});
        frame->hide();
        first = makeLabel(&window, QStringLiteral("first"), QStringLiteral("Je hebt nog"),
                          {600, 600, 2400, 375}, {12}, {Qt::black});
        number = makeLabel(&window, QStringLiteral("number"), QStringLiteral("12"),
                           {3000, 600, 600, 375}, {12}, {Qt::black});
        last = makeLabel(&window, QStringLiteral("last"), QStringLiteral("seconden over"),
                         {3600, 600, 2400, 375}, {12}, {Qt::black});
        alone = makeLabel(&window, QStringLiteral("alone"), QStringLiteral("Klik op Starten"),
                          {600, 3000, 2400, 375}, {12}, {Qt::black});
        window.show();
    }
    bool kept(const QLabel* label) const { return cover.keepsFromView(label); }

    QWidget window;
    FrameCover cover{&window};
    QGroupBox* frame;
    QLabel* first;
    QLabel* number;
    QLabel* last;
    QLabel* alone;
};

} // namespace

class TestFrameCover : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("Arial"), 9)); }

    void aPhraseIsKeptFromViewWhole() {
        Screen s;
        declarePhrase({s.first, s.number, s.last});
        s.cover.open({s.frame});
        QVERIFY(s.frame->isVisible());
        QVERIFY(s.kept(s.first));
        QVERIFY(s.kept(s.number));
        QVERIFY(s.kept(s.last));
        QVERIFY(!s.kept(s.alone));

        // Its reached text hidden by the screen, the rest of the phrase is on view again.
        s.first->hide();
        QVERIFY(!s.kept(s.number));
        QVERIFY(!s.kept(s.last));
        s.first->show();

        s.cover.close();
        QVERIFY(s.frame->isHidden());
        QVERIFY(!s.kept(s.first));
        QVERIFY(!s.kept(s.last));
    }

    void phrasesSharingATextAreOne() {
        Screen s;
        declarePhrase({s.first, s.number});
        declarePhrase({s.number, s.last, nullptr});
        QCOMPARE(phrasesOn(&s.window).size(), size_t(1));
        QCOMPARE(phrasesOn(&s.window).front().size(), size_t(3));
        s.cover.open({s.frame});
        QVERIFY(s.kept(s.last));
    }

    // Closing the frame gives the focus back to the control that had it, as it was; with none
    // before, no box gets it as by Tab, with its text selected to be typed over.
    void theFocusComesBackAsItWas() {
        for (const bool boxHadFocus : {true, false}) {
            Screen s;
            auto* box = new QLineEdit(QStringLiteral("Lotte"), &s.window);
            box->setCursorPosition(2);
            auto* ok = new QPushButton(QStringLiteral("O.K."), s.frame);
            box->show();
            QApplication::setActiveWindow(&s.window);
            if (boxHadFocus)
                box->setFocus(Qt::MouseFocusReason);
            else
                box->clearFocus(); // the window gave it to its first control
            s.cover.open({s.frame});
            ok->setFocus(Qt::MouseFocusReason);
            s.cover.close();
            QCOMPARE(box->hasFocus(), boxHadFocus);
            QVERIFY(!box->hasSelectedText());
            QCOMPARE(box->cursorPosition(), 2);
        }
    }

    void aTextOfNoPhraseIsKeptAlone() {
        Screen s;
        s.cover.open({s.frame});
        QVERIFY(s.kept(s.first));
        QVERIFY(!s.kept(s.number));
        QVERIFY(!s.kept(s.last));
    }
};

QTEST_MAIN(TestFrameCover)
#include "test_frame_cover.moc"
