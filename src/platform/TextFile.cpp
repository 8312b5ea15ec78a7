#include "platform/TextFile.h"

#include <QFile>
#include <QStringDecoder>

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

} // namespace

namespace TextFile {

QString decodeLine(const QByteArray& bytes) {
    const std::optional<QString> utf8 = asUtf8(bytes);
    return asKeyboardTypes(utf8 ? *utf8 : asWindows1252(bytes));
}

std::optional<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return linesOf(file.readAll());
}

QStringList linesOf(const QByteArray& bytes) {
    static const QByteArray utf8Bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(utf8Bom) ? bytes.mid(utf8Bom.size()) : bytes;
    QList<QByteArray> raw = body.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    QStringList lines;
    lines.reserve(raw.size());
    for (QByteArray& line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << decodeLine(line);
    }
    return lines;
}

std::optional<QString> readLine(const QString& path, int lineNumber) {
    const std::optional<QStringList> lines = readLines(path);
    if (!lines || lineNumber < 1 || lineNumber > lines->size())
        return std::nullopt;
    return lines->at(lineNumber - 1);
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
