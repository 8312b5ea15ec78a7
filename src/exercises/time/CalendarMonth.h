#pragma once
#include <QDate>
#include <QString>

// The page of a wall calendar for one month: seven columns from Sunday to Saturday, at most
// six rows, with the month written in Dutch above it.
namespace CalendarMonth {

struct Cell {
    int row;
    int column;
};

// The column of the first day of the month: 0 for Sunday up to 6 for Saturday.
int firstColumn(const QDate& date);
// The number of days of the month of `date`.
int daysInMonth(const QDate& date);
// Where day `day` of the month of `date` stands in the grid.
Cell cellOf(const QDate& date, int day);
// "september 2088": the full Dutch month name in lower case, a blank and the year.
QString title(const QDate& date);
// The date `months` months on (or back): the same day, or the last day of a shorter month.
QDate page(const QDate& date, int months);
// Whether the shown month is that of today (then today's number is bold).
bool showsToday(const QDate& shown, const QDate& today);
// The Dutch weekday of a date in lower case: "zondag" … "zaterdag".
QString weekdayName(const QDate& date);
// A date in the Dutch short date format, and read back from it.
QString shortDate(const QDate& date);
QDate readShortDate(const QString& text);

} // namespace CalendarMonth
