#include "platform/LineDecoder.h"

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

// What a line's bytes hold of UTF-8.
struct Utf8Scan {
    bool multiByte = false; // a good character of two or more bytes
    bool notUtf8 = false;   // a byte that begins no good character
    qsizetype cutAt = -1;   // where a character that the end of the bytes cuts off begins
};

Utf8Scan scan(const QByteArray& bytes) {
    Utf8Scan line;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8Length(bytes, i);
        if (length < 0) {
            line.cutAt = i;
            break;
        }
        line.notUtf8 = line.notUtf8 || length == 0;
        line.multiByte = line.multiByte || length > 1;
        i += std::max(length, 1);
    }
    return line;
}

// Whether a byte is a Windows-1252 letter that Dutch and French words end in: é è ë ï ü ö á ó à.
bool isEndingLetter(char byte) {
    static constexpr unsigned char kLetters[] = {0xE9, 0xE8, 0xEB, 0xEF, 0xFC,
                                                 0xF6, 0xE1, 0xF3, 0xE0};
    return std::find(std::begin(kLetters), std::end(kLetters), static_cast<unsigned char>(byte)) !=
           std::end(kLetters);
}

// How to read a line, from what it holds; where it ends the file inside what may begin a
// character, from what the lines before hold too.
Encoding encodingOf(const QByteArray& bytes, const Utf8Scan& line, bool endsTheFile,
                    bool multiByteBefore, bool notUtf8Before) {
    const bool cut = line.cutAt >= 0;
    if (!line.notUtf8 && !cut)
        return Encoding::Utf8;
    if (line.multiByte)
        return Encoding::Damaged;
    if (line.notUtf8 || !endsTheFile)
        return Encoding::Windows1252;
    // Plain ASCII until the file's last bytes, which may begin a character.
    if (multiByteBefore)
        return Encoding::Damaged;
    if (notUtf8Before)
        return Encoding::Windows1252;
    const bool lastByteOnly = line.cutAt == bytes.size() - 1;
    return lastByteOnly && isEndingLetter(bytes.back()) ? Encoding::Windows1252 : Encoding::Damaged;
}

QString asWindows1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    if (decoder.isValid())
        return decoder.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

std::optional<QString> LineDecoder::decode(const QByteArray& bytes, bool endsTheFile) {
    const Utf8Scan line = scan(bytes);
    const Encoding encoding = encodingOf(bytes, line, endsTheFile, multiByte_, notUtf8_);
    multiByte_ = multiByte_ || line.multiByte;
    notUtf8_ = notUtf8_ || line.notUtf8 || line.cutAt >= 0;
    switch (encoding) {
    case Encoding::Utf8:
        return QString::fromUtf8(bytes);
    case Encoding::Windows1252:
        return asWindows1252(bytes);
    case Encoding::Damaged:
        break;
    }
    return std::nullopt;
}
