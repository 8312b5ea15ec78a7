// The damage table's rows that write the fields of a bank as teachers write them: a child can
// answer each line all the same, but for the one that ranks against the sizes it can read.
#include "DamageEdits.h"
#include "DamageTargets.h"

#include <QRegularExpression>
#include <algorithm>

namespace Damage {

namespace {

using Rule = BankFields::Rule;
using Field = BankFields::Kind;

// The captions a size-ranks rule ranks, in place in a line.
template <class Edit> void forEachCaption(QStringList& fields, const Rule& rule, Edit edit) {
    for (int i = rule.from; i <= rule.to && i < fields.size(); ++i)
        edit(fields[i], i - rule.from);
}

// Every line with the captions its ranks rank edited.
QByteArray withRankedCaptions(const QByteArray& original, const Target& target,
                              const std::function<void(QStringList&, const Rule&)>& edit) {
    const Rule* ranks = ruleOf(target, Field::SizeRanks);
    return withEveryLine(original, target, [&](QStringList& f) { edit(f, *ranks); });
}

// "9,5 ha" as "9.5 ha"; a line without a decimal comma writes its shortest quantity "95.0 ha".
QByteArray decimalPoints(const QByteArray& original, const Target& target, uint) {
    return withRankedCaptions(original, target, [](QStringList& fields, const Rule& rule) {
        bool changed = false;
        QString* shortest = nullptr;
        forEachCaption(fields, rule, [&](QString& caption, int) {
            if (!isQuantity(caption))
                return;
            changed = changed || caption.contains(QLatin1Char(','));
            caption.replace(QLatin1Char(','), QLatin1Char('.'));
            if (!shortest || caption.size() < shortest->size())
                shortest = &caption;
        });
        const qsizetype blank = shortest ? shortest->indexOf(QLatin1Char(' ')) : -1;
        if (!changed && blank > 0)
            shortest->insert(blank, QStringLiteral(".0"));
    });
}

QByteArray powersAsDigits(const QByteArray& original, const Target& target, uint) {
    return withRankedCaptions(original, target, [](QStringList& f, const Rule& rule) {
        forEachCaption(f, rule, [](QString& c, int) {
            c.replace(QChar(0x00B2), u'2').replace(QChar(0x00B3), u'3');
        });
    });
}

QByteArray looseBlanks(const QByteArray& original, const Target& target, uint) {
    return withRankedCaptions(original, target, [](QStringList& f, const Rule& rule) {
        static const QString kBlanks[] = {QString(QChar(0x00A0)), QStringLiteral("  ")};
        forEachCaption(f, rule, [](QString& c, int i) {
            if (isQuantity(c))
                c.replace(QLatin1Char(' '), kBlanks[i % 2]);
        });
    });
}

// "40 dam" as "40dam", as a school may write its quantities.
QByteArray blanksTakenOut(const QByteArray& original, const Target& target, uint) {
    return withRankedCaptions(original, target, [](QStringList& f, const Rule& rule) {
        forEachCaption(f, rule, [](QString& c, int) {
            if (isQuantity(c))
                c.remove(QLatin1Char(' '));
        });
    });
}

QByteArray unreadableCaption(const QByteArray& original, const Target& target, uint) {
    return withRankedCaptions(original, target,
                              [](QStringList& f, const Rule& rule) { f[rule.from].prepend(u'±'); });
}

// Only the first two quantities readable, and ranked against their sizes.
QByteArray ranksAgainstReadable(const QByteArray& original, const Target& target, uint) {
    return withRankedCaptions(original, target, [](QStringList& f, const Rule& rule) {
        forEachCaption(f, rule, [](QString& c, int i) {
            if (i >= 2)
                c.prepend(u'±');
        });
        f.swapItemsAt(rule.first, rule.first + 1);
    });
}

// Every line with the other accepted forms of each typed answer written from its first form.
QByteArray withOtherForms(const QByteArray& original, const Target& target,
                          QString (*other)(const QString& first, const Rule& rule)) {
    const Rule* rule = typedRule(target);
    return withEveryLine(original, target, [rule, other](QStringList& fields) {
        const int boxes = std::max(rule->boxes, 1);
        for (int field = rule->first + boxes; field <= rule->last && field < fields.size(); ++field)
            fields[field] = other(fields[(field - rule->first) % boxes + rule->first], *rule);
    });
}

// An other form of each answer that the box cannot take: the unit behind the number where the
// key filter takes digits only ("4,67 m"), else too long for the box ("3 graden").
QByteArray untypableForms(const QByteArray& original, const Target& target, uint) {
    return withOtherForms(original, target, [](const QString& form, const Rule& rule) {
        if (rule.keyFilter)
            return form + QStringLiteral(" m");
        QString longer = form + QStringLiteral(" graden");
        while (longer.size() <= rule.high)
            longer += QStringLiteral(" graden");
        return longer;
    });
}

QByteArray emptyForms(const QByteArray& original, const Target& target, uint) {
    return withOtherForms(original, target, [](const QString&, const Rule&) { return QString(); });
}

// The line as a word processor writes it: a minus sign and a no-break space in the answers, a
// dash for every hyphen in the other texts.
QByteArray lookAlikes(const QByteArray& original, const Target& target, uint) {
    const Rule* rule = typedRule(target);
    return withEveryLine(original, target, [rule](QStringList& fields) {
        for (int i = 0; i < fields.size(); ++i) {
            if (i >= rule->first && i <= rule->last) {
                fields[i].replace(QLatin1Char('-'), QChar(0x2212));
                fields[i].replace(QLatin1Char(' '), QChar(0x00A0));
            } else {
                fields[i].replace(QLatin1Char('-'), QChar(i % 2 ? 0x2014 : 0x2013));
            }
        }
    });
}

bool isTypedAnswer(const Rule& rule) {
    return rule.kind == Field::Typed || rule.kind == Field::TypedForms;
}

// Every typed answer with a filter that turns a point into a comma, written with points.
QByteArray pointForms(const QByteArray& original, const Target& target, uint) {
    return withEveryLine(original, target, [&target](QStringList& fields) {
        for (const Rule& rule : target.rules)
            if (isTypedAnswer(rule) && rule.keyFilter)
                for (int i = rule.first; i <= rule.last && i < fields.size(); ++i)
                    fields[i].replace(QLatin1Char(','), QLatin1Char('.'));
    });
}

// Every form of every typed answer rewritten by `edit`; an empty form, no form, stays empty.
QByteArray withTypedForms(const QByteArray& original, const Target& target,
                          QString (*edit)(const QString& form)) {
    return withEveryLine(original, target, [&target, edit](QStringList& fields) {
        for (const Rule& rule : target.rules)
            if (isTypedAnswer(rule))
                for (int i = rule.first; i <= rule.last && i < fields.size(); ++i)
                    if (!fields[i].isEmpty())
                        fields[i] = edit(fields[i]);
    });
}

// A typed answer that is a number: its sign, its whole part, its decimals with their comma.
QRegularExpressionMatch asNumber(const QString& form) {
    static const QRegularExpression number(QStringLiteral("^([-+]?)([0-9]+)(,[0-9]+)?$"));
    return number.match(form);
}

bool isLargeNumber(const QString& form) {
    const QRegularExpressionMatch m = asNumber(form);
    return m.hasMatch() && m.captured(2).size() > 3;
}

bool isNumber(const QString& form) {
    return asNumber(form).hasMatch();
}

// "40000" as "40.000", "1234,5" as "1.234,5": as the captions write thousands.
QByteArray thousandsPoints(const QByteArray& original, const Target& target, uint) {
    return withTypedForms(original, target, [](const QString& form) {
        const QRegularExpressionMatch m = asNumber(form);
        if (!m.hasMatch())
            return form;
        QString whole = m.captured(2);
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, QLatin1Char('.'));
        return m.captured(1) + whole + m.captured(3);
    });
}

QByteArray blanksAroundForms(const QByteArray& original, const Target& target, uint) {
    return withTypedForms(original, target, [](const QString& form) {
        return QLatin1Char(' ') + form + QStringLiteral("  ");
    });
}

// "64" as "064", "-5" as "-05".
QByteArray leadingZeroForms(const QByteArray& original, const Target& target, uint) {
    return withTypedForms(original, target, [](const QString& form) {
        const QRegularExpressionMatch m = asNumber(form);
        return m.hasMatch() ? m.captured(1) + QLatin1Char('0') + m.captured(2) + m.captured(3)
                            : form;
    });
}

bool isSolution(const Rule& rule) {
    return rule.kind == Field::Text && rule.role == BankFields::Role::Solution;
}

// A number as a teacher may write it: blanks around it, and a leading zero where its form has
// room for one (a clock time's four digits have none).
QString looseNumber(const QString& number, Field kind) {
    if (kind == Field::ClockTime)
        return QLatin1Char(' ') + number + QLatin1Char(' ');
    QString loose = number;
    loose.insert(loose.startsWith(QLatin1Char('-')) ? 1 : 0, QLatin1Char('0'));
    return QLatin1Char(' ') + loose + QStringLiteral("  ");
}

// Every number field written loosely, every text that is only shown after the verdict with a
// blank behind it.
QByteArray looseNumbers(const QByteArray& original, const Target& target, uint) {
    return withEveryLine(original, target, [&target](QStringList& fields) {
        for (const Rule& rule : target.rules)
            for (int i = rule.first; i <= rule.last && i < fields.size(); ++i) {
                if (readAsNumber(rule.kind))
                    fields[i] = looseNumber(fields[i], rule.kind);
                else if (isSolution(rule))
                    fields[i] += QLatin1Char(' ');
            }
    });
}

// Whether some shipped caption that the ranks rank meets `test`.
bool anyRankedCaption(const Target& t, bool (*test)(const QString&)) {
    const Rule* ranks = ruleOf(t, Field::SizeRanks);
    return ranks && anyShippedField(t, ranks->from, ranks->to, test);
}

bool ranksQuantities(const Target& t) {
    return anyRankedCaption(t, isQuantity);
}
bool ranksPowers(const Target& t) {
    return anyRankedCaption(t,
                            [](const QString& c) { return c.contains(u'²') || c.contains(u'³'); });
}
bool hasRanks(const Target& t) {
    return ruleOf(t, Field::SizeRanks);
}
bool hasTypedAnswer(const Target& t) {
    return typedRule(t);
}
bool hasAnswerForms(const Target& t) {
    return ruleOf(t, Field::TypedForms);
}
// Whether some shipped form of a typed answer (with a key filter, if asked) meets `test`.
bool anyTypedForm(const Target& t, const std::function<bool(const QString&)>& test,
                  bool withFilter = false) {
    const Rule* typed = typedRule(t, withFilter);
    return typed && anyShippedField(t, typed->first, typed->last, test);
}
bool answersWithMinus(const Target& t) {
    return anyTypedForm(t, [](const QString& a) { return a.contains(QLatin1Char('-')); });
}
bool filteredAnswersWithComma(const Target& t) {
    return anyTypedForm(
        t, [](const QString& a) { return a.contains(QLatin1Char(',')); }, true);
}
bool answersOfAThousandOrMore(const Target& t) {
    return anyTypedForm(t, isLargeNumber);
}
bool answersWithNumbers(const Target& t) {
    return anyTypedForm(t, isNumber);
}
bool readsNumbersOrSolutions(const Target& t) {
    return std::any_of(t.rules.begin(), t.rules.end(),
                       [](const Rule& r) { return readAsNumber(r.kind) || isSolution(r); });
}

// clang-format off
constexpr Row kRows[] = {
    {Kind::DecimalPoint, "a decimal point", Set::Writes, Expect::Answer, ranksQuantities,
     decimalPoints, nullptr, nullptr, Shown::Changed},
    {Kind::LooseBlanks, "a no-break space or two blanks", Set::Writes, Expect::Answer,
     ranksQuantities, looseBlanks, nullptr, nullptr, Shown::Changed},
    {Kind::BlanksTakenOut, "no blank between number and unit", Set::Writes, Expect::Answer,
     ranksQuantities, blanksTakenOut, nullptr, nullptr, Shown::Same},
    {Kind::PowerAsDigit, "a power written as a digit", Set::Writes, Expect::Answer, ranksPowers,
     powersAsDigits, nullptr, nullptr, Shown::Changed},
    {Kind::UnreadableCaption, "a caption whose size cannot be read", Set::Writes, Expect::Answer,
     hasRanks, unreadableCaption, nullptr, nullptr, Shown::Changed},
    {Kind::RanksAgainstReadable, "ranks against the readable sizes", Set::Writes, Expect::Report,
     hasRanks, ranksAgainstReadable, isTextFile},
    {Kind::UntypableForms, "other forms that cannot be typed", Set::Writes, Expect::Answer,
     hasAnswerForms, untypableForms},
    {Kind::EmptyForms, "empty other forms", Set::Writes, Expect::Answer, hasAnswerForms,
     emptyForms},
    {Kind::LookAlikes, "look-alike characters", Set::Writes, Expect::Answer, answersWithMinus,
     lookAlikes, nullptr, nullptr, Shown::Same},
    {Kind::PointForms, "answers written with a point", Set::Writes, Expect::Answer,
     filteredAnswersWithComma, pointForms, nullptr, nullptr, Shown::Same, true},
    {Kind::LooseNumbers, "numbers with blanks and leading zeros", Set::Writes, Expect::Answer,
     readsNumbersOrSolutions, looseNumbers, nullptr, nullptr, Shown::Same},
    {Kind::ThousandsPoints, "answers with thousands points", Set::Writes, Expect::Answer,
     answersOfAThousandOrMore, thousandsPoints, nullptr, nullptr, Shown::Same},
    {Kind::BlanksAroundForms, "answers with blanks around them", Set::Writes, Expect::Answer,
     hasTypedAnswer, blanksAroundForms, nullptr, nullptr, Shown::Same},
    {Kind::LeadingZeroForms, "answers with a leading zero", Set::Writes, Expect::Answer,
     answersWithNumbers, leadingZeroForms, nullptr, nullptr, Shown::Same},
};
// clang-format on

} // namespace

std::span<const Row> writingRows() {
    return kRows;
}

} // namespace Damage
