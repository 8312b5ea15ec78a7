#include "exercises/money/MoneyAmounts.h"

#include "platform/DutchNumbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Money {

const std::array<Denomination, 15>& EuroDenominations() {
    static const std::array<Denomination, 15> table{{
        {1, 500, "x 500 euro ="},
        {2, 200, "x 200 euro ="},
        {3, 100, "x 100 euro ="},
        {4, 50, "x 50 euro ="},
        {5, 20, "x 20 euro ="},
        {6, 10, "x 10 euro ="},
        {7, 5, "x 5 euro ="},
        {8, 2, "x 2 euro ="},
        {9, 1, "x 1 euro ="},
        {10, 0.5, "x 50 eurocent ="},
        {11, 0.2, "x 20 eurocent ="},
        {12, 0.1, "x 10 eurocent ="},
        {13, 0.05, "x 5 eurocent ="},
        {14, 0.02, "x 2 eurocent ="},
        {15, 0.01, "x 1 eurocent ="},
    }};
    return table;
}

double denominationValue(int k) {
    if (k < 1 || k > 15)
        return 0;
    return EuroDenominations()[static_cast<size_t>(k - 1)].value;
}

bool isNote(int k) {
    return k >= 1 && k <= 7;
}

double parseAmount(const QString& text) {
    return DutchNumbers::parse(text).value_or(0.0);
}

double roundCents(double amount) {
    return std::nearbyint(amount * 100.0) / 100.0; // the default rounding takes halves to even
}

double StepAmount(const QString& amount, double step) {
    return roundCents(parseAmount(amount) + step);
}

QString FormatAmount(double amount) {
    QString text = QString::number(roundCents(amount), 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString FormatAmount(const QString& amount) {
    return FormatAmount(parseAmount(amount));
}

QString shortestText(double number) {
    if (number == 0)
        return QStringLiteral("0"); // never "-0"
    return QString::number(number, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString RowPieceCount(const QString& rowText, double value) {
    if (value == 0)
        return QStringLiteral("0");
    return shortestText(parseAmount(rowText) / value);
}

// With pieces of s to L steps that share no divisor, every amount from (s - 1)(L - 1) steps on
// is paid exactly; the amounts below are worked out once.
ExactPayments::ExactPayments(const std::vector<int>& pieceCents) {
    long long smallest = 0, largest = 0;
    for (const int piece : pieceCents) {
        if (piece <= 0)
            continue;
        step_ = std::gcd(step_, (long long)piece);
        smallest = smallest == 0 ? piece : std::min<long long>(smallest, piece);
        largest = std::max<long long>(largest, piece);
    }
    if (step_ == 0)
        return;
    const long long bound = (smallest / step_ - 1) * (largest / step_ - 1);
    below_.assign(std::size_t(bound), false);
    for (long long n = 0; n < bound; ++n) {
        bool paid = n == 0;
        for (const int piece : pieceCents) {
            const long long p = piece > 0 ? piece / step_ : 0;
            paid = paid || (p > 0 && p <= n && below_[std::size_t(n - p)]);
        }
        below_[std::size_t(n)] = paid;
    }
}

bool ExactPayments::pays(long long cents) const {
    if (cents < 0 || step_ == 0)
        return cents == 0;
    if (cents % step_ != 0)
        return false;
    const long long n = cents / step_;
    return n >= (long long)below_.size() || below_[std::size_t(n)];
}

} // namespace Money
