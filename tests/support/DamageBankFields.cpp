// The damage table's rows that break the fields of a bank: a number that is none or out of its
// range, an answer no child can give on the screen, a text the child must read left empty.
#include "DamageEdits.h"
#include "DamageTargets.h"

namespace Damage {

namespace {

using Rule = BankFields::Rule;
using Field = BankFields::Kind;

// Every line with the target's first number field set to `value`.
QByteArray withNumberField(const QByteArray& original, const Target& target, const QString& value) {
    return rewriteLines(original, [&](QStringList& fields) {
        if (target.numberField < fields.size())
            fields[target.numberField] = value;
    });
}

QByteArray notANumber(const QByteArray& original, const Target& target, uint) {
    return withNumberField(original, target, QStringLiteral("abc"));
}

QByteArray outOfRange(const QByteArray& original, const Target& target, uint) {
    return withNumberField(original, target, target.outOfRange);
}

// The fields that hold the forms of the first answer of a typed rule: every one of them must
// be broken before the answer is.
QList<int> formsOfFirstAnswer(const Rule& rule) {
    if (rule.kind != Field::TypedForms)
        return {rule.first};
    QList<int> fields;
    for (int field = rule.first; field <= rule.last; field += std::max(rule.boxes, 1))
        fields << field;
    return fields;
}

// Every line with each form of its first typed answer written as `form` gives it.
QByteArray withFirstAnswer(const QByteArray& original, const Target& target, const Rule* rule,
                           QString (*form)(const Rule&)) {
    return withEveryLine(original, target, [rule, form](QStringList& f) {
        for (int field : formsOfFirstAnswer(*rule))
            f[field] = form(*rule);
    });
}

QByteArray refusedByFilter(const QByteArray& original, const Target& target, uint) {
    return withFirstAnswer(original, target, typedRule(target, true),
                           [](const Rule&) { return QStringLiteral("1/5"); });
}

QByteArray tooLongForBox(const QByteArray& original, const Target& target, uint) {
    return withFirstAnswer(original, target, typedRule(target),
                           [](const Rule& rule) { return QString(rule.high + 1, u'1'); });
}

QByteArray inNoChoice(const QByteArray& original, const Target& target, uint) {
    const Rule* rule = ruleOf(target, Field::Choice);
    return withEveryLine(original, target,
                         [rule](QStringList& f) { f[rule->first] = f[rule->from] + u' '; });
}

QByteArray ranksDisagree(const QByteArray& original, const Target& target, uint) {
    const Rule* rule = ruleOf(target, Field::SizeRanks);
    return withEveryLine(original, target,
                         [rule](QStringList& f) { f.swapItemsAt(rule->first, rule->first + 1); });
}

// Every line's second block written as its first: two blocks of one size.
QByteArray equalSizes(const QByteArray& original, const Target& target, uint) {
    const Rule* rule = ruleOf(target, Field::SizeRanks);
    return withEveryLine(original, target,
                         [rule](QStringList& f) { f[rule->from + 1] = f[rule->from]; });
}

QByteArray notComposable(const QByteArray& original, const Target& target, uint) {
    const Rule* rule = ruleOf(target, Field::Composed);
    return withEveryLine(original, target, [rule](QStringList& f) {
        f[rule->first] = QStringLiteral("20 minuten over");
    });
}

// The first text the child reads emptied, on every other line written as blanks only.
QByteArray emptyReadText(const QByteArray& original, const Target& target, uint) {
    const Rule* rule = ruleOf(target, Field::Read);
    bool blank = false;
    return withEveryLine(original, target, [rule, blank](QStringList& f) mutable {
        f[rule->first] = blank ? QStringLiteral("  ") : QString();
        blank = !blank;
    });
}

// The first text the child reads as characters that show nothing: a zero-width space, on every
// other line with a word joiner and a blank beside it.
QByteArray invisibleReadText(const QByteArray& original, const Target& target, uint) {
    const Rule* rule = ruleOf(target, Field::Read);
    bool more = false;
    return withEveryLine(original, target, [rule, more](QStringList& f) mutable {
        f[rule->first] = more ? QStringLiteral("\u200B\u2060 ") : QStringLiteral("\u200B");
        more = !more;
    });
}

QByteArray asItWas(const QByteArray& original, const Target&, uint) {
    return original;
}

bool hasNumberField(const Target& t) {
    return t.numberField >= 0;
}
bool hasFilteredTypedAnswer(const Target& t) {
    return typedRule(t, true);
}
bool hasTypedAnswer(const Target& t) {
    return typedRule(t);
}
bool hasChoice(const Target& t) {
    return ruleOf(t, Field::Choice);
}
bool hasRanks(const Target& t) {
    return ruleOf(t, Field::SizeRanks);
}
bool hasComposedAnswer(const Target& t) {
    return ruleOf(t, Field::Composed);
}
bool hasReadText(const Target& t) {
    return ruleOf(t, Field::Read);
}
bool undeclared(const Target& t) {
    return !t.declared;
}

// A ladder shows a unit number outside its ladder without colours, as it is meant to.
bool refusedByExercise(const Target& t) {
    return isTextFile(t) && readByExercise(t);
}

QString saysEmpty(const QString& said) {
    return said.contains(QStringLiteral(" is leeg"))
               ? QString()
               : QStringLiteral("no box says the text is empty: ") + said;
}

QString saysEqualSizes(const QString& said) {
    return said.contains(QStringLiteral(" zijn even groot"))
               ? QString()
               : QStringLiteral("no box says two blocks are of one size: ") + said;
}

// clang-format off
constexpr Row kRows[] = {
    {Kind::NotANumber, "not a number", Set::Breaks, Expect::Report, hasNumberField, notANumber,
     isTextFile},
    {Kind::OutOfRange, "out of range", Set::Breaks, Expect::Report, hasNumberField, outOfRange,
     refusedByExercise},
    {Kind::RefusedByFilter, "refused by the key filter", Set::Breaks, Expect::Report,
     hasFilteredTypedAnswer, refusedByFilter, isTextFile},
    {Kind::TooLongForBox, "too long for the box", Set::Breaks, Expect::Report, hasTypedAnswer,
     tooLongForBox, isTextFile},
    {Kind::InNoChoice, "in no choice", Set::Breaks, Expect::Report, hasChoice, inNoChoice,
     isTextFile},
    {Kind::RanksDisagree, "ranks that disagree", Set::Breaks, Expect::Report, hasRanks,
     ranksDisagree, isTextFile},
    {Kind::EqualSizes, "two blocks of one size", Set::Breaks, Expect::Report, hasRanks,
     equalSizes, isTextFile, saysEqualSizes},
    {Kind::NotComposable, "not composable", Set::Breaks, Expect::Report, hasComposedAnswer,
     notComposable, isTextFile},
    {Kind::EmptyReadText, "an empty text the child reads", Set::Breaks, Expect::Report,
     hasReadText, emptyReadText, isTextFile, saysEmpty},
    {Kind::InvisibleReadText, "a text the child reads that shows nothing", Set::Breaks,
     Expect::Report, hasReadText, invisibleReadText, isTextFile, saysEmpty},
    {Kind::Undeclared, "undeclared", Set::Breaks, Expect::Bear, undeclared, asItWas},
};
// clang-format on

} // namespace

std::span<const Row> bankFieldRows() {
    return kRows;
}

} // namespace Damage
