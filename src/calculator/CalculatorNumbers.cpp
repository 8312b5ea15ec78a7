/*
 * Converts between doubles and the calculator's number texts. scan filters the text to the
 * characters std::from_chars can take, stopping where the number cannot go on, and estimates its
 * power of ten. NumberFromText uses that power to tell a too small number (read as 0) from a too
 * large one (empty). TextFromNumber lets std::to_chars round to 15 significant digits in
 * scientific form, then rebuilds the digits and exponent in one of three layouts.
 */
#include "calculator/CalculatorNumbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// The characters of a number as the calculator reads them, with its decimal magnitude.
struct Scanned {
    std::string chars;
    bool hasDigits = false;
    long magnitude = 0; // the power of ten of the first significant digit, roughly
};

constexpr long kExponentCap = 100000; // far beyond any double; keeps the sum from overflowing

Scanned scan(const QString& text) {
    std::string kept;
    kept.reserve(size_t(text.size()));
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            kept.push_back(c.unicode() < 128 ? char(c.unicode()) : '?');

    Scanned s;
    size_t i = 0;
    const auto digit = [&](size_t at) {
        return at < kept.size() && kept[at] >= '0' && kept[at] <= '9';
    };
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-'))
        s.chars.push_back(kept[i++]);
    long integerDigits = 0, leadingFractionZeros = 0;
    bool significant = false;
    for (; digit(i); ++i) {
        s.chars.push_back(kept[i]);
        s.hasDigits = true;
        significant = significant || kept[i] != '0';
        // Integer digits are counted from the first non-zero one: "0042" counts 2.
        integerDigits += significant ? 1 : 0;
    }
    if (i < kept.size() && kept[i] == '.') {
        s.chars.push_back(kept[i++]);
        for (; digit(i); ++i) {
            s.chars.push_back(kept[i]);
            s.hasDigits = true;
            // This counts the zeros after the point that come before any significant digit: ".005"
            // counts 2.
            if (!significant && kept[i] == '0')
                ++leadingFractionZeros;
            significant = significant || kept[i] != '0';
        }
    }
    long exponent = 0;
    // An "E" is taken only with digits after it: "5E+" reads as 5.
    if (s.hasDigits && i < kept.size() && (kept[i] == 'E' || kept[i] == 'e')) {
        size_t at = i + 1;
        const bool negative = at < kept.size() && kept[at] == '-';
        if (at < kept.size() && (kept[at] == '+' || kept[at] == '-'))
            ++at;
        if (digit(at)) {
            s.chars.append(kept, i, at - i);
            for (; digit(at); ++at) {
                s.chars.push_back(kept[at]);
                exponent = std::min(exponent * 10 + (kept[at] - '0'), kExponentCap);
            }
            exponent = negative ? -exponent : exponent;
        }
    }
    // "123" gives 2, ".005" gives −3 and "1E400" gives 400.
    s.magnitude = exponent + (integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1);
    return s;
}

} // namespace

std::optional<double> NumberFromText(const QString& text) {
    const Scanned s = scan(text);
    if (!s.hasDigits)
        return 0.0;
    // from_chars takes no leading "+".
    const char* first = s.chars.data() + (s.chars.front() == '+' ? 1 : 0);
    const char* last = s.chars.data() + s.chars.size();
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    // "1E-400" (magnitude −400) reads 0, and "1E400" is empty.
    if (result.ec == std::errc::result_out_of_range)
        return s.magnitude < 0 ? std::optional<double>(0.0) : std::nullopt; // too small reads 0
    if (result.ec != std::errc())
        return 0.0;
    return value;
}

QString TextFromNumber(double number) {
    if (number == 0.0 || !std::isfinite(number))
        return QStringLiteral(" 0");
    // 15 significant digits: "d.ddddddddddddddE+xx", rounded correctly.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number),
                                   std::chars_format::scientific, 14)
                         .ptr;
    const std::string written(buffer, end);
    const size_t e = written.find('e');
    // These are the first digit and the 14 after the point, 15 digits in all, with the exponent
    // read after "e".
    std::string digits = written.substr(0, 1) + written.substr(2, e - 2);
    const int exponent = std::stoi(written.substr(e + 1));
    // 1500 leaves digits "15" with exponent 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // Written piece by piece onto the end of `out`.
    std::string out(1, number < 0 ? '-' : ' ');
    if (exponent >= 15 || exponent < -4) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        const std::string power = std::to_string(std::abs(exponent));
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        // The power has at least two digits: 0.00001 gives " 1E-05".
        if (power.size() < 2)
            out += '0';
        out += power;
    } else if (exponent < 0) {
        out += '.';
        // 0.005 has exponent −3: the point, two zeros, then "5" gives " .005".
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    } else {
        // whole counts the digits before the point. 1500 pads "15" to " 1500", and 12.5 (digits
        // "125", exponent 1) splits into " 12.5".
        const size_t whole = size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += '.';
            out.append(digits, whole);
        }
    }
    return QString::fromLatin1(out);
}
