/*
 * Reads and checks ladder files. Both read and readAll go through TextFile::readText and then
 * checked, which gives each line a list of faults; brokenLinesText turns those faults into one
 * Dutch message. A file that gives no lines makes read return nothing and readAll return no lines,
 * and the caller then shows unreadableText instead. unitNumber and stepped keep a screen's
 * position inside the ladder, and unitColour gives each of seven units a fixed colour.
 */
#include "info/LadderFile.h"

#include "platform/DutchNumbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "services/DataWarning.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace LadderFile {

namespace {
// Line `number` of what was read, checked against what a screen reads and shows of it.
Line checked(const TextFile::Read& read, int number, int fieldCount, const FitCheck& fits) {
    if (number < 1 || number > read.lines.size())
        return {number, {}, {Fault{Fault::Kind::LineMissing}}};
    if (read.isDamaged(number))
        return {number, {}, {Fault{Fault::Kind::Damaged}}};
    Line line{number, TextFile::splitFields(read.lines.at(number - 1)), {}};
    // Too few fields ends the check here, so a line is only checked for NoNumber and TextTooLong
    // when it has enough fields.
    if (line.fields.size() < fieldCount) {
        line.faults << Fault{Fault::Kind::TooFewFields};
        return line;
    }
    // One line can collect NoNumber and several TextTooLong faults at once; all of them are kept
    // and named.
    if (!unitValue(line.fields.value(0)))
        line.faults << Fault{Fault::Kind::NoNumber};
    if (fits)
        for (int field : fits(line.fields))
            line.faults << Fault{Fault::Kind::TextTooLong, field};
    return line;
}

QString faultWords(const Fault& fault, int fieldCount,
                   const std::function<QString(int)>& fieldWords) {
    switch (fault.kind) {
    case Fault::Kind::LineMissing:
        return QStringLiteral("ontbreekt");
    case Fault::Kind::Damaged:
        return DataWarning::damagedLineWords();
    case Fault::Kind::TooFewFields:
        return QStringLiteral("te weinig gegevens (er moeten er %1 zijn, gescheiden door \"|\")")
            .arg(fieldCount);
    case Fault::Kind::NoNumber:
        return QStringLiteral("geen getal vooraan");
    case Fault::Kind::TextTooLong:
        return QStringLiteral("%1 (gegeven %2) is te lang voor het scherm")
            .arg(fieldWords(fault.field))
            .arg(fault.field + 1);
    }
    return {};
}

bool missing(const Line& line) {
    // Only the first fault is looked at, because checked gives a missing line that one fault
    // alone.
    return !line.good() && line.faults.first().kind == Fault::Kind::LineMissing;
}

// The lines from `first` to `last`, which the file lacks.
QString missingLines(int first, int last) {
    if (first == last)
        return QStringLiteral("regel %1 ontbreekt").arg(first);
    return QStringLiteral("regel %1 tot en met %2 ontbreken").arg(first).arg(last);
}
} // namespace

QString Line::field(int index) const {
    return TextFile::field(fields, index);
}

std::optional<Line> read(const QString& path, int lineNumber, int lineCount, int fieldCount,
                         const FitCheck& fits) {
    // A negative lineCount is read as 0 lines.
    const TextFile::Read read = TextFile::readText(path, std::max(lineCount, 0));
    // A missing or non-text file gives nothing, whichever line was asked for.
    if (read.outcome != TextFile::Read::Outcome::Lines)
        return std::nullopt;
    return checked(read, lineNumber, fieldCount, fits);
}

File readAll(const QString& path, int lineCount, int fieldCount, const FitCheck& fits) {
    const TextFile::Read read = TextFile::readText(path, std::max(lineCount, 0));
    File file{read.outcome, {}};
    if (read.outcome != TextFile::Read::Outcome::Lines)
        return file;
    // Every line from 1 to lineCount gets an entry, a missing one included, so lines.back() is the
    // last line asked for.
    for (int n = 1; n <= lineCount; ++n)
        file.lines.push_back(checked(read, n, fieldCount, fits));
    return file;
}

