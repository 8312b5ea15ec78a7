// A control's state is what it shows: a disabled control is greyed and takes no mouse.
#include "TestHelpers.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

namespace {

// What a screen's own watcher of a control gets to see.
class Watcher : public QObject {
  public:
    explicit Watcher(QWidget* control) { control->installEventFilter(this); }
    QList<QEvent::Type> seen;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Enter:
            seen << event->type();
            break;
        default:
            break;
        }
        return false;
    }
};

// A screen with a label and a picture, both watched as the screens watch their choices.
struct Screen {
    Form form{QStringLiteral("frmTest"), 9000, 6000, Form::Placement::Centred};
    QLabel* label = makeLabel(&form, QStringLiteral("lblKeuze1"), QStringLiteral("75 %"),
                              {150, 150, 2250, 750}, {27.75, true}, {Qt::blue});
    ImageControl* picture = new ImageControl(&form, QStringLiteral("imgKnop"));
    Watcher labelWatcher{label};
    Watcher pictureWatcher{picture};

    Screen() {
        picture->setGeometry(200, 10, 100, 50);
        label->setMouseTracking(true);
        form.show();
    }
    QWidget* control(const QString& name) const {
        return name == "label" ? static_cast<QWidget*>(label) : picture;
    }
    const Watcher& watcher(const QString& name) const {
        return name == "label" ? labelWatcher : pictureWatcher;
    }
};

void act(QWidget* w, const QString& action) {
    const QPoint at(10, 10);
    if (action == "click")
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    else if (action == "double click")
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    else if (action == "hover") {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    } else if (action == "enter") {
        QEnterEvent enter(at, w->mapTo(w->window(), at), w->mapToGlobal(at));
        QApplication::sendEvent(w, &enter);
    }
}

// How many pixels of the control show this colour.
int pixelsOf(QWidget* w, const QColor& colour) {
    const QImage image = w->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// A picture in four bright colours, one in each quarter.
Picture brightPicture() {
    QImage image(40, 40, QImage::Format_ARGB32);
    const QColor colours[] = {Qt::red, Qt::yellow, Qt::blue, QColor(0, 0xC0, 0)};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixelColor(x, y, colours[(y / 20) * 2 + x / 20]);
    return Picture(image);
}

} // namespace

class TestDisabledControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    // A hidden control takes no mouse either, even where a press is sent to it straight.
    void aDisabledControlTakesNoMouse_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("state");
        for (const char* control : {"label", "picture"})
            for (const char* action : {"click", "double click", "hover", "enter"})
                for (const char* state : {"enabled", "disabled", "hidden"})
                    QTest::addRow("%s, %s, %s", control, action, state)
                        << QString::fromLatin1(control) << QString::fromLatin1(action)
                        << QString::fromLatin1(state);
    }
    void aDisabledControlTakesNoMouse() {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QString, state);
        const bool enabled = state == "enabled";
        Screen s;
        QWidget* w = s.control(control);
        w->setEnabled(state != "disabled");
        w->setVisible(state != "hidden");
        QSignalSpy clicks(s.picture, &ImageControl::Click);
        QSignalSpy moves(s.picture, &ImageControl::MouseMove);

        act(w, action);

        QCOMPARE(!s.watcher(control).seen.isEmpty(), enabled);
        if (control == "picture" && action == "click")
            QCOMPARE(clicks.size(), enabled ? 1 : 0);
        if (control == "picture" && action == "hover")
            QCOMPARE(moves.size(), enabled ? 1 : 0);
    }

    void enablingAgainTakesTheMouseAgain() {
        Screen s;
        s.picture->setEnabled(false);
        s.picture->setEnabled(true);
        QSignalSpy clicks(s.picture, &ImageControl::Click);
        QTest::mouseClick(s.picture, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.size(), 1);
    }

    // A disabled picture is drawn greyed, and enabled again in its colours; a measuring
    // instrument keeps its look.
    void aDisabledPictureIsDrawnGreyed() {
        Screen s;
        s.picture->setPicture(brightPicture());
        const QImage live = s.picture->grab().toImage();
        QVERIFY(TestHelpers::colourfulness(live) > 200);
        s.picture->setEnabled(false);
        const QImage greyed = s.picture->grab().toImage();
        QVERIFY(greyed != live);
        QVERIFY2(TestHelpers::colourfulness(greyed) <= 8, "the greyed picture keeps its colours");
        QVERIFY(greyed.pixelColor(5, 5) != greyed.pixelColor(35, 35)); // still a picture
        s.picture->setEnabled(true);
        QCOMPARE(s.picture->grab().toImage(), live);

        s.picture->setKeepsLookWhenDisabled(true);
        s.picture->setEnabled(false);
        QCOMPARE(s.picture->grab().toImage(), live);
    }

    // A choice's chosen colour stays when the choice closes; the other choices grey, and a
    // plain colour given later forgets the chosen one.
    void aClosedChoiceKeepsItsChosenColour() {
        Screen s;
        const QColor chosen(0x80, 0, 0);
        setChosenColour(s.label, chosen);
        s.label->setEnabled(false);
        QVERIFY(pixelsOf(s.label, chosen) > 20);
        setTextColour(s.label, Qt::blue);
        QCOMPARE(pixelsOf(s.label, chosen), 0);
        QCOMPARE(pixelsOf(s.label, Qt::blue), 0);
    }

    // The colour a screen gives a text shows only while the control is enabled.
    void aDisabledControlShowsItsTextGreyed_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("label") << "label";
        QTest::newRow("button") << "button";
    }
    void aDisabledControlShowsItsTextGreyed() {
        QFETCH(QString, kind);
        Screen s;
        const QColor green(0, 0x80, 0);
        QWidget* w = s.label;
        if (kind == "button")
            w = makeButton(&s.form, QStringLiteral("cmdMa"), QStringLiteral("MMM"),
                           {150, 1500, 2250, 750}, {27.75, true}, QColor(Qt::white));
        setTextColour(w, green);
        QVERIFY(pixelsOf(w, green) > 20);
        w->setEnabled(false);
        QCOMPARE(pixelsOf(w, green), 0);
        const QColor grey = w->palette().color(QPalette::Disabled, QPalette::WindowText);
        QCOMPARE(grey.red(), grey.green()); // grey, not the screen's colour
        w->setEnabled(true);
        QVERIFY(pixelsOf(w, green) > 20);
    }
};

QTEST_MAIN(TestDisabledControls)
#include "test_disabled_controls.moc"
