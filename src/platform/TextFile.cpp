#include "platform/TextFile.h"

#include "platform/FileReads.h"
#include "platform/LineDecoder.h"
#include "platform/LineSplitter.h"

#include <QBuffer>
#include <algorithm>
#include <iterator>

namespace {

// The text with every look-alike character read as the keyboard's own: the minus sign, en and em
// dash as a hyphen, the no-break and narrow no-break space as a blank.
QString asKeyboardTypes(QString text) {
    for (char16_t dash : {u'\u2212', u'\u2013', u'\u2014'})
        text.replace(QChar(dash), QLatin1Char('-'));
    for (char16_t blank : {u'\u00A0', u'\u202F'})
        text.replace(QChar(blank), QLatin1Char(' '));
    return text;
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool startsWithWideBom(const QByteArray& bytes) {
    static const QByteArray boms[] = {QByteArray("\xFF\xFE", 2), QByteArray("\xFE\xFF", 2),
                                      QByteArray("\x00\x00\xFE\xFF", 4)};
    return std::any_of(std::begin(boms), std::end(boms),
                       [&bytes](const QByteArray& bom) { return bytes.startsWith(bom); });
}

// A control byte that no text file holds: everything below a blank but the tab, the line and page
// ends, and the end-of-file and escape marks old editors leave.
bool isBinaryByte(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' && c != 0x1A &&
           c != 0x1B;
}

bool holdsBinary(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), isBinaryByte);
}

// What is not text the reader knows, in the file's line `number`.
bool notText(const QByteArray& line, int number) {
    return (number == 1 && startsWithWideBom(line)) || holdsBinary(line);
}

// Lines 1 to `lastLine` of what the device holds (every line when `lastLine` is negative);
// `textOnly`: a line that is not text makes the whole not text.
TextFile::Read readFrom(QIODevice& device, int lastLine, bool textOnly) {
    using Read = TextFile::Read;
    Read read{Read::Outcome::Lines, {}, {}};
    LineSplitter splitter(device);
    LineDecoder decoder;
    for (int number = 1; lastLine < 0 || number <= lastLine; ++number) {
        std::optional<RawLine> line = splitter.next();
        if (!line)
            break;
        if (textOnly && notText(line->bytes, number))
            return {Read::Outcome::NotText, {}, {}};
        if (number == 1 && line->bytes.startsWith(kUtf8Bom))
            line->bytes.remove(0, kUtf8Bom.size());
        const std::optional<QString> text = decoder.decode(line->bytes, line->endsTheFile);
        if (!text)
            read.damaged << number;
        read.lines << asKeyboardTypes(text.value_or(QString()));
    }
    return read;
}

} // namespace

namespace TextFile {

Read readText(const QString& path, int lastLine) {
    const std::unique_ptr<QIODevice> file = FileReads::open(path);
    if (!file)
        return {};
    return readFrom(*file, lastLine, true);
}

std::optional<QString> decodeLine(const QByteArray& bytes, bool endsTheFile) {
    const std::optional<QString> text = LineDecoder().decode(bytes, endsTheFile);
    if (!text)
        return std::nullopt;
    return asKeyboardTypes(*text);
}

std::optional<QStringList> readLines(const QString& path) {
    Read read = readText(path);
    if (read.outcome != Read::Outcome::Lines)
        return std::nullopt;
    return std::move(read.lines);
}

QStringList linesOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return readFrom(buffer, -1, false).lines;
}

std::optional<QString> readLine(const QString& path, int lineNumber) {
    if (lineNumber < 1)
        return std::nullopt;
    const Read read = readText(path, lineNumber);
    if (read.outcome != Read::Outcome::Lines || lineNumber > read.lines.size() ||
        read.isDamaged(lineNumber))
        return std::nullopt;
    return read.lines.at(lineNumber - 1);
}

QStringList splitFields(const QString& line) {
    return line.split(QLatin1Char('|'));
}

QString field(const QStringList& fields, int index) {
    if (index < 0 || index >= fields.size())
        return QString();
    return fields.at(index);
}

} // namespace TextFile
