#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Decodes the lines of one text file in order, each in the code page the file says it is in.
// A line of valid UTF-8 is UTF-8. A line with bytes that are not UTF-8 is Windows-1252 (one line
// saved by an old editor), unless it also holds a good character of two or more bytes: then its
// UTF-8 is broken and the line is damaged. Where the file ends inside what may begin a UTF-8
// character, the lines before decide what its last bytes are: after a good character of two or
// more bytes anywhere they are a character cut off (damaged); after other bytes that are not
// UTF-8, and no such character, the file is Windows-1252 throughout, its last byte included; in
// plain ASCII, a last byte that is a letter Dutch and French words end in (é è ë ï ü ö á ó à) is
// that letter, and anything else a character cut off.
class LineDecoder {
  public:
    // The next line's bytes, without their line end, decoded; nothing when the line is damaged.
    // `endsTheFile`: no line end follows the bytes, so they are the file's last.
    std::optional<QString> decode(const QByteArray& bytes, bool endsTheFile);

  private:
    bool multiByte_ = false; // the lines before hold a good character of two or more bytes
    bool notUtf8_ = false;   // the lines before hold a byte that is not UTF-8
};
