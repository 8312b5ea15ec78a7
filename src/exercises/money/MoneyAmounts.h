#pragma once
#include "platform/BankFields.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The fifteen euro pieces and the rules by which the money screens hold, step, print and count
// amounts. An amount lives as text in a control; these functions read and write those texts.
namespace Money {

struct Denomination {
    int number;          // 1 (500 euro) to 15 (1 cent)
    double value;        // euro
    const char* caption; // the row caption of the fifteen-piece payment table
};

// Numbered 1 to 15 in falling value: 1 to 7 the notes, 8 to 15 the coins.
const std::array<Denomination, 15>& EuroDenominations();
// The value of piece k, or 0 for a number outside 1 to 15.
double denominationValue(int k);
bool isNote(int k);

// The number in an amount text, with the decimal comma; 0 for a text that is no number.
double parseAmount(const QString& text);
// To the nearest hundredth (halves to even): takes away what adding doubles leaves behind.
double roundCents(double amount);
// The amount of the text plus the step, rounded to cents.
double StepAmount(const QString& amount, double step);
// "###0.00": 0,00 / 0,05 / 12,50 / 3215,75.
QString FormatAmount(double amount);
QString FormatAmount(const QString& amount);
// At most 15 significant digits, no trailing zeros, decimal comma: 1,5 / 3 / -0,5.
QString shortestText(double number);
// The number of pieces in a payment row: its sum divided by the piece's value, shortest form.
QString RowPieceCount(const QString& rowText, double value);

// Which amounts, in cents, a set of pieces pays exactly, each piece as often as wanted.
class ExactPayments {
  public:
    explicit ExactPayments(const std::vector<int>& pieceCents);
    bool pays(long long cents) const;

  private:
    long long step_ = 0;      // the greatest common divisor of the pieces; 0: no pieces
    std::vector<bool> below_; // in steps, up to the bound from which every amount is paid
};

// The fewest pieces, in cents, that pay an amount exactly, each piece as often as wanted. The
// table it works out grows with the square of the largest piece: meant for coins.
class FewestPieces {
  public:
    explicit FewestPieces(const std::vector<int>& pieceCents);
    // None where the pieces cannot pay `cents` exactly.
    std::optional<long long> of(long long cents) const;

  private:
    long long step_ = 0;      // the greatest common divisor of the pieces; 0: no pieces
    long long largest_ = 0;   // in steps
    std::vector<int> fewest_; // by steps; -1 where nothing pays it
};

// A line of the exact-payment banks: the amount as the paid total prints, then the fewest pieces,
// only shown after the verdict, in its plain form where it is a number.
inline constexpr BankFields::Rule kExactPaymentRules[] = {
    BankFields::named("het bedrag",
                      BankFields::as(BankFields::Role::Question, BankFields::fixedAmount(0))),
    BankFields::named("het kleinste aantal stukken",
                      BankFields::as(BankFields::Role::Solution, BankFields::shownNumber(1)))};

// A line of the money ladder "schaal6.txt": the piece's number 1 to 15, two texts, two pictures.
inline constexpr BankFields::Rule kDenominationRules[] = {
    BankFields::named("het nummer van het geldstuk", BankFields::integer(0, 1, 15)),
    BankFields::text(1, 4)};

} // namespace Money
