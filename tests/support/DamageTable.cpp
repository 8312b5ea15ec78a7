/*
 * Gathers the six damage tables into one list, in the order the tables come, and answers every
 * question about a kind by scanning that list for its row. Callers choose kinds for a target by
 * set or by one table, then take the damaged bytes, whether a report is due and what the boxes
 * miss from that row's function pointers.
 */
#include "DamageTable.h"

#include <array>
#include <cstdlib>

namespace Damage {

namespace {

// Every row of every table, in the order the tables come.
const std::vector<const Row*>& everyRow() {
    // Built once, on the first call, and shared by every lookup after it.
    static const std::vector<const Row*> rows = [] {
        std::vector<const Row*> all;
        for (std::span<const Row> table : {fileRows(), encodingRows(), bankFieldRows(),
                                           writingRows(), pictureRows(), moneyRows()})
            for (const Row& row : table)
                all.push_back(&row);
        return all;
    }();
    return rows;
}

// Keeps the order of everyRow(), so kinds from earlier tables come first.
std::vector<Kind> kindsFor(Set set, const Target& target) {
    std::vector<Kind> kinds;
    for (const Row* row : everyRow())
        if (row->set == set && row->applies(target))
            kinds.push_back(row->kind);
    return kinds;
}

} // namespace

const Row& rowOf(Kind kind) {
    for (const Row* row : everyRow())
        if (row->kind == kind)
            return *row;
    // A kind with no row ends the process instead of returning a reference to nothing.
    std::abort(); // every kind has its row
}

std::vector<Kind> kindsThatApply(std::span<const Row> rows, const Target& target) {
    std::vector<Kind> kinds;
    for (const Row& row : rows)
        if (row.applies(target))
            kinds.push_back(row.kind);
    return kinds;
}

QString kindName(Kind kind) {
    return QString::fromUtf8(rowOf(kind).name);
}

std::vector<Kind> damagesFor(const Target& target) {
    return kindsFor(Set::Breaks, target);
}

std::vector<Kind> teachersWritingFor(const Target& target) {
    return kindsFor(Set::Writes, target);
}

// Only Report, Named and NamedNothingAsked rows can demand a report; with no reportedFor, every
// target must be reported.
bool mustBeReported(const Target& target, Kind kind) {
    const Row& row = rowOf(kind);
    return (row.expect == Expect::Report || row.expect == Expect::Named ||
            row.expect == Expect::NamedNothingAsked) &&
           (!row.reportedFor || row.reportedFor(target));
}

bool removesFile(Kind kind) {
    return kind == Kind::Missing || kind == Kind::MoneyTakenAway ||
           kind == Kind::QuestionPictureMissing || kind == Kind::NeededPictureMissing ||
           kind == Kind::DecorationMissing || kind == Kind::PressedPictureMissing;
}

QByteArray damaged(const QByteArray& original, Kind kind, const Target& target, uint seed) {
    return rowOf(kind).damage(original, target, seed);
}

// Checks only the texts of boxes shown as the screen opens and while it is open, one per line, not
// those on leaving. A row with no missingWords yields empty, counted as nothing missing.
QString judgeWords(const Run& damaged, Kind kind) {
    const Row& row = rowOf(kind);
    return row.missingWords ? row.missingWords((damaged.openTexts + damaged.boxTexts).join(u'\n'))
                            : QString();
}

} // namespace Damage
