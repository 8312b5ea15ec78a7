#pragma once
#include <QByteArray>
#include <optional>

class QIODevice;

// One line's bytes as a file holds them, without its line end.
struct RawLine {
    QByteArray bytes;
    bool endsTheFile = false; // no line end follows it
};

// Splits what a device holds into lines, reading it a chunk at a time and no further than the
// lines taken need. A line ends at a line feed, at a carriage return (old Mac files), or at both
// together; end-of-file marks (^Z) at the very end are no text, so one alone after the last line
// end is no line.
class LineSplitter {
  public:
    explicit LineSplitter(QIODevice& device) : device_(device) {}
    // The next line, or nothing at the end of the device.
    std::optional<RawLine> next();

  private:
    // Adds the next chunk of the device to the buffer; false at its end.
    bool readMore();
    // The line from the start of the buffer's unread part to `lineEnd`, taking its line end.
    RawLine take(qsizetype lineEnd);
    // What is left at the end of the device: the last line, with no line end after it.
    std::optional<RawLine> rest();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype start_ = 0;   // where the next line begins in the buffer
    qsizetype scanned_ = 0; // how many bytes after start_ hold no line end
    bool atEnd_ = false;
};
