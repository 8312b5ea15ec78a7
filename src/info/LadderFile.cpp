#include "info/LadderFile.h"

#include "platform/BankFields.h"
#include "platform/DutchNumbers.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace LadderFile {

namespace {
// A line of the file checked against what a screen reads of it.
std::optional<Fault> lineFault(const QStringList& fields, int lineNumber, int fieldCount) {
    if (fields.size() < fieldCount)
        return Fault{Fault::Kind::TooFewFields, lineNumber};
    if (!unitValue(fields.value(0)))
        return Fault{Fault::Kind::NoNumber, lineNumber};
    return std::nullopt;
}
} // namespace

QString Line::field(int index) const {
    return TextFile::field(fields, index);
}

Line read(const QString& path, int lineNumber, int fieldCount) {
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return {{}, Fault{Fault::Kind::Missing}};
    if (lineNumber < 1 || lineNumber > lines->size())
        return {{}, Fault{Fault::Kind::TooFewLines}};
    Line line;
    line.fields = TextFile::splitFields(lines->at(lineNumber - 1));
    line.fault = lineFault(line.fields, lineNumber, fieldCount);
    return line;
}

std::optional<Fault> check(const QString& path, int lineCount, int fieldCount) {
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return Fault{Fault::Kind::Missing};
    if (lines->size() < lineCount)
        return Fault{Fault::Kind::TooFewLines};
    for (int i = 0; i < lineCount; ++i)
        if (auto fault = lineFault(TextFile::splitFields(lines->at(i)), i + 1, fieldCount))
            return fault;
    return std::nullopt;
}

QString faultText(const QString& path, const Fault& fault, int lineCount) {
    QString what;
    switch (fault.kind) {
    case Fault::Kind::Missing:
        what = QStringLiteral("ontbreekt");
        break;
    case Fault::Kind::TooFewLines:
        what = QStringLiteral("heeft minder dan %1 regels").arg(lineCount);
        break;
    case Fault::Kind::TooFewFields:
        what = QStringLiteral("heeft op regel %1 te weinig gegevens").arg(fault.line);
        break;
    case Fault::Kind::NoNumber:
        what = QStringLiteral("heeft op regel %1 geen getal vooraan").arg(fault.line);
        break;
    case Fault::Kind::TextTooLong:
        what =
            BankFields::faultWords({BankFields::Fault::Kind::TextTooLong, fault.field}, fault.line);
        break;
    }
    const QString file = path.section(QLatin1Char('/'), -1);
    return QStringLiteral("Het bestand \"%1\" %2. Vraag je juf of meester om hulp.")
        .arg(file, what);
}

std::optional<double> unitValue(const QString& field0) {
    return DutchNumbers::parse(field0.trimmed());
}

int unitNumber(const QString& field0, int units) {
    const std::optional<double> value = unitValue(field0);
    if (!value || *value != std::floor(*value) || *value < 1 || *value > units)
        return 0;
    return static_cast<int>(*value);
}

int stepped(int position, int delta, int lineCount) {
    return std::clamp(position + delta, 1, lineCount);
}

std::optional<QColor> unitColour(int unitNumber) {
    static const std::array<QColor, 7> colours{QColor(0xFF, 0xFF, 0x80), QColor(0xC0, 0xFF, 0xC0),
                                               QColor(0xFF, 0xC0, 0xC0), QColor(0x00, 0xFF, 0xFF),
                                               QColor(0xFF, 0xC0, 0xFF), QColor(0x80, 0xFF, 0x80),
                                               QColor(0xC0, 0xC0, 0xFF)};
    if (unitNumber < 1 || unitNumber > 7)
        return std::nullopt;
    return colours[unitNumber - 1];
}

} // namespace LadderFile
