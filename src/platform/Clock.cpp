/*
 * Reads the system's wall-clock time and today's date through Qt.
 */
#include "platform/Clock.h"

#include <QDateTime>

#include <chrono>

qint64 SystemClock::msecsSinceEpoch() const {
    return QDateTime::currentMSecsSinceEpoch();
}

QDate SystemClock::today() const {
    return QDate::currentDate();
}

qint64 SystemClock::steadyMsecs() const {
    using namespace std::chrono;
    // steady_clock never runs backward, so differences between readings stay right when the date
    // or time is changed.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
