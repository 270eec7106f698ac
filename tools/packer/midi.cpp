/*
 * Measures a MIDI file's length in ticks and seconds, and can make a copy that plays on for
 * longer. ReadMidi walks the tracks' events for tempo changes and the last tick, without decoding
 * any notes. WithTail takes its result and adds a track that holds nothing but a late end, relying
 * on the header ReadMidi has checked and on the speed it found at the end.
 */
#include "midi.h"

#include "pack_error.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace packer {
namespace {

// A cursor over part of the bytes that throws instead of reading past its end. It keeps references
// to the bytes and to the name used in messages, so both must outlive it.
class Reader {
public:
    Reader(const std::vector<uint8_t>& bytes, size_t at, size_t end, const std::string& what)
        : bytes_(bytes), at_(at), end_(end), what_(what) {}
    bool AtEnd() const { return at_ >= end_; }
    uint8_t Byte() {
        if (at_ >= end_) throw PackError(what_ + ": the MIDI file is cut short");
        return bytes_[at_++];
    }
    uint32_t Fixed(int count) {
        uint32_t v = 0;
        for (int i = 0; i < count; ++i) v = (v << 8) | Byte();
        return v;
    }
    // Seven bits per byte, highest first, with the top bit set while more follow: 0x81 0x48 gives
    // 1 * 128 + 72 = 200. Four bytes are the most that MIDI allows.
    uint32_t Variable() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = Byte();
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        throw PackError(what_ + ": the MIDI file has a bad length");
    }
    void Skip(size_t count) {
        // Comparing with what is left, rather than adding to at_, cannot overflow on a huge count.
        if (end_ - at_ < count) throw PackError(what_ + ": the MIDI file is cut short");
        at_ += count;
    }
    size_t at() const { return at_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_, end_;
    const std::string& what_;
};

void PutFixed(std::vector<uint8_t>& out, uint32_t v, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

// Splits off the low seven bits first and writes the groups in reverse, so 200 becomes 0x81 0x48.
// Five groups are enough for 32 bits, and zero still gives one byte.
void PutVariable(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = v & 0x7f;
        v >>= 7;
    } while (v);
    while (n--) out.push_back(uint8_t(groups[n] | (n ? 0x80 : 0)));
}

}  // namespace

// The end is rounded to the nearest beat: at 480 ticks a beat, 1925 becomes 1920. A song that
// would round to nothing keeps its real end.
MidiSong ReadMidi(std::vector<uint8_t> bytes, const std::string& what) {
    Reader header(bytes, 0, bytes.size(), what);
    if (header.Fixed(4) != 0x4d546864 || header.Fixed(4) != 6) throw PackError(what + ": not a MIDI file");
    header.Fixed(2);  // format
    uint32_t tracks = header.Fixed(2);
    uint32_t division = header.Fixed(2);
    if (division == 0 || (division & 0x8000))
        throw PackError(what + ": MIDI time in frames is not supported");

    // MIDI's default of 120 beats a minute holds until a track sets another tempo. All tracks
    // share this map, since a tempo in one applies to the others.
    std::map<uint64_t, uint32_t> tempos{{0, 500000}};  // tick -> microseconds per quarter note
    uint64_t endTick = 0;
    size_t at = header.at();
    for (uint32_t t = 0; t < tracks; ++t) {
        Reader chunk(bytes, at, bytes.size(), what);
        uint32_t id = chunk.Fixed(4), length = chunk.Fixed(4);
        if (bytes.size() - chunk.at() < length) throw PackError(what + ": the MIDI file is cut short");
        // Moves on to the next chunk before the id is checked, so chunks of other kinds are
        // stepped over.
        at = chunk.at() + length;
        if (id != 0x4d54726b) continue;  // not a track chunk
        Reader track(bytes, chunk.at(), at, what);
        uint64_t tick = 0;
        uint8_t status = 0;
        while (!track.AtEnd()) {
            tick += track.Variable();
            uint8_t first = track.Byte();
            if (first == 0xff) {
                uint8_t type = track.Byte();
                uint32_t size = track.Variable();
                if (type == 0x51 && size == 3) {
                    tempos[tick] = track.Fixed(3);
                } else {
                    track.Skip(size);
                }
                if (type == 0x2f) break;
            } else if (first == 0xf0 || first == 0xf7) {
                track.Skip(track.Variable());
            } else {
                if (first & 0x80) {
                    status = first;
                } else if (!status) {
                    throw PackError(what + ": the MIDI file has data without a status");
                }
                int dataBytes = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
                // Without a new status byte the previous status still applies and `first` was
                // already data, so one byte fewer is left: a further note after 0x90 skips one,
                // not two.
                if (!(first & 0x80)) --dataBytes;
                track.Skip(size_t(dataBytes));
            }
        }
        endTick = std::max(endTick, tick);
    }

    // The tracks end a few ticks after the last beat; a loop ends on the beat.
    if (uint64_t beat = (endTick + division / 2) / division * division; beat > 0) endTick = beat;
    MidiSong song;
    song.endTick = endTick;
    uint64_t lastTick = 0;
    double perTick = 500000e-6 / division;
    for (auto& [tick, micros] : tempos) {
        if (tick >= endTick) break;
        // Adds the stretch before each change at the old speed. At 480 ticks a beat, 960 ticks at
        // 500000 and 960 at 250000 give 1 + 0.5 = 1.5 seconds.
        song.seconds += double(tick - lastTick) * perTick;
        lastTick = tick;
        perTick = micros * 1e-6 / division;
    }
    song.seconds += double(endTick - lastTick) * perTick;
    song.secondsPerTickAtEnd = perTick;
    // Moved only now, as the readers above refer to these bytes.
    song.bytes = std::move(bytes);
    return song;
}

std::vector<uint8_t> WithTail(const MidiSong& song, double extraSeconds, const std::string& what) {
    std::vector<uint8_t> out = song.bytes;
    if (out.size() < 14) throw PackError(what + ": not a MIDI file");
    uint32_t tracks = (uint32_t(out[10]) << 8) | out[11];
    // The count has two bytes, and one more track would wrap it to zero.
    if (tracks == 0xffff) throw PackError(what + ": the MIDI file has too many tracks");
    out[8] = 0;
    out[9] = 1;  // several tracks played together
    out[10] = uint8_t((tracks + 1) >> 8);
    out[11] = uint8_t(tracks + 1);
    // Rounded up so the tail is not cut short; at 480 ticks a beat and 500000 microseconds, 2
    // seconds take about 1920 ticks.
    auto extraTicks = uint64_t(std::ceil(extraSeconds / song.secondsPerTickAtEnd));
    std::vector<uint8_t> events;
    // The delay is capped at the largest value four bytes of seven bits can hold.
    PutVariable(events, uint32_t(std::min<uint64_t>(song.endTick + extraTicks, 0x0fffffff)));
    events.insert(events.end(), {0xff, 0x2f, 0x00});
    PutFixed(out, 0x4d54726b, 4);
    PutFixed(out, uint32_t(events.size()), 4);
    out.insert(out.end(), events.begin(), events.end());
    return out;
}

}  // namespace packer
