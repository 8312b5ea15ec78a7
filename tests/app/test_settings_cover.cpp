// The settings frames cover a text whole or not at all: on every exercise screen with settings,
// while they are open, no text the child can see is drawn partly under them and partly beside
// them. What a text draws is taken from the screen as it is painted, so a text that the screen
// keeps from view counts as unseen, however it does so. The frames are checked as they open
// before and during a series, and after the time-limit box and the level change the texts.
#include "AppFixture.h"
#include "ScreenLayers.h"
#include "ScreenTexts.h"
#include "TextFitWalk.h"
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/TextRooms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

namespace {

// Where the control draws anything, in the screen's coordinates; empty where it draws nothing.
QRect inkOf(const ScreenLayers& layers, QWidget* control) {
    const QRect area = layers.visibleArea(control);
    if (area.isEmpty())
        return {};
    const QImage image = layers.drawingOver(control, area);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (inked(row[x]))
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(area.topLeft());
}

QList<QWidget*> openFrames(QWidget* screen) {
    QList<QWidget*> frames;
    for (auto* frame : screen->findChildren<QGroupBox*>())
        if (frame->objectName().startsWith(QLatin1String("fraInstellen")) && frame->isVisible())
            frames << frame;
    return frames;
}

// A text drawn this close to a frame's edge is cut on a screen that draws its font a pixel wider.
constexpr int kNearEdge = 2;

bool inAFrame(const QWidget* control, const QList<QWidget*>& frames) {
    for (const QWidget* frame : frames)
        if (related(frame, control))
            return true;
    return false;
}

// Every text on view that an open frame, drawn over it, cuts: part of it under the frame and
// part beside it.
QStringList cutTexts(ExerciseForm* form, const QString& state) {
    const ScreenLayers layers(form);
    const QList<QWidget*> frames = openFrames(form);
    QStringList cut;
    for (QWidget* control : layers.shown()) {
        if (!textRoomOf(control) || shownTextOf(control).trimmed().isEmpty() ||
            inAFrame(control, frames))
            continue;
        const QRect ink = inkOf(layers, control);
        const QRect reach = ink.adjusted(-kNearEdge, -kNearEdge, kNearEdge, kNearEdge);
        for (QWidget* frame : frames) {
            const QRect covered = layers.placeOf(frame);
            if (!ink.isEmpty() && layers.above(frame, control) && reach.intersects(covered) &&
                !covered.contains(reach))
                cut << QStringLiteral("%1 %2 %3 (%4)")
                           .arg(form->objectName(), nameOf(control), quoted(shownTextOf(control)),
                                state);
        }
    }
    return cut;
}

} // namespace

class TestSettingsCover : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { useProgramLook(); }
    void everyScreenWithSettings_data() {
        QTest::addColumn<QString>("screen");
        for (const ExerciseScreen& row : exerciseScreens())
            if (row.frame.settings)
                QTest::newRow(row.entry.name) << QString::fromLatin1(row.entry.name);
    }
    void everyScreenWithSettings() {
        QFETCH(QString, screen);
        AppFixture app;
        auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(form);
        QStringList cut;

        form->imgInstellen_Click();
        QVERIFY(!openFrames(form).isEmpty());
        cut += cutTexts(form, QStringLiteral("instellingen"));
        if (auto* box = form->findChild<QCheckBox*>(QStringLiteral("chkTijd"))) {
            box->click();
            cut += cutTexts(form, QStringLiteral("tijd uit"));
            box->click();
            cut += cutTexts(form, QStringLiteral("tijd aan"));
        }
        if (auto* hard = form->findChild<QRadioButton*>(QStringLiteral("opt2"))) {
            hard->click();
            cut += cutTexts(form, QStringLiteral("moeilijk"));
        }
        form->cmdInstellen_Click();

        // During a series, the question on view.
        form->cmdStarten_Click();
        pickAQuestion(form);
        form->imgInstellen_Click();
        cut += cutTexts(form, QStringLiteral("instellingen tijdens een reeks"));
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        // Closed again, the texts come back as they were.
        form->cmdInstellen_Click();
        const ScreenLayers layers(form);
        for (const char* name : {"lbl1", "lblScore", "lbl2", "lblMaxScore"}) {
            auto* text = form->findChild<QWidget*>(QLatin1String(name));
            if (text && text->isVisible())
                QVERIFY2(!inkOf(layers, text).isEmpty(), name);
        }
    }
};

QTEST_MAIN(TestSettingsCover)
#include "test_settings_cover.moc"
