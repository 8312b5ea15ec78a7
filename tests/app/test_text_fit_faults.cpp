// The fit check itself: on a small screen built for each fault, it names that fault, and on the
// same screen mended it names none. A check that stops seeing a fault would let every screen pass.
#include "ScreenTexts.h"
#include "TextFitWalk.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A picture with ink everywhere, such as the dark hair of a child.
Picture solidPicture() {
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(QColor(0x40, 0x20, 0x10));
    return Picture(image);
}

QLabel* textAt(QWidget* screen, const QString& name, const QRect& place) {
    auto* label = new QLabel(QStringLiteral("Welke temperatuur"), screen);
    label->setObjectName(name);
    label->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    label->setGeometry(place);
    return label;
}

ImageControl* pictureAt(QWidget* screen, const QString& name, const QRect& place) {
    auto* picture = new ImageControl(screen, name);
    picture->setGeometry(place);
    picture->setPicture(solidPicture());
    return picture;
}

// A label that draws its text a few pixels right of where Qt would: its room is not what the
// measure takes it to be.
class ShiftedLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(contentsRect().translated(6, 0), int(alignment()), text());
    }
};

// Builds a screen with one fault, or with that fault mended.
using Build = std::function<void(QWidget* screen, bool mended)>;

void figureUnderText(QWidget* screen, bool mended) {
    ImageControl* hair = pictureAt(screen, QStringLiteral("imgMeisje"), {150, 40, 80, 80});
    if (mended)
        hair->move(260, 40);
    textAt(screen, QStringLiteral("lblVraag"), {20, 60, 200, 25});
}

void panelUnderText(QWidget* screen, bool mended) {
    ImageControl* panel = pictureAt(screen, QStringLiteral("imgBord"), {150, 40, 80, 80});
    if (mended)
        markHoldsText(panel);
    textAt(screen, QStringLiteral("lblVraag"), {20, 60, 200, 25});
}

void textOverButton(QWidget* screen, bool mended) {
    auto* button = new QPushButton(QStringLiteral("^"), screen);
    button->setObjectName(QStringLiteral("cmdOmhoog"));
    button->setGeometry(20, 60, 30, 25);
    textAt(screen, QStringLiteral("lblTitel"), {mended ? 56 : 30, 60, 200, 25});
}

void textOnBorder(QWidget* screen, bool mended) {
    auto* frame = new ShapeControl(screen, QStringLiteral("Kader"));
    frame->setNoFill();
    frame->setBorder(Qt::blue, 3);
    frame->setGeometry(10, 40, 260, 80);
    // The label's text starts at its top: its capitals meet the frame's top border.
    QLabel* text = textAt(screen, QStringLiteral("lblRegel"), {20, 40, 200, 25});
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (mended)
        text->move(20, 47);
}

void textJustUnderBorder(QWidget* screen, bool mended) {
    auto* bar = new ShapeControl(screen, QStringLiteral("shpBalk"));
    bar->setFill(QColor(0xC0, 0xC0, 0xFF));
    bar->setGeometry(10, 20, 260, 22); // its bottom border on row 41
    // In 12 point bold the tallest letters start two rows below the label's top: one clear row
    // under the border, and two when mended.
    QLabel* text = textAt(screen, QStringLiteral("lblNoot"), {20, mended ? 42 : 41, 200, 25});
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void markUnderEyes(QWidget* screen, bool mended) {
    ImageControl* mark = pictureAt(screen, QStringLiteral("imgControle"), {100, 100, 30, 30});
    ImageControl* eyes = pictureAt(screen, QStringLiteral("imgOgen"), {120, 100, 60, 30});
    if (mended)
        eyes->move(mark->geometry().right() + 4, 100);
}

void textDrawnElsewhere(QWidget* screen, bool mended) {
    QLabel* label = mended ? new QLabel(screen) : new ShiftedLabel(screen);
    label->setObjectName(QStringLiteral("lblDisplay"));
    label->setText(QStringLiteral("-0,00012345"));
    label->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(20, 60, 200, 30);
}

// A wrapping label, in a room a little too narrow for a sum to end on its first line.
QLabel* sumLabel(QLabel* label, const QString& text) {
    label->setObjectName(QStringLiteral("lblUitleg"));
    label->setText(text);
    label->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int width =
        QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("Die plank is 2,5"));
    label->setGeometry(20, 40, width + 4, 60);
    return label;
}

