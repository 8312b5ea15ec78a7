/*
 * Keeps a 24-hour time that is set in steps: hours wrap between 23 and 0, and minutes move by five
 * and carry into the hours at either end. Both parts are written as two digits.
 */
#include "exercises/time/DigitalClock.h"

void DigitalClock::hoursUp() {
    hours_ = (hours_ + 1) % 24;
}

void DigitalClock::hoursDown() {
    // Adding 23 instead of taking 1 away keeps the result non-negative: 0 goes to 23.
    hours_ = (hours_ + 23) % 24;
}

void DigitalClock::minutesUp() {
    minutes_ += 5;
    if (minutes_ >= 60) {
        minutes_ = 0;
        hoursUp();
    }
}

void DigitalClock::minutesDown() {
    if (minutes_ == 0) {
        hoursDown();
        minutes_ = 55;
        return;
    }
    minutes_ -= 5;
}

QString DigitalClock::hoursText() const {
    return QStringLiteral("%1").arg(hours_, 2, 10, QLatin1Char('0'));
}

QString DigitalClock::minutesText() const {
    return QStringLiteral("%1").arg(minutes_, 2, 10, QLatin1Char('0'));
}

QString DigitalClock::digits() const {
    return hoursText() + minutesText();
}
