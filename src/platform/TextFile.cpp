#include "platform/TextFile.h"

#include "platform/LineSplitter.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <iterator>

namespace {

// How a line's bytes are to be read.
enum class Encoding { Utf8, Windows1252, Damaged };

// The length of the well-formed UTF-8 character at `i` (1 for a plain ASCII byte), 0 when the
// bytes there begin none, and -1 when they begin one that the end of the bytes cuts off.
int utf8Length(const QByteArray& bytes, qsizetype i) {
    const auto byteAt = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = byteAt(i);
    if (lead < 0x80)
        return 1;
    // The second byte's range is narrower after some leads: no overlong forms, no surrogates,
    // nothing beyond U+10FFFF.
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if (i + k >= bytes.size())
            return -1;
        const unsigned char next = byteAt(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// Valid UTF-8 is UTF-8. Bytes that are not, beside a good character of two or more bytes, are
// damaged UTF-8; so is good UTF-8 that the end of the file cuts off inside a character. Other
// bytes that are not UTF-8 are Windows-1252.
Encoding encodingOf(const QByteArray& bytes, bool endsTheFile) {
    bool multiByte = false;
    bool broken = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8Length(bytes, i);
        if (length < 0) {
            if (endsTheFile && !broken)
                return Encoding::Damaged;
            broken = true;
            break;
        }
        broken = broken || length == 0;
        multiByte = multiByte || length > 1;
        i += std::max(length, 1);
    }
    if (!broken)
        return Encoding::Utf8;
    return multiByte ? Encoding::Damaged : Encoding::Windows1252;
}

QString asWindows1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    if (decoder.isValid())
        return decoder.decode(bytes);
    return QString::fromLatin1(bytes);
}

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
    for (int number = 1; lastLine < 0 || number <= lastLine; ++number) {
        std::optional<RawLine> line = splitter.next();
        if (!line)
            break;
        if (textOnly && notText(line->bytes, number))
            return {Read::Outcome::NotText, {}, {}};
        if (number == 1 && line->bytes.startsWith(kUtf8Bom))
            line->bytes.remove(0, kUtf8Bom.size());
        const std::optional<QString> text = TextFile::decodeLine(line->bytes, line->endsTheFile);
        if (!text)
            read.damaged << number;
        read.lines << text.value_or(QString());
    }
    return read;
}

} // namespace

namespace TextFile {

Read readText(const QString& path, int lastLine) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readFrom(file, lastLine, true);
}

std::optional<QString> decodeLine(const QByteArray& bytes, bool endsTheFile) {
    switch (encodingOf(bytes, endsTheFile)) {
    case Encoding::Utf8:
        return asKeyboardTypes(QString::fromUtf8(bytes));
    case Encoding::Windows1252:
        return asKeyboardTypes(asWindows1252(bytes));
    case Encoding::Damaged:
        break;
    }
    return std::nullopt;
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
