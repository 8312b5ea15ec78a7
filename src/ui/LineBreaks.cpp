#include "ui/LineBreaks.h"

#include <algorithm>
#include <optional>

namespace LineBreaks {

namespace {

// The units and signs that a number holds on to, on every topic: lengths, masses, contents and
// cubic units, areas and land measures (also as "m2" and "dm3" where a keyboard has no ² or ³),
// money, temperature, percentages and time.
// clang-format off
constexpr const char16_t* kUnits[] = {
    u"mg", u"cg", u"dg", u"g", u"dag", u"hg", u"kg", u"ton",
    u"ml", u"cl", u"dl", u"l", u"dal", u"hl", u"kl",
    u"ca", u"a", u"ha",
    u"€", u"ct",
    u"°C", u"°",
    u"%",
    u"u", u"min", u"s", u"sec", u"ms",
};
// The units written out as words, singular and plural alike ("1 minuut", "50 minuten", "3 euro");
// "dag" and "ton" stand among the symbols already.
constexpr const char16_t* kUnitWords[] = {
    u"seconde", u"seconden", u"minuut", u"minuten", u"uur", u"uren", u"dagen",
    u"week", u"weken", u"maand", u"maanden", u"jaar", u"jaren", u"eeuw", u"eeuwen",
    u"euro", u"euro's", u"cent", u"centen", u"eurocent",
    u"tonnen", u"kilo", u"kilo's", u"are", u"centiare", u"hectare",
    u"graad", u"graden", u"procent",
};
// The metric units named in full, each with its prefixes and its plural: "kilometers",
// "deciliter", "grammen".
constexpr const char16_t* kPrefixes[] = {u"", u"milli", u"centi", u"deci", u"deca", u"deka",
                                         u"hecto", u"kilo"};
constexpr struct {
    const char16_t* name;
    const char16_t* plural;
} kMetricWords[] = {{u"meter", u"meters"}, {u"liter", u"liters"}, {u"gram", u"grammen"}};
// clang-format on
constexpr const char16_t* kLengths[] = {u"mm", u"cm", u"dm", u"m", u"dam", u"hm", u"km"};

// Every unit, the longest first, so that "m²" is read whole before "m".
const QStringList& units() {
    static const QStringList list = [] {
        QStringList symbols;
        for (const char16_t* unit : kUnits)
            symbols << QString::fromUtf16(unit);
        for (const char16_t* word : kUnitWords)
            symbols << QString::fromUtf16(word);
        for (const char16_t* prefix : kPrefixes)
            for (const auto& metric : kMetricWords)
                symbols << QString::fromUtf16(prefix) + QString::fromUtf16(metric.name)
                        << QString::fromUtf16(prefix) + QString::fromUtf16(metric.plural);
        for (const char16_t* length : kLengths)
            for (const char16_t* power : {u"", u"²", u"2", u"³", u"3"})
                symbols << QString::fromUtf16(length) + QString::fromUtf16(power);
        std::stable_sort(symbols.begin(), symbols.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return symbols;
    }();
    return list;
}

constexpr char16_t kNoBreakSpace = u'\u00a0';
constexpr char16_t kNoBreakHyphen = u'\u2011';

// A blank that may stand between a number and its unit; a line break the text holds itself
// counts too, so that one there is seen to tear them.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == QChar::LineSeparator ||
           c == kNoBreakSpace || c == u'\u202f' || c == u'\u2007';
}

// What may follow a unit: the end, a blank or a sign that closes a sentence or a bracket.
bool endsAWord(const QString& text, qsizetype at) {
    return at >= text.size() || isBlank(text[at]) ||
           QStringView(u".,;:!?)]}\"'/").contains(text[at]);
}

// Where a number may begin: the start, after a blank, an opening bracket or "=" ("=5 m").
bool mayBeginANumber(const QString& text, qsizetype at) {
    return at == 0 || isBlank(text[at - 1]) || QStringView(u"([{\"'=").contains(text[at - 1]);
}

qsizetype skipBlanks(const QString& text, qsizetype at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// The end of the digits from `at`, with a ",", "." or ":" between digits ("1.000", "2,5",
// "12:30"); `at` when no digit stands there.
qsizetype numberEnd(const QString& text, qsizetype at) {
    qsizetype end = at;
    while (end < text.size() && text[end].isDigit()) {
        ++end;
        if (end + 1 < text.size() && QStringView(u",.:").contains(text[end]) &&
            text[end + 1].isDigit())
            ++end;
    }
    return end;
}

// The end of the dots that stand in for a number or a unit ("…", "…..", "....."); `at` when
// none stand there.
qsizetype placeholderEnd(const QString& text, qsizetype at) {
    qsizetype end = at;
    int ellipses = 0;
    while (end < text.size() && (text[end] == u'…' || text[end] == u'.')) {
        ellipses += text[end] == u'…';
        ++end;
    }
    const bool standsIn = ellipses > 0 || end - at >= 2;
    return standsIn ? end : at;
}

// The end of the unit that begins at `at`; `at` when none does.
qsizetype unitEnd(const QString& text, qsizetype at) {
    const QStringView rest = QStringView(text).mid(at);
    for (const QString& unit : units())
        if (rest.startsWith(unit) && endsAWord(text, at + unit.size()))
            return at + unit.size();
    const qsizetype dots = placeholderEnd(text, at);
    return dots > at && endsAWord(text, dots) ? dots : at;
}

// The end of a unit that follows a number ending at `at`, after blanks or none; `at` when no
// unit follows.
qsizetype withUnit(const QString& text, qsizetype at) {
    const qsizetype unit = skipBlanks(text, at);
    const qsizetype end = unitEnd(text, unit);
    return end > unit ? end : at;
}

// A number with its sign, and the unit after it where one follows.
struct Quantity {
    qsizetype start;
    qsizetype numberEnd;
    qsizetype end; // numberEnd where no unit follows
};

// The quantity that begins at `at`, if one does.
std::optional<Quantity> quantityAt(const QString& text, qsizetype at) {
    if (!mayBeginANumber(text, at))
        return std::nullopt;
    qsizetype digits = at;
    if (text[at] == u'-' || text[at] == u'+') {
        digits = skipBlanks(text, at + 1);
        if (digits >= text.size() || !text[digits].isDigit())
            return std::nullopt;
    }
    qsizetype end = numberEnd(text, digits);
    if (end > digits)
        return Quantity{at, end, withUnit(text, end)};
    // Dots that stand in for a number hold on to the unit after them: "= … m".
    end = placeholderEnd(text, at);
    if (end > at && withUnit(text, end) > end)
        return Quantity{at, end, withUnit(text, end)};
    return std::nullopt;
}

bool onlyBlanks(QStringView text) {
    return std::all_of(text.begin(), text.end(), isBlank);
}

// A text that is one quantity and nothing else is a caption, not a sentence: on a narrow block
// its unit may stand under its number ("5000" over "dam²"); the number itself stays whole.
bool standsAlone(const QString& text, const QList<Quantity>& quantities) {
    if (quantities.size() != 1)
        return false;
    const Quantity& q = quantities.first();
    return onlyBlanks(QStringView(text).left(q.start)) && onlyBlanks(QStringView(text).mid(q.end));
}

// The signs a sentence may quote alone ("schrijf het getal zonder +").
constexpr QStringView kSigns = u"+-\u2212\u00b1";

// The end of a sign quoted alone that begins at `at`: one sign or a few ("+/-"), in quote marks
// or brackets or not, as a word of its own that only closing marks may follow ("zonder +.",
// "de '-'"); `at` when none begins there.
qsizetype quotedSignEnd(const QString& text, qsizetype at) {
    qsizetype end = at;
    while (end < text.size() && QStringView(u"\"'(\u2018\u201c").contains(text[end]))
        ++end;
    const qsizetype sign = end;
    while (end < text.size() && (kSigns.contains(text[end]) ||
                                 (end > sign && text[end] == u'/' && end + 1 < text.size() &&
                                  kSigns.contains(text[end + 1]))))
        ++end;
    if (end == sign)
        return at;
    while (end < text.size() && QStringView(u".,;:!?)]}\"'\u2019\u201d").contains(text[end]))
        ++end;
    return end >= text.size() || isBlank(text[end]) ? end : at;
}

// A sign quoted alone stays with the word before it: "zonder +" never ends a line at its blank.
// The stretches from that word to each such sign, in order; a sign that begins a number ("- 9")
// is the number's, and `numbers` holds it already.
QList<Stretch> quotedSigns(const QString& text, const QList<Stretch>& numbers) {
    QList<Stretch> signs;
    const auto inNumber = [&numbers](qsizetype at) {
        return std::any_of(numbers.begin(), numbers.end(),
                           [at](const Stretch& s) { return s.start <= at && at < s.end; });
    };
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (!isBlank(text[at - 1]) || isBlank(text[at]) || inNumber(at))
            continue;
        const qsizetype end = quotedSignEnd(text, at);
        qsizetype word = at;
        while (word > 0 && isBlank(text[word - 1]))
            --word;
        if (end == at || word == 0)
            continue;
        while (word > 0 && !isBlank(text[word - 1]))
            --word;
        signs << Stretch{word, end};
        at = end - 1;
    }
    return signs;
}

// The stretches joined where they overlap, in order.
QList<Stretch> joined(QList<Stretch> stretches) {
    std::sort(stretches.begin(), stretches.end(),
              [](const Stretch& a, const Stretch& b) { return a.start < b.start; });
    QList<Stretch> whole;
    for (const Stretch& s : stretches) {
        if (!whole.isEmpty() && s.start < whole.last().end)
            whole.last().end = std::max(whole.last().end, s.end);
        else
            whole << s;
    }
    return whole;
}

// An opening "(=" never ends a line: it holds on to the word after it, or to the whole of what
// is kept together there ("(= 10 cm"). The stretches it makes, in order.
QList<Stretch> withOpenEquals(const QString& text, const QList<Stretch>& stretches) {
    static const QString kOpenEquals = QStringLiteral("(=");
    QList<Stretch> joined;
    qsizetype next = 0; // the first of `stretches` not yet taken
    for (qsizetype at = text.indexOf(kOpenEquals); at >= 0;
         at = text.indexOf(kOpenEquals, at + kOpenEquals.size())) {
        const qsizetype word = skipBlanks(text, at + kOpenEquals.size());
        if (word >= text.size())
            break;
        qsizetype start = at;
        qsizetype end = word;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        for (; next < stretches.size() && stretches[next].start < end; ++next) {
            if (stretches[next].end <= at) {
                joined << stretches[next];
                continue;
            }
            start = std::min(start, stretches[next].start);
            end = std::max(end, stretches[next].end);
        }
        joined << Stretch{start, end};
        at = end - kOpenEquals.size();
    }
    joined << stretches.mid(next);
    return joined;
}

} // namespace

QList<Stretch> keptTogether(const QString& text) {
    QList<Quantity> quantities;
    for (qsizetype at = 0; at < text.size(); ++at)
        if (const std::optional<Quantity> quantity = quantityAt(text, at)) {
            quantities << *quantity;
            at = quantity->end - 1;
        }
    const bool caption = standsAlone(text, quantities);
    QList<Stretch> stretches;
    for (const Quantity& q : quantities)
        stretches << Stretch{q.start, caption ? q.numberEnd : q.end};
    return withOpenEquals(text, joined(stretches + quotedSigns(text, stretches)));
}

bool mayBeginLineAt(const QString& text, qsizetype position) {
    return !tornStretch(text, {position});
}

std::optional<Stretch> tornStretch(const QString& text, const QList<qsizetype>& lineStarts) {
    for (const Stretch& s : keptTogether(text))
        for (const qsizetype start : lineStarts)
            if (s.start < start && start < s.end)
                return s;
    return std::nullopt;
}

QString keptWhole(const QString& text) {
    QString whole = text;
    for (const Stretch& s : keptTogether(text)) {
        for (qsizetype i = s.start; i < s.end; ++i)
            if (whole[i] == u' ')
                whole[i] = kNoBreakSpace;
        // A no-break blank after a hyphen may still break before it.
        if (whole[s.start] == u'-' && s.start + 1 < s.end && isBlank(text[s.start + 1]))
            whole[s.start] = kNoBreakHyphen;
    }
    return whole;
}

QStringList wordsBetweenBreaks(const QString& text) {
    const QString whole = keptWhole(text);
    QStringList words;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= whole.size(); ++at)
        if (at == whole.size() || (isBlank(whole[at]) && whole[at] != kNoBreakSpace)) {
            if (at > start)
                words << text.mid(start, at - start);
            start = at + 1;
        }
    return words;
}

} // namespace LineBreaks
