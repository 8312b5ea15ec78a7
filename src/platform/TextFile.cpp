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
} // namespace

namespace TextFile {

QString decode(const QByteArray& bytes) {
    static const QByteArray utf8Bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(utf8Bom) ? bytes.mid(utf8Bom.size()) : bytes;
    const std::optional<QString> utf8 = asUtf8(body);
    QString text = utf8 ? *utf8 : asWindows1252(body);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::optional<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(file.readAll());
}

QStringList splitLines(const QByteArray& bytes) {
    const QString text = decode(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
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
