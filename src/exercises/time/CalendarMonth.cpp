/*
 * Works out where the days of a month stand on a calendar grid and writes dates as text. The
 * column of the first day comes from Qt's Monday-first dayOfWeek, turned so that Sunday is column
 * 0, and every day's cell follows from it. Month titles and weekday names use the Dutch locale,
 * and short dates use one fixed pattern both ways.
 */
#include "exercises/time/CalendarMonth.h"

#include <QLocale>

namespace {
QLocale dutch() {
    return QLocale(QLocale::Dutch, QLocale::Netherlands);
}
const char* const kShortDate = "dd-MM-yyyy";
} // namespace

namespace CalendarMonth {

int firstColumn(const QDate& date) {
    // Qt numbers Monday 1 to Sunday 7, so % 7 makes Sunday 0 and leaves Monday to Saturday at 1 to
    // 6.
    return QDate(date.year(), date.month(), 1).dayOfWeek() % 7;
}

int daysInMonth(const QDate& date) {
    return date.daysInMonth();
}

Cell cellOf(const QDate& date, int day) {
    // Example: a month that starts on a Wednesday has firstColumn 3; day 10 gives k = 12, so row
    // 1, column 5.
    const int k = firstColumn(date) + day - 1;
    return {k / 7, k % 7};
}

QString title(const QDate& date) {
    return dutch().toString(date, QStringLiteral("MMMM yyyy"));
}

QDate page(const QDate& date, int months) {
    const QDate moved = date.addMonths(months);
    // If the move gives an invalid date, the page keeps the date it had.
    return moved.isValid() ? moved : date;
}

bool showsToday(const QDate& shown, const QDate& today) {
    return shown.year() == today.year() && shown.month() == today.month();
}

QString weekdayName(const QDate& date) {
    return dutch().dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString shortDate(const QDate& date) {
    return date.toString(QString::fromLatin1(kShortDate));
}

QDate readShortDate(const QString& text) {
    // Gives an invalid QDate when the text does not match dd-MM-yyyy.
    return QDate::fromString(text, QString::fromLatin1(kShortDate));
}

} // namespace CalendarMonth
