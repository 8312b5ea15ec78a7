#include "platform/Clock.h"

#include <QDateTime>

qint64 SystemClock::msecsSinceEpoch() const { return QDateTime::currentMSecsSinceEpoch(); }

QDate SystemClock::today() const { return QDate::currentDate(); }
