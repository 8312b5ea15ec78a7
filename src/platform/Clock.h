#pragma once
#include <QDate>
#include <QtGlobal>

// Time as the program sees it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 msecsSinceEpoch() const = 0;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
public:
    qint64 msecsSinceEpoch() const override;
    QDate today() const override;
};
