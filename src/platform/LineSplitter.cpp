/*
 * Splits a device's bytes into lines on demand. next() scans the buffer for a line end and either
 * hands the line to take(), which moves start_ past it, or calls readMore(), which drops the bytes
 * already taken and appends the next chunk. Once the device runs dry, rest() yields the tail that
 * has no line end.
 */
#include "platform/LineSplitter.h"

#include <QIODevice>
#include <algorithm>

namespace {
constexpr qint64 kChunk = 64 * 1024;
constexpr char kEndOfFileMark = '\x1A';

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}
} // namespace

std::optional<RawLine> LineSplitter::next() {
    for (;;) {
        const auto begin = buffer_.cbegin();
        const auto found = std::find_if(begin + start_ + scanned_, buffer_.cend(), isLineEnd);
        const qsizetype at = found - begin;
        // A carriage return at the end of what is read yet may be the first half of CRLF.
        const bool open = found != buffer_.cend() && *found == '\r' && at + 1 == buffer_.size();
        if (found != buffer_.cend() && (!open || atEnd_))
            return take(at);
        // Kept relative to start_, so it stays valid when readMore() removes the bytes before
        // start_. For a held-back CR it stops at the CR, so the next pass finds it again.
        scanned_ = at - start_;
        if (!readMore() && !open)
            return rest();
    }
}

RawLine LineSplitter::take(qsizetype lineEnd) {
    RawLine line{buffer_.mid(start_, lineEnd - start_), false};
    qsizetype next = lineEnd + 1;
    // For the bytes a, CR, LF, b, lineEnd is 1 and next becomes 3, so the LF is not read as an
    // empty line of its own.
    if (buffer_.at(lineEnd) == '\r' && next < buffer_.size() && buffer_.at(next) == '\n')
        ++next;
    start_ = next;
    scanned_ = 0;
    return line;
}

std::optional<RawLine> LineSplitter::rest() {
    QByteArray last = buffer_.mid(start_);
    start_ = buffer_.size();
    scanned_ = 0;
    while (last.endsWith(kEndOfFileMark))
        last.chop(1);
    if (last.isEmpty())
        return std::nullopt;
    return RawLine{std::move(last), true};
}

bool LineSplitter::readMore() {
    if (atEnd_)
        return false;
    buffer_.remove(0, start_);
    start_ = 0;
    const QByteArray chunk = device_.read(kChunk);
    if (chunk.isEmpty()) {
        atEnd_ = true;
        return false;
    }
    buffer_.append(chunk);
    return true;
}
