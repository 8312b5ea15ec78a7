#pragma once
#include <QString>

// The 24-hour clock the child sets with arrows: hours by one, minutes by five, both wrapping
// round; the minutes carry into the hours.
class DigitalClock {
  public:
    void hoursUp();
    void hoursDown();
    void minutesUp();
    void minutesDown();

    int hours() const { return hours_; }
    int minutes() const { return minutes_; }
    QString hoursText() const;   // two digits
    QString minutesText() const; // two digits
    QString digits() const;      // hours then minutes, four digits: "1405"

  private:
    int hours_ = 0;
    int minutes_ = 0;
};