// The screen breaks a line between a number and its unit itself.
void unitOnANewLine(QWidget* screen, bool mended) {
    sumLabel(new QLabel(screen), mended ? QStringLiteral("Die plank is\n2,5 m lang.")
                                        : QStringLiteral("Die plank is 2,5\nm lang."));
}

// A label that lets Qt break the line between a number and its unit, where the measure keeps
// them together; the kit's own label draws the line as it is measured.
void unitDrawnOnANewLine(QWidget* screen, bool mended) {
    const QString text = QStringLiteral("Die plank is 2,5 m lang.");
    sumLabel(mended ? makeLabel(screen, QString(), text, {}, FontSpec(), Colours())
                    : new QLabel(text, screen),
             text);
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestTextFitFaults : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { useProgramLook(); }

    void namesTheFault_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("text on a figure")
            << Build(figureUnderText)
            << QStringList{
                   QStringLiteral("lblVraag \"Welke temperatuur\" lies on picture imgMeisje")};
        QTest::newRow("text on a picture that is not declared to hold it")
            << Build(panelUnderText)
            << QStringList{
                   QStringLiteral("lblVraag \"Welke temperatuur\" lies on picture imgBord")};
        QTest::newRow("text on a button, taking its clicks")
            << Build(textOverButton)
            << QStringList{QStringLiteral("lblTitel \"Welke temperatuur\" lies on cmdOmhoog, which "
                                          "takes clicks"),
                           QStringLiteral("lblTitel takes the clicks of cmdOmhoog")};
        QTest::newRow("text on a border")
            << Build(textOnBorder)
            << QStringList{
                   QStringLiteral("lblRegel \"Welke temperatuur\" runs onto the border of Kader")};
        QTest::newRow("text one pixel under a border")
            << Build(textJustUnderBorder)
            << QStringList{
                   QStringLiteral("lblNoot \"Welke temperatuur\" runs onto the border of shpBalk")};
        QTest::newRow("the mark under the eyes")
            << Build(markUnderEyes)
            << QStringList{QStringLiteral("imgOgen covers the mark imgControle")};
        QTest::newRow("a text drawn where it is not measured")
            << Build(textDrawnElsewhere)
            << QStringList{QStringLiteral("lblDisplay \"-0,00012345\" is drawn at")};
        QTest::newRow("a line break of the text's own between a number and its unit")
            << Build(unitOnANewLine)
            << QStringList{QStringLiteral("lblUitleg \"Die plank is 2,5\\nm lang.\" breaks a "
                                          "line inside \"2,5\\nm\"")};
        QTest::newRow("a label drawing its unit on the next line")
            << Build(unitDrawnOnANewLine)
            << QStringList{QStringLiteral("lblUitleg \"Die plank is 2,5 m lang.\" is drawn at")};
    }
    void namesTheFault() {
        QFETCH(Build, build);
        QFETCH(QStringList, faults);
        for (const bool mended : {false, true}) {
            QWidget screen;
            screen.setObjectName(QStringLiteral("fixture"));
            screen.resize(320, 160);
            build(&screen, mended);
            TextFitCheck check;
            check.keepMarksClear(QStringLiteral("imgControle"));
            check.check(&screen);
            const QString found = check.faults().join(QLatin1Char('\n'));
            if (mended) {
                QVERIFY2(check.faults().isEmpty(), qPrintable(found));
                continue;
            }
            for (const QString& fault : faults)
                QVERIFY2(found.contains(QStringLiteral("fixture ") + fault),
                         qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(fault, found)));
        }
    }
};

QTEST_MAIN(TestTextFitFaults)
#include "test_text_fit_faults.moc"
