#pragma once
#include <QString>

namespace CountdownText {
// "seconde over" for exactly one second left, else "seconden over".
inline QString secondsWord(int seconds) {
    return seconds == 1 ? QStringLiteral("seconde over") : QStringLiteral("seconden over");
}
} // namespace CountdownText
