#include "exercises/time/ClockPhrase.h"

#include <array>

namespace ClockPhrase {

QString phraseText(int phraseNumber) {
    static const std::array<const char*, 6> kPhrases{"kwart voor", "kwart over",   "half",
                                                     "uur",        "minuten voor", "minuten over"};
    if (phraseNumber < 1 || phraseNumber > 6)
        return QString();
    return QString::fromLatin1(kPhrases[static_cast<size_t>(phraseNumber - 1)]);
}

QString appendNumber(const QString& number, int value) {
    const bool none = number.toLongLong() <= 0;
    return none ? QString::number(value) : number + QString::number(value);
}

QString compose(const QString& number, int phraseNumber, const QString& phrase) {
    if (phraseNumber <= 3)
        return phrase + QLatin1Char(' ') + number;
    return number + QLatin1Char(' ') + phrase;
}

QString forTime(int hours, int minutes) {
    const int hour = (hours + 11) % 12 + 1;
    const int nextHour = hour % 12 + 1;
    switch (minutes) {
    case 0:
        return QStringLiteral("%1 uur").arg(hour);
    case 15:
        return QStringLiteral("kwart over %1").arg(hour);
    case 30:
        return QStringLiteral("half %1").arg(nextHour);
    case 45:
        return QStringLiteral("kwart voor %1").arg(nextHour);
    default:
        break;
    }
    if (minutes < 30)
        return QStringLiteral("%1 minuten over").arg(minutes);
    return QStringLiteral("%1 minuten voor").arg(60 - minutes);
}

} // namespace ClockPhrase
