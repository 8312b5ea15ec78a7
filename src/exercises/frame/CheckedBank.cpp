#include "exercises/frame/CheckedBank.h"

#include "exercises/frame/QuestionOrder.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

LineFault lineFaultOf(const BankFields::Fault& fault, BankFields::Rules rules, const QString& file,
                      int line) {
    using Kind = BankFields::Fault::Kind;
    // Aggregate order puts `file` and `line` first; `field` stays -1 and the rule values keep
    // their defaults until a field fault fills them below.
    LineFault result{file, line};
    switch (fault.kind) {
    // Too few fields is a fault of the whole line, so it returns with no field, role or name; the
    // other two kinds break out to copy the field and the rule it broke.
    case Kind::TooFewFields:
        result.what = LineFault::What::TooFewFields;
        return result;
    case Kind::BadField:
        result.what = LineFault::What::BadField;
        break;
    case Kind::Unanswerable:
        result.what = LineFault::What::Unanswerable;
        break;
    }
    result.field = fault.field;
    // Role and teacher's name are looked up from the rules by the field index, so the message can
    // name the field without the check knowing the screen.
    result.role = BankFields::roleOf(rules, fault.field);
    result.name = BankFields::nameOf(rules, fault.field);
    result.problem = fault.problem;
    result.low = fault.low;
    result.high = fault.high;
    result.step = fault.step;
    result.otherField = fault.otherField;
    return result;
}

CheckedBank::LineCheck CheckedBank::byRules(BankFields::Rules rules, const QString& path,
                                            int minimumFields) {
    // The file name without its folder is taken once, when the check is made, not per line. A
    // failing line keeps its fields as split; only a passing line has them rewritten by
    // `BankFields::asRead`.
    return [rules, file = Paths::fileNameOf(path), minimumFields](int line, QStringList& fields) {
        std::optional<LineFault> result;
        if (const auto fault = BankFields::check(fields, rules, minimumFields))
            result = lineFaultOf(*fault, rules, file, line);
        else
            fields = BankFields::asRead(std::move(fields), rules);
        return result;
    };
}

CheckedBank CheckedBank::read(const QString& path, int lastLine, const LineCheck& check) {
    const TextFile::Read read = TextFile::readText(path, lastLine);
    if (read.outcome == TextFile::Read::Outcome::NotText) {
        CheckedBank bank = fromLines(path, QStringList(), lastLine, check);
        bank.notText_ = true;
        bank.empty_ = false;
        for (Line& line : bank.lines_)
            line.fault->what = LineFault::What::NotText;
        return bank;
    }
    if (read.outcome == TextFile::Read::Outcome::Missing)
        return fromLines(path, std::nullopt, lastLine, check);
    return checked(path, read.lines, read.damaged, lastLine, check);
}

CheckedBank CheckedBank::fromLines(const QString& path, const std::optional<QStringList>& lines,
                                   int lastLine, const LineCheck& check) {
    if (!lines) {
        CheckedBank bank;
        bank.path_ = path;
        bank.missing_ = true;
        return bank;
    }
    // Lines handed in ready-made have no damaged lines.
    return checked(path, *lines, {}, lastLine, check);
}

CheckedBank CheckedBank::checked(const QString& path, const QStringList& lines,
                                 const QList<int>& damaged, int lastLine, const LineCheck& check) {
    CheckedBank bank;
    bank.path_ = path;
    // Emptiness is judged from the lines the file holds, not from `lastLine`.
    bank.empty_ = lines.isEmpty();
    const QString file = bank.fileName();
    auto nextDamaged = damaged.cbegin(); // in order, as read
    for (int n = 1; n <= lastLine; ++n) {
        Line line;
        if (n > lines.size()) {
            line.fault = LineFault{file, n, LineFault::What::Missing};
        } else if (nextDamaged != damaged.cend() && *nextDamaged == n) {
            ++nextDamaged;
            line.fault = LineFault{file, n, LineFault::What::Damaged};
        } else {
            // Damaged and missing lines keep empty fields; the check may rewrite these fields in
            // place.
            line.fields = TextFile::splitFields(lines.at(n - 1));
            line.fault = check(n, line.fields);
        }
        bank.lines_.push_back(std::move(line));
    }
    return bank;
}

QString CheckedBank::fileName() const {
    return Paths::fileNameOf(path_);
}

bool CheckedBank::good(int line) const {
    // Numbers outside 1 to `lineCount` are never good, so `fields` and `refuse` ignore them.
    return line >= 1 && line <= int(lines_.size()) && !lines_[size_t(line - 1)].fault;
}

bool CheckedBank::hasGoodLine() const {
    return firstGoodFrom(1) != 0;
}

QStringList CheckedBank::fields(int line) const {
    return good(line) ? lines_[size_t(line - 1)].fields : QStringList();
}

void CheckedBank::refuse(const LineFault& fault) {
    // Only a good line is refused, so a broken line keeps the first fault it was given.
    if (good(fault.line))
        lines_[size_t(fault.line - 1)].fault = fault;
}

void CheckedBank::nameBeside(const LineFault& fault) {
    beside_.push_back(fault);
}

std::vector<LineFault> CheckedBank::faults() const {
    // Side-file faults come first, then the bank's own in line order.
    std::vector<LineFault> result = beside_;
    for (const Line& line : lines_)
        if (line.fault)
            result.push_back(*line.fault);
    return result;
}

int CheckedBank::firstGoodFrom(int line) const {
    const int count = int(lines_.size());
    if (count == 0)
        return 0;
    line = line < 1 || line > count ? 1 : line;
    for (int step = 0; step < count; ++step) {
        const int n = (line - 1 + step) % count + 1;
        if (good(n))
            return n;
    }
    return 0;
}

int CheckedBank::nextGoodAfter(int line) const {
    // The line `QuestionOrder::nextLine` gives for this count is taken when good; otherwise the
    // next good line after it is taken, wrapping round.
    return firstGoodFrom(QuestionOrder::nextLine(line, int(lines_.size())));
}
