/*
 * Builds a wall-calendar month page out of controls placed on the owning screen, and draws the day
 * numbers of the month on view into a MonthPage through its Paint signal. CalendarDate is the
 * state everything shares: the arrows move it by months through Page and SetCalendarDate, the
 * hidden date box feeds it through cmdInitialiserenDatum_Click, and Repaint reads it on every
 * paint. setUp must run before the page shows anything, as Repaint draws nothing while
 * CalendarDate is invalid.
 */
#include "exercises/time/MonthCalendar.h"

#include "exercises/time/CalendarMonth.h"
#include "platform/Clock.h"
#include "platform/Seams.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/PressedFace.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kPaleYellow(0xFF, 0xFF, 0xC0);
constexpr int kPageWidth = 4215;
constexpr int kPageHeight = 3735;

// Today's date comes from the seams clock when one is installed, so a fixed clock can stand in for
// the system date; otherwise the system date is used.
QDate today() {
    if (Clock* clock = seams().clock)
        return clock->today();
    return QDate::currentDate();
}

// Creates a rectangle control from a twips rectangle, with the given fill and a navy border three
// wide; the screen is its parent.
ShapeControl* panel(QWidget* parent, const QString& name, const QRect& twips, const QColor& fill) {
    auto* s = new ShapeControl(parent, name);
    s->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    s->setFill(fill);
    s->setBorder(kNavy, 3);
    return s;
}
} // namespace

MonthPage::MonthPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picMaand"));
    // Keys reach the page only after it has been clicked.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kPaleYellow);
    p.setColor(QPalette::WindowText, kNavy);
    setPalette(p);
    setFont(fontOf({15.75}));
}

void MonthPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Q_EMIT Paint(painter);
}

void MonthPage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->accept(); // kept here, changing nothing
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

MonthCalendar::MonthCalendar(QWidget* screen) : QObject(screen) {
    build(screen);
}

void MonthCalendar::build(QWidget* screen) {
    panel(screen, QStringLiteral("shpBalk"), {360, 2280, 4455, 615}, kPaleYellow);
    panel(screen, QStringLiteral("shpKader"), {360, 3240, 4455, 3975}, kPaleYellow);
    const FontSpec heading(15.75, true);
    // A pixel above their design place, so that the "j" of "jaar" keeps two pixels off the bar.
    makeLabel(screen, QStringLiteral("lblMaandWoord"), QStringLiteral("maand"),
              {240, 1905, 1215, 375}, heading, {kNavy}, Qt::AlignHCenter);
    makeLabel(screen, QStringLiteral("lblJaarWoord"), QStringLiteral("jaar"),
              {3720, 1905, 1215, 375}, heading, {kNavy}, Qt::AlignHCenter);
    lblMaand = makeLabel(screen, QStringLiteral("lblMaand"), QString(), {1320, 2400, 2535, 375},
                         {14.25, true}, {kNavy, kPaleYellow}, Qt::AlignHCenter);
    const struct {
        const char* name;
        int left;
        const FixedFile& picture;
        PressedFace::Arrow way;
        int months;
    } arrows[] = {
        {"imgVorigM", 480, kBack, PressedFace::Arrow::Left, -1},
        {"imgVolgendM", 840, kOn, PressedFace::Arrow::Right, 1},
        {"imgVorigJ", 3960, kBack, PressedFace::Arrow::Left, -12},
        {"imgVolgendJ", 4320, kOn, PressedFace::Arrow::Right, 12},
    };
    // The month arrows step one month and the year arrows twelve, so a year press lands on the
    // same month a year away.
    for (const auto& a : arrows) {
        auto* arrow = new ImageControl(screen, QString::fromLatin1(a.name));
        arrow->setGeometry(Twips::rect(a.left, 2400, 375, 375));
        arrow->setPressedPicture(FixedFiles::load(a.picture), PressedFace::arrowWord(a.way));
        const int months = a.months;
        // Every press pages once: the second press of a double click arrives as the double click.
        connect(arrow, &ImageControl::Click, this, [this, months] { Page(months); });
        connect(arrow, &ImageControl::DblClick, this, [this, months] { Page(months); });
    }
    cmdInitialiserenDatum = makeButton(screen, QStringLiteral("cmdInitialiserenDatum"), QString(),
                                       {1290, 2280, 75, 615}, {8.25});
    connect(cmdInitialiserenDatum, &QPushButton::clicked, this,
            &MonthCalendar::cmdInitialiserenDatum_Click);
    // The box is hidden: setUp writes today into it and the reset button reads it back.
    txtDatum = makeHiddenValue(screen, QStringLiteral("txtDatum"), QString());
    buildHeaders(screen);

    picMaand = new MonthPage(screen);
    picMaand->setGeometry(Twips::rect(480, 3360, kPageWidth, kPageHeight));
    connect(picMaand, &MonthPage::Paint, this, &MonthCalendar::Repaint);
    const QColor line(0, 0, 0xC0);
    int n = 1;
    // Five horizontal lines divide the six rows, and seven vertical lines at 600 steps divide the
    // columns, the one at 4200 closing the right side; Line13 to Line15 close the left, top and
    // bottom.
    for (int y : {600, 1200, 1850, 2500, 3120})
        new LineControl(picMaand, QStringLiteral("Line%1").arg(n++), 0, y, 4200, y, line, 3);
    for (int x = 600; x <= 4200; x += 600)
        new LineControl(picMaand, QStringLiteral("Line%1").arg(n++), x, 0, x, 3720, line, 3);
    new LineControl(picMaand, QStringLiteral("Line13"), 0, 0, 0, 3720, line, 3);
    new LineControl(picMaand, QStringLiteral("Line14"), 0, 0, 4200, 0, line, 3);
    new LineControl(picMaand, QStringLiteral("Line15"), 0, 3720, 4200, 3720, line, 3);
}