QString missingText(const QString& path) {
    return QStringLiteral("Het bestand \"%1\" ontbreekt. Vraag je juf of meester om hulp.")
        .arg(Paths::fileNameOf(path));
}

QString unreadableText(const QString& path, TextFile::Read::Outcome outcome) {
    // Every outcome other than NotText is worded as a missing file.
    if (outcome != TextFile::Read::Outcome::NotText)
        return missingText(path);
    return DataWarning::notTextWords(QStringLiteral("Het bestand"), Paths::fileNameOf(path)) +
           QStringLiteral(" Vraag je juf of meester om hulp.");
}

QString brokenLinesText(const QString& path, const std::vector<Line>& lines, int fieldCount,
                        const std::function<QString(int field)>& fieldWords) {
    std::vector<const Line*> broken;
    for (const Line& line : lines)
        if (!line.good())
            broken.push_back(&line);
    if (broken.empty())
        return {};
    const QString file = Paths::fileNameOf(path);
    const QString help = QStringLiteral("Vraag je juf of meester om hulp.");
    // broken is not empty here, so neither is lines; when all of them are missing the file is
    // called empty instead of listing each line.
    if (std::all_of(lines.begin(), lines.end(), missing))
        return QStringLiteral("Het bestand \"%1\" is leeg. %2").arg(file, help);
    QStringList named;
    for (const Line* line : broken) {
        if (missing(*line)) {
            // Lines from the first missing one up to the last asked for are named as one entry,
            // e.g. "regel 5 tot en met 7 ontbreken".
            named << missingLines(line->number, lines.back().number);
            break; // the lines a short file lacks are all at its end
        }
        QStringList words;
        for (const Fault& fault : line->faults)
            words << faultWords(fault, fieldCount, fieldWords);
        named << QStringLiteral("regel %1: %2").arg(line->number).arg(words.join(u"; "));
    }
    // broken counts each missing line on its own, so a single run of missing lines still takes the
    // plural wording.
    const bool one = broken.size() == 1;
    return QStringLiteral("Het bestand \"%1\" heeft %2:\n\u2022 %3\n%4 %5")
        .arg(file,
             one ? QStringLiteral("een regel die niet klopt")
                 : QStringLiteral("regels die niet kloppen"),
             named.join(QStringLiteral("\n\u2022 ")),
             one ? QStringLiteral("Die regel blijft leeg op het scherm.")
                 : QStringLiteral("Die regels blijven leeg op het scherm."),
             help);
}

std::optional<double> unitValue(const QString& field0) {
    return DutchNumbers::parse(field0.trimmed());
}

int unitNumber(const QString& field0, int units) {
    const std::optional<double> value = unitValue(field0);
    // Rejects fractions and values outside 1 to units: 2.5 or 0 give 0, and 3 with units 7 gives
    // 3.
    if (!value || *value != std::floor(*value) || *value < 1 || *value > units)
        return 0;
    return static_cast<int>(*value);
}

int stepped(int position, int delta, int lineCount) {
    // e.g. position 7, delta +1 and lineCount 7 stay at 7; position 1 and delta -1 stay at 1.
    return std::clamp(position + delta, 1, lineCount);
}

std::optional<QColor> unitColour(int unitNumber) {
    static const std::array<QColor, 7> colours{QColor(0xFF, 0xFF, 0x80), QColor(0xC0, 0xFF, 0xC0),
                                               QColor(0xFF, 0xC0, 0xC0), QColor(0x00, 0xFF, 0xFF),
                                               QColor(0xFF, 0xC0, 0xFF), QColor(0x80, 0xFF, 0x80),
                                               QColor(0xC0, 0xC0, 0xFF)};
    // The index is unitNumber - 1, so unit 1 gets #FFFF80 and unit 7 gets #C0C0FF.
    if (unitNumber < 1 || unitNumber > 7)
        return std::nullopt;
    return colours[unitNumber - 1];
}

} // namespace LadderFile
