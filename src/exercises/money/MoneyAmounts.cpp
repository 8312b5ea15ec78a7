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

// Fewer than L pieces below the largest, L, in steps: any L of them hold some that add up to a
// whole number of largest pieces, and fewer of those would pay the same. From L * L steps on,
// the fewest therefore take one more largest piece than the amount L steps below.
FewestPieces::FewestPieces(const std::vector<int>& pieceCents) {
    for (const int piece : pieceCents)
        if (piece > 0) {
            step_ = std::gcd(step_, (long long)piece);
            largest_ = std::max<long long>(largest_, piece);
        }
    if (step_ == 0)
        return;
    largest_ /= step_;
    fewest_.assign(std::size_t((largest_ + 1) * largest_), -1);
    fewest_[0] = 0;
    for (std::size_t n = 1; n < fewest_.size(); ++n)
        for (const int piece : pieceCents) {
            const long long p = piece > 0 ? piece / step_ : 0;
            if (p == 0 || p > (long long)n || fewest_[n - std::size_t(p)] < 0)
                continue;
            const int count = fewest_[n - std::size_t(p)] + 1;
            if (fewest_[n] < 0 || count < fewest_[n])
                fewest_[n] = count;
        }
}

std::optional<long long> FewestPieces::of(long long cents) const {
    if (cents == 0)
        return 0;
    if (cents < 0 || step_ == 0 || cents % step_ != 0)
        return std::nullopt;
    long long n = cents / step_;
    long long largest = 0;
    if (n >= (long long)fewest_.size()) {
        largest = (n - largest_ * largest_) / largest_;
        n -= largest * largest_;
    }
    const int rest = fewest_[std::size_t(n)];
    if (rest < 0)
        return std::nullopt;
    return largest + rest;
}

} // namespace Money
