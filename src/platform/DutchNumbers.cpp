/*
 * Converts between numbers and the text a Dutch reader expects. Writing uses a shared Dutch locale
 * without group separators and trims trailing decimal zeros. Reading accepts either separator, but
 * checks every character itself before the C locale converts. Teacher-written forms go through
 * withPointsRead, then withoutLeadingZeros, in plainNumber; keepMeasuresWhole swaps breakable
 * blanks for no-break spaces.
 */
#include "platform/DutchNumbers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace DutchNumbers {

const QLocale& locale() {
    // Built once, on first use, and shared by every caller.
    static const QLocale dutch = [] {
        QLocale l(QLocale::Dutch, QLocale::Netherlands);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return dutch;
}

QString text(double value, int maxDecimals) {
    // NaN and infinities are left to QString::number rather than the locale.
    if (!std::isfinite(value))
        return QString::number(value);
    maxDecimals = std::clamp(maxDecimals, 0, 15);
    QString s = locale().toString(value, 'f', maxDecimals);
    // Trimming happens only after a comma, so 100 keeps its zeros; 3.50 with 2 decimals gives
    // "3,50", then "3,5", and 2.0 gives "2,00", then "2".
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char(',')))
            s.chop(1);
    }
    // A small negative value that rounds away, such as -0.0001 with 2 decimals, is left as "-0" by
    // the trimming and shown as 0.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QString text(long long value) {
    return QString::number(value);
}

// Blanks around the number are allowed; "," and "." both serve as the decimal separator, and
// there is no thousands separator.
std::optional<double> parse(const QString& text) {
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    // After this both separators look alike, so the C locale reads either; " 3,5 " becomes "3.5".
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    int i = 0;
    if (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-'))
        i = 1;
    int digits = 0;
    int points = 0;
    for (; i < s.size(); ++i) {
        if (s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'))
            ++digits;
        else if (s[i] == QLatin1Char('.'))
            ++points;
        else
            return std::nullopt;
    }
    // A lone sign or point has no digits and "1.2.3" has two points; both are refused.
    if (digits == 0 || points > 1)
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> withPointsRead(const QString& written) {
    static const QRegularExpression thousands(
        QStringLiteral("^(?!0\\.)[0-9]{1,3}(?:\\.[0-9]{3})+(?:,[0-9]+)?$"));
    static const QRegularExpression decimal(QStringLiteral("^([0-9]+)(?:[.,]([0-9]+))?$"));
    // "1.000,5" matches the thousands pattern and becomes "1000,5", which the decimal pattern
    // splits into 1000 and 5; "0.034" does not match and is read as 0 and 034.
    const QString number =
        thousands.match(written).hasMatch() ? QString(written).remove(QLatin1Char('.')) : written;
    const QRegularExpressionMatch m = decimal.match(number);
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(1);
    return m.captured(2).isNull() ? whole : whole + QLatin1Char(',') + m.captured(2);
}

std::optional<QString> plainNumber(const QString& written) {
    const std::optional<QString> number = withPointsRead(written);
    if (!number)
        return std::nullopt;
    return withoutLeadingZeros(*number);
}

QString withoutLeadingZeros(QString digits) {
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype zeros = 0;
    // Stops at the last character and at a zero followed by a non-digit, so "000" gives "0" and
    // "00,5" gives "0,5".
    while (zeros + 1 < digits.size() && digits.at(zeros) == QLatin1Char('0') &&
           isDigit(digits.at(zeros + 1)))
        ++zeros;
    return digits.remove(0, zeros);
}

double leadingValue(const QString& text) {
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString number;
    // Unlike parse, only a point is a decimal sign here: a comma ends the number, so "3,5" gives
    // 3.
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number += text[i++];
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // Adding 0.0 turns a parsed -0 into +0.
    return ok ? value + 0.0 : 0.0;
}

QString keepMeasuresWhole(const QString& text) {
    // Blanks after a number before a unit's letter or degree sign, and blanks on either side of
    // a times sign that stands as a word between two other words.
    static const QRegularExpression glue(
        QStringLiteral("(?<=\\d) +(?=[\\p{L}°])|(?<=\\S) +(?=[x×] +\\S)|(?<=\\s[x×]) +(?=\\S)"));
    QString kept = text;
    // Each blank is replaced by as many no-break spaces, so offsets taken from the unchanged text
    // stay valid in `kept`.
    for (QRegularExpressionMatchIterator it = glue.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        kept.replace(m.capturedStart(), m.capturedLength(),
                     QString(m.capturedLength(), QChar::Nbsp));
    }
    return kept;
}

} // namespace DutchNumbers
