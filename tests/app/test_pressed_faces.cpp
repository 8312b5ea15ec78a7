// Every control that shows a picture the child presses, as every screen states it (the menu, the
// exercises with their tool bars, the information screens): where its picture cannot be shown,
// its stand-in's word stands whole within the frame and never smaller than the smallest text the
// program shows a child, 7.5 pt; it says the control's own word, or the short word a child knows
// for it. The word each face shows is logged, with its size. The two faces of a switch, which
// take turns at one place, say which state each shows, so that a child tells them apart.
#include "AppFixture.h"
#include "ChildHands.h"
#include "DamagePressed.h"
#include "DamageTargets.h"
#include "screens/ScreenRegistry.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/PressedFace.h"
#include "ui/TextMeasure.h"

#include <QTest>

namespace {

// The words a face shows, read as one line: "INSTEL-\nLINGEN" reads "INSTELLINGEN".
QString readAsOneLine(const QString& text) {
    return QString(text)
        .remove(QStringLiteral("-\n"))
        .replace(QLatin1Char('\n'), u' ')
        .replace(QChar::Nbsp, u' ');
}

// The controls of the screen that show a picture the child presses.
QList<ImageControl*> pressedControls(const Form* form) {
    QList<ImageControl*> controls;
    for (const FixedPicture& picture : form->fixedPictures())
        if (picture.part == FixedFile::Part::Pressed)
            for (const QString& name : Damage::controlsShowing(form, picture.path))
                controls << form->findChild<ImageControl*>(name);
    return controls;
}

// What a child's click on the middle of the control reaches: the control itself.
bool uncovered(const ImageControl* control) {
    const QWidget* window = control->window();
    return control->isVisibleTo(window) &&
           window->childAt(control->mapTo(window, control->rect().center())) == control;
}

} // namespace

class TestPressedFaces : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyStandInReads_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QSize>("size");
        AppFixture app;
        for (const Damage::Reader& reader : Damage::everyScreen()) {
            const Form* form = screens().load(reader.screen);
            QVERIFY(form);
            for (const FixedPicture& picture : form->fixedPictures()) {
                if (picture.part != FixedFile::Part::Pressed)
                    continue;
                const QStringList controls = Damage::controlsShowing(form, picture.path);
                const QString row = reader.screen + QLatin1Char(' ') + picture.name;
                if (controls.isEmpty())
                    QTest::newRow(qPrintable(row)) << QString() << QSize();
                for (const QString& name : controls) {
                    const auto* control = form->findChild<ImageControl*>(name);
                    QTest::newRow(qPrintable(row + QLatin1Char(' ') + name))
                        << control->standInWord() << control->size();
                }
            }
            screens().closeAll();
            AppFixture::settle();
        }
    }
    void everyStandInReads() {
        QFETCH(QString, word);
        QFETCH(QSize, size);
        QVERIFY2(size.isValid(), "no control shows it");
        QVERIFY2(!word.isEmpty(), "its stand-in has no word");
        const PressedFace::Fitted face = PressedFace::fit(word, size);
        qInfo("\"%s\" at %.2f pt on %dx%d", qPrintable(QString(face.text).replace(u'\n', u'/')),
              face.font.pointSizeF(), size.width(), size.height());
        QVERIFY2(face.whole,
                 qPrintable(QStringLiteral("\"%1\" cannot stand whole").arg(face.text)));
        QVERIFY(face.font.pointSizeF() >= PressedFace::kReadablePoints);
        QVERIFY(
            measureText(face.font, PressedFace::wordRoom(size), PressedFace::kWordFlags, face.text)
                .fits());
        const QString read = readAsOneLine(face.text);
        QVERIFY2(read == readAsOneLine(word) || read == PressedFace::shortWordOf(word),
                 qPrintable(read));
    }

    // Every two faces at one place, the one on view first. Where a press on the one on view
    // brings the other in its place, they are the two faces of a switch, each shown in one state
    // (the sound on, the sound off), and what their stand-ins show tells which: they never read
    // alike. The two frames of a blinking icon do one thing and may read alike.
    void aSwitchsFacesReadApart_data() {
        QTest::addColumn<QString>("onView");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("switches");
        AppFixture app;
        for (const Damage::Reader& reader : Damage::everyScreen()) {
            Form* form = screens().show(reader.screen);
            QVERIFY(form);
            const QList<ImageControl*> controls = pressedControls(form);
            for (ImageControl* face : controls)
                for (ImageControl* other : controls) {
                    if (other == face || other->geometry() != face->geometry() || !uncovered(face))
                        continue;
                    const QString row =
                        QStringLiteral("%1 %2/%3")
                            .arg(reader.screen, face->objectName(), other->objectName());
                    // As each face shows its word, fitted to its size.
                    const QString onView = readAsOneLine(face->standIn().text);
                    const QString otherWord = readAsOneLine(other->standIn().text);
                    ChildHands::click(face);
                    QTest::newRow(qPrintable(row))
                        << onView << otherWord << (face->isHidden() && uncovered(other));
                }
            screens().closeAll();
            AppFixture::settle();
        }
    }
    void aSwitchsFacesReadApart() {
        QFETCH(QString, onView);
        QFETCH(QString, other);
        QFETCH(bool, switches);
        qInfo("\"%s\" / \"%s\"%s", qPrintable(onView), qPrintable(other),
              switches ? ", a switch" : "");
        QVERIFY2(!switches || onView != other,
                 qPrintable(QStringLiteral("both faces of the switch read \"%1\"").arg(onView)));
    }
};

QTEST_MAIN(TestPressedFaces)
#include "test_pressed_faces.moc"