// "Zo" to "Za" on a strip from 360 to 4815.
void MonthCalendar::buildHeaders(QWidget* screen) {
    const char* const names[7] = {"Zo", "Ma", "Di", "Wo", "Do", "Vr", "Za"};
    for (int column = 0; column < 7; ++column) {
        const int left = 480 + 600 * column;
        // Column 0 starts at 360 and runs 735 to 1095; column 6 starts at 480 + 3600 = 4080 and
        // runs 735 to 4815; the columns between run 615 from their own left.
        const int stripLeft = column == 0 ? 360 : left;
        const int stripWidth = column == 0 || column == 6 ? 735 : 615;
        panel(screen, QStringLiteral("shpDag_%1").arg(column), {stripLeft, 2880, stripWidth, 375},
              QColor(0xFF, 0xE0, 0xC0));
        makeLabel(screen, QStringLiteral("lblDag_%1").arg(column),
                  QString::fromLatin1(names[column]), {left, 2900, 615, 375}, {14.25, true},
                  {QColor(0x80, 0, 0)}, Qt::AlignHCenter);
    }
}

void MonthCalendar::setUp() {
    // Today passes through the date box, so it is read the same way the reset button reads it; a
    // text that reads as invalid leaves CalendarDate as it was.
    txtDatum->setText(CalendarMonth::shortDate(today()));
    cmdInitialiserenDatum_Click();
    // One pixel is taken off before dividing into seven columns and six rows; at 15 twips a pixel
    // that gives (4215 − 15) / 7 = 600 and (3735 − 15) / 6 = 620.
    CellWidth = (kPageWidth - Twips::perPixel) / 7;
    CellHeight = (kPageHeight - Twips::perPixel) / 6;
}

void MonthCalendar::SetCalendarDate(const QDate& date) {
    // Only a change of month or year asks for a repaint; a date in the same month is stored
    // without one.
    const bool otherMonth =
        date.month() != CalendarDate.month() || date.year() != CalendarDate.year();
    CalendarDate = date;
    if (otherMonth)
        picMaand->update();
}

void MonthCalendar::SelectCalendarDate(const QDate& date) {
    CalendarDate = date;
}

void MonthCalendar::Page(int months) {
    SetCalendarDate(CalendarMonth::page(CalendarDate, months));
}

void MonthCalendar::cmdInitialiserenDatum_Click() {
    const QDate date = CalendarMonth::readShortDate(txtDatum->text());
    if (date.isValid())
        SelectCalendarDate(date);
}

void MonthCalendar::Repaint(QPainter& painter) {
    if (!CalendarDate.isValid())
        return;
    const QDate now = today();
    const bool current = CalendarMonth::showsToday(CalendarDate, now);
    // The window system may ask for a part of the page only; a page that shows another month
    // than the one on view is drawn whole, so the grid never mixes two months.
    const QDate page(CalendarDate.year(), CalendarDate.month(), current ? now.day() : 1);
    if (page != drawnPage_ || current != drawnCurrent_) {
        drawnPage_ = page;
        drawnCurrent_ = current;
        // Calling update() from inside a paint queues one more whole-page paint; that next paint
        // finds the same page and flags and queues nothing further.
        picMaand->update();
    }
    lblMaand->setText(CalendarMonth::title(CalendarDate));
    painter.setPen(picMaand->palette().color(QPalette::WindowText));
    QFont font = picMaand->font();
    const double pxWidth = double(CellWidth) / Twips::perPixel;
    const double pxHeight = double(CellHeight) / Twips::perPixel;
    // Each number is centred in its cell: with cells 40 pixels wide, a number 12 pixels wide in
    // column 2 starts at 80 + 14 = 94.
    for (int day = 1; day <= CalendarMonth::daysInMonth(CalendarDate); ++day) {
        font.setBold(current && day == now.day());
        painter.setFont(font);
        const CalendarMonth::Cell cell = CalendarMonth::cellOf(CalendarDate, day);
        const QString text = QString::number(day);
        const QFontMetricsF metrics(font);
        const double x = cell.column * pxWidth + (pxWidth - metrics.horizontalAdvance(text)) / 2;
        const double y = cell.row * pxHeight + (pxHeight - metrics.height()) / 2;
        painter.drawText(QPointF(x, y + metrics.ascent()), text);
    }
}
