#pragma once
#include "platform/BankFields.h"

#include <QString>
#include <array>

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
// The piece of a value, 1 to 15; 0 for a value no piece has.
int denominationOf(double value);
bool isNote(int k);

// The number in an amount text, with the decimal comma; 0 for a text that is no number.
double parseAmount(const QString& text);
// To the nearest hundredth (halves to even): takes away what adding doubles leaves behind.
double roundCents(double amount);
// The amount of the text plus the step, rounded to cents.
double StepAmount(const QString& amount, double step);
// An amount in whole cents.
long long centsOf(double amount);
// "###0.00": 0,00 / 0,05 / 12,50 / 3215,75.
QString FormatAmount(double amount);
QString FormatAmount(const QString& amount);
// At most 15 significant digits, no trailing zeros, decimal comma: 1,5 / 3 / -0,5.
QString shortestText(double number);
// The number of pieces in a payment row: its sum divided by the piece's value, shortest form.
QString RowPieceCount(const QString& rowText, double value);

// A line of the exact-payment banks: the amount as the paid total prints, then the fewest pieces
// that pay it, shown after the verdict and read as a number, since the money on view must pay
// the amount in that many pieces.
inline constexpr BankFields::Rule kExactPaymentRules[] = {
    BankFields::named("het bedrag",
                      BankFields::as(BankFields::Role::Question, BankFields::fixedAmount(0))),
    BankFields::named("het kleinste aantal stukken",
                      BankFields::as(BankFields::Role::Solution, BankFields::integer(1, 1, 999)))};

// A line of the money ladder "schaal6.txt": the piece's number 1 to 15, two texts, two pictures.
inline constexpr BankFields::Rule kDenominationRules[] = {
    BankFields::named("het nummer van het geldstuk", BankFields::integer(0, 1, 15)),
    BankFields::text(1, 4)};

} // namespace Money
