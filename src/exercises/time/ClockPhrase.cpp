/*
 * Builds and checks the Dutch clock phrases that the exercise's buttons put together. A table
 * holds the six phrase texts, and number clicks add their digits to the number. compose puts the
 * number before or after the phrase, depending on the phrase button's number, and forTime writes
 * the phrase for an hour and minute in the same form. canCompose works compose backwards: it tries
 * each phrase in turn and tests whether what is left could come from the 1-to-12 buttons.
 */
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
    // An empty number, one that does not parse, or "0" counts as no number yet. So "0" then 5
    // gives "5", while "1" then 2 gives "12".
    const bool none = number.toLongLong() <= 0;
    return none ? QString::number(value) : number + QString::number(value);
}

QString compose(const QString& number, int phraseNumber, const QString& phrase) {
    // Phrase number 0, meaning no phrase chosen, also takes this branch, so the text then starts
    // with a blank before the number.
    if (phraseNumber <= 3)
        return phrase + QLatin1Char(' ') + number;
    return number + QLatin1Char(' ') + phrase;
}

QString forTime(int hours, int minutes) {
    // Turns 0 to 23 into 1 to 12: 0 and 12 give 12, 13 gives 1. nextHour turns 12 into 1, so 11:30
    // gives "half 12" and 12:45 gives "kwart voor 1".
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
    // Example: 40 minutes gives "20 minuten voor". No hour is written in these two forms.
    return QStringLiteral("%1 minuten voor").arg(60 - minutes);
}

bool canComposeNumber(const QString& number) {
    if (number.isEmpty())
        return false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // A zero passes only straight after a 1: "10" and "110" pass, but "0", "20" and "100"
        // fail.
        if (c == QLatin1Char('0') && (i == 0 || number.at(i - 1) != QLatin1Char('1')))
            return false;
    }
    return true;
}

bool canCompose(const QString& phrase) {
    for (int phraseNumber = 1; phraseNumber <= 6; ++phraseNumber) {
        const QString words = phraseText(phraseNumber);
        // Cuts the number off where compose would have put it: after "half " for phrases 1 to 3,
        // and before " minuten voor" for phrases 4 to 6. The compose comparison then proves the
        // cut-off words really were that phrase. Example: "half 4" with phrase 3 leaves "4".
        const QString number = phraseNumber <= 3 ? phrase.mid(words.size() + 1)
                                                 : phrase.left(phrase.size() - words.size() - 1);
        if (canComposeNumber(number) && compose(number, phraseNumber, words) == phrase)
            return true;
    }
    return false;
}

} // namespace ClockPhrase
