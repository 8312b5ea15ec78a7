#include "platform/TextFile.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <iterator>

namespace {
std::optional<QString> asUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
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

// One line's bytes as read, without its line end.
QByteArray withoutLineEnd(QByteArray line) {
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

namespace TextFile {

Read readText(const QString& path, int lastLine) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Read read{Read::Outcome::Lines, {}};
    for (bool first = true; (lastLine < 0 || read.lines.size() < lastLine) && !file.atEnd();
         first = false) {
        QByteArray line = file.readLine();
        if ((first && startsWithWideBom(line)) || holdsBinary(line))
            return {Read::Outcome::NotText, {}};
        if (first && line.startsWith(kUtf8Bom))
            line.remove(0, kUtf8Bom.size());
        read.lines << decodeLine(withoutLineEnd(std::move(line)));
    }
    return read;
}

QString decodeLine(const QByteArray& bytes) {
    const std::optional<QString> utf8 = asUtf8(bytes);
    return asKeyboardTypes(utf8 ? *utf8 : asWindows1252(bytes));
}

std::optional<QStringList> readLines(const QString& path) {
    Read read = readText(path);
    if (read.outcome != Read::Outcome::Lines)
        return std::nullopt;
    return std::move(read.lines);
}

QStringList linesOf(const QByteArray& bytes) {
    const QByteArray body = bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
    QList<QByteArray> raw = body.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    QStringList lines;
    lines.reserve(raw.size());
    for (QByteArray& line : raw)
        lines << decodeLine(withoutLineEnd(std::move(line)));
    return lines;
}

std::optional<QString> readLine(const QString& path, int lineNumber) {
    if (lineNumber < 1)
        return std::nullopt;
    const Read read = readText(path, lineNumber);
    if (read.outcome != Read::Outcome::Lines || lineNumber > read.lines.size())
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
