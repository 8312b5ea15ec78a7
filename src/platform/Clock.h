#pragma once
#include <QDate>
#include <QtGlobal>

// Time as the program sees it.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual qint64 msecsSinceEpoch() const = 0;
    virtual QDate today() const = 0;
    // Milliseconds from some fixed moment on a clock that only runs forward, whatever is done to
    // the date and time: for how long something has lasted.
    virtual qint64 steadyMsecs() const = 0;
};

class SystemClock : public Clock {
  public:
    qint64 msecsSinceEpoch() const override;
    QDate today() const override;
    qint64 steadyMsecs() const override;
};
