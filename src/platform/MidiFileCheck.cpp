#include "platform/MidiFileCheck.h"

#include <cstring>

namespace {
// No tune of ours comes near this many ticks; a sum beyond it would overflow the player's clock.
constexpr std::uint32_t MaxTicks = 0x0FFFFFFF;

// A cursor over a span of bytes that never reads beyond its end.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return pos_ >= size_; }
    std::size_t left() const { return size_ - pos_; }

    bool byte(std::uint8_t* value) {
        if (atEnd())
            return false;
        *value = data_[pos_++];
        return true;
    }
    bool skip(std::size_t count) {
        if (count > left())
            return false;
        pos_ += count;
        return true;
    }
    bool bigEndian(int bytes, std::uint32_t* value) {
        if (std::size_t(bytes) > left())
            return false;
        *value = 0;
        for (int i = 0; i < bytes; ++i)
            *value = (*value << 8) | data_[pos_++];
        return true;
    }
    bool tag(const char* expected) {
        if (left() < 4 || std::memcmp(data_ + pos_, expected, 4) != 0)
            return false;
        pos_ += 4;
        return true;
    }
    // A variable-length quantity of at most four bytes.
    bool varLength(std::uint32_t* value) {
        *value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(&b))
                return false;
            *value = (*value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    // A reader over the next `count` bytes, which this one then skips.
    bool sub(std::size_t count, Reader* inner) {
        if (count > left())
            return false;
        *inner = Reader(data_ + pos_, count);
        pos_ += count;
        return true;
    }
    const std::uint8_t* here() const { return data_ + pos_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// How many data bytes follow a channel status byte.
int channelDataBytes(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Meta events whose length the synthesiser insists on; -1 for any length.
int metaLength(std::uint8_t type) {
    switch (type) {
    case 0x2F:
        return 0; // end of track
    case 0x51:
        return 3; // tempo
    case 0x54:
        return 5; // SMPTE offset
    case 0x58:
        return 4; // time signature
    case 0x59:
        return 2; // key signature
    default:
        return -1;
    }
}

bool metaEvent(Reader& track, bool* endOfTrack) {
    std::uint8_t type = 0;
    std::uint32_t length = 0;
    if (!track.byte(&type) || (type & 0x80) || !track.varLength(&length))
        return false;
    const int required = metaLength(type);
    if (required >= 0 && length != std::uint32_t(required))
        return false;
    if (type == 0x51 && length == 3) {
        const std::uint8_t* tempo = track.here();
        if (track.left() >= 3 && tempo[0] == 0 && tempo[1] == 0 && tempo[2] == 0)
            return false; // a tempo of 0 would stop the clock
    }
    *endOfTrack = type == 0x2F;
    return track.skip(length);
}

// Walks the events of one track; `lastTick` receives the tick of its last channel message or end
// of track. Those the player always keeps; most meta events it drops, so they do not make a tune
// last.
bool trackEvents(Reader track, std::uint32_t* lastTick) {
    std::uint32_t tick = 0;
    std::uint8_t running = 0; // the last channel status, 0 when none may run on
    while (!track.atEnd()) {
        std::uint32_t delta = 0;
        std::uint8_t status = 0;
        if (!track.varLength(&delta) || !track.byte(&status))
            return false;
        tick += delta;
        if (tick > MaxTicks)
            return false;
        int dataBytes = 0;
        if (status < 0x80) {
            if (!running)
                return false;
            dataBytes = channelDataBytes(running) - 1; // this byte was the first data byte
            *lastTick = tick;
        } else if (status < 0xF0) {
            running = status;
            dataBytes = channelDataBytes(status);
            *lastTick = tick;
        } else if (status == 0xF0) {
            running = 0;
            std::uint32_t length = 0;
            if (!track.varLength(&length) || !track.skip(length))
                return false;
        } else if (status == 0xFF) {
            running = 0;
            bool endOfTrack = false;
            if (!metaEvent(track, &endOfTrack))
                return false;
            if (endOfTrack) { // whatever follows in the chunk is skipped
                *lastTick = tick;
                return true;
            }
        } else {
            return false; // escapes, real-time and common messages the player cannot read
        }
        for (int i = 0; i < dataBytes; ++i) {
            std::uint8_t value = 0;
            if (!track.byte(&value) || value >= 0x80)
                return false;
        }
    }
    return true;
}
} // namespace

bool MidiFileCheck::isPlayable(const std::uint8_t* data, std::size_t size) {
    if (!data)
        return false;
    Reader file(data, size);
    std::uint32_t headerLength = 0, format = 0, tracks = 0, division = 0;
    if (!file.tag("MThd") || !file.bigEndian(4, &headerLength) || headerLength != 6 ||
        !file.bigEndian(2, &format) || !file.bigEndian(2, &tracks) || !file.bigEndian(2, &division))
        return false;
    // Time-code divisions (top bit set) are not played; a division of 0 stops the clock.
    if (format > 2 || tracks < 1 || tracks > std::uint32_t(MaxTracks) || division == 0 ||
        (division & 0x8000))
        return false;

    // The tracks follow the header one after another: the synthesiser's reader loses its way
    // in a chunk of any other kind.
    std::uint32_t lastTick = 0;
    for (std::uint32_t track = 0; track < tracks; ++track) {
        std::uint32_t length = 0;
        Reader chunk(nullptr, 0);
        std::uint32_t trackEnd = 0;
        if (!file.tag("MTrk") || !file.bigEndian(4, &length) || !file.sub(length, &chunk) ||
            !trackEvents(chunk, &trackEnd))
            return false;
        if (trackEnd > lastTick)
            lastTick = trackEnd;
    }
    // A tune that ends on its first tick would be started again at once, without end.
    return lastTick > 0;
}
