// A picture the child presses never looks like nothing: where it cannot be shown, its control
// shows a framed button face with its word, read whole within the control and never smaller than
// 7.5 pt (broken where a teacher breaks it, or a short word a child knows where the word cannot
// stand that large), and takes the presses the picture took. A picture that only decorates still
// leaves nothing in its place.
#include "TestHelpers.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/PressedFace.h"
#include "ui/TextMeasure.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// The control as it shows on its screen's grey.
QImage drawn(ImageControl* control) {
    return control->grab().toImage();
}

// Whether any pixel of `area` is dark: ink of a word or a frame.
bool inkIn(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

void press(QWidget* w, QEvent::Type type) {
    const QPointF at(w->width() / 2, w->height() / 2);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestPressedFace : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The controls the child presses, at their sizes on the screens, with the tool tip or the
    // word they are given.
    void aMissingPictureShowsItsWord_data() {
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("drawnAs");
        const QSize icon(630, 630);
        QTest::newRow("tool-bar icon") << icon << QStringLiteral("HELP : Uitleg") << QString()
                                       << QStringLiteral("HELP") << QStringLiteral("HELP");
        QTest::newRow("a word too wide, broken")
            << icon << QStringLiteral("SPIEKEN : een beetje hulp") << QString()
            << QStringLiteral("SPIEKEN") << QStringLiteral("SPIE-\nKEN");
        QTest::newRow("a long word: its short word")
            << icon << QStringLiteral("INSTELLINGEN") << QString() << QStringLiteral("INSTELLINGEN")
            << QStringLiteral("OPTIES");
        QTest::newRow("words on lines: the short word")
            << icon << QStringLiteral("INFORMATIE over deze MATEN") << QString()
            << QStringLiteral("INFORMATIE over deze MATEN") << QStringLiteral("INFO");
        QTest::newRow("the longest: its short word, broken")
            << icon << QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze") << QString()
            << QStringLiteral("ACHTERGRONDMUZIEK") << QStringLiteral("LIED-\nJES");
        QTest::newRow("a narrow control: the short word on three lines")
            << QSize(405, 570) << QStringLiteral("REKENAPPARAATJE") << QString()
            << QStringLiteral("REKENAPPARAATJE") << QStringLiteral("RE-\nKE-\nNEN");
        QTest::newRow("balloon") << QSize(1380, 1935) << QString()
                                 << QStringLiteral("OPPERVLAKTEN (O)")
                                 << QStringLiteral("OPPERVLAKTEN (O)")
                                 << QStringLiteral("OPPERVLAKTEN (O)");
        QTest::newRow("ladder arrow") << QSize(345, 345) << QString() << QStringLiteral("\u25B2")
                                      << QStringLiteral("\u25B2") << QStringLiteral("\u25B2");
        QTest::newRow("a face of a switch: whole words on two lines")
            << icon << QStringLiteral("GELUID : aan / uit") << QStringLiteral("GELUID UIT")
            << QStringLiteral("GELUID UIT") << QStringLiteral("GELUID UIT");
        QTest::newRow("a word beside a tip")
            << icon << QStringLiteral("1 x klikken: PLUS, 2 x klikken: MIN")
            << QStringLiteral("PLUS\nMIN") << QStringLiteral("PLUS\nMIN")
            << QStringLiteral("PLUS\nMIN");
    }
    void aMissingPictureShowsItsWord() {
        QFETCH(QSize, twips);
        QFETCH(QString, toolTip);
        QFETCH(QString, word);
        QFETCH(QString, shown);
        QFETCH(QString, drawnAs);
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        auto* control = new ImageControl(&form, QStringLiteral("imgKnop"));
        control->setGeometry(Twips::rect(120, 120, twips.width(), twips.height()));
        control->setToolTip(toolTip);
        control->setPressedPicture(Picture(), word);
        QVERIFY(control->showsStandIn());
        QCOMPARE(control->standInWord(), shown);

        // Read whole within the frame, at the face's size or the least step down that allows it,
        // never below the readable size.
        const QRect room = PressedFace::wordRoom(control->size());
        QVERIFY(QRect(QPoint(), control->size()).contains(room));
        const QFont font = control->standIn().font;
        QCOMPARE(control->standIn().text, drawnAs);
        QVERIFY(control->standIn().whole);
        QVERIFY(measureText(font, room, PressedFace::kWordFlags, drawnAs).fits());
        QVERIFY(font.bold());
        QVERIFY(font.pointSizeF() <= 9.75);
        QVERIFY(font.pointSizeF() >= PressedFace::kReadablePoints);
        if (font.pointSizeF() < 9.75) {
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() + 0.25);
            QVERIFY(!measureText(larger, room, PressedFace::kWordFlags, drawnAs).fits());
        }

        // A framed face: its border darker than the face within, and the word's ink inside.
        const QImage image = drawn(control);
        const int middle = image.height() / 2;
        const int right = image.width() - 1;
        QVERIFY(qGray(image.pixel(0, middle)) + 40 < qGray(image.pixel(1, middle)));
        QVERIFY(qGray(image.pixel(right, middle)) + 40 < qGray(image.pixel(right - 1, middle)));
        QVERIFY(inkIn(image, room));

        // It takes the press the picture took.
        QSignalSpy clicks(control, &ImageControl::Click);
        press(control, QEvent::MouseButtonPress);
        press(control, QEvent::MouseButtonRelease);
        QCOMPARE(clicks.count(), 1);
    }

    // A word that cannot stand readable, with no short word, stands at the readable size all the
    // same, and says so: never smaller.
    void neverSmallerThanReadable() {
        const PressedFace::Fitted face =
            PressedFace::fit(QStringLiteral("KLOKKIJKEN"), Twips::size(630, 630));
        QVERIFY(!face.whole);
        QCOMPARE(face.text, QStringLiteral("KLOKKIJKEN"));
        QCOMPARE(face.font.pointSizeF(), PressedFace::kReadablePoints);
    }

    // A pressed picture that can be shown is shown; a decoration that cannot leaves the grey.
    void aStandInOnlyWhereAPressedPictureIsMissing() {
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        auto* icon = new ImageControl(&form, QStringLiteral("imgHelp"));
        icon->setGeometry(Twips::rect(0, 0, 630, 630));
        icon->setToolTip(QStringLiteral("HELP : Uitleg"));
        QImage green(8, 8, QImage::Format_RGB32);
        green.fill(Qt::green);
        icon->setPressedPicture(Picture(green));
        QVERIFY(!icon->showsStandIn());
        QCOMPARE(drawn(icon).pixel(icon->width() / 2, icon->height() / 2), qRgb(0, 0xFF, 0));

        icon->setPressedPicture(Picture());
        QVERIFY(icon->showsStandIn());

        auto* decoration = new ImageControl(&form, QStringLiteral("img1"));
        decoration->setGeometry(Twips::rect(900, 0, 630, 630));
        decoration->setToolTip(QStringLiteral("HELP : Uitleg"));
        decoration->setPicture(Picture());
        QVERIFY(!decoration->showsStandIn());
        QVERIFY(TestHelpers::onlyColour(drawn(decoration),
                                        form.palette().color(QPalette::Window).rgb()));
    }

    // A disabled stand-in looks disabled, as a disabled picture does.
    void aDisabledStandInIsGreyed() {
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        auto* control = new ImageControl(&form, QStringLiteral("imgKnop"));
        control->setGeometry(Twips::rect(0, 0, 1380, 1935));
        control->setPressedPicture(Picture(), QStringLiteral("LENGTEMATEN"));
        const QRect room = PressedFace::wordRoom(control->size());
        QVERIFY(inkIn(drawn(control), room));
        control->setEnabled(false);
        QVERIFY(!inkIn(drawn(control), room));
    }
};

QTEST_MAIN(TestPressedFace)
#include "test_pressed_face.moc"
