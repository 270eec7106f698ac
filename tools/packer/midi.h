#pragma once
// Reads a standard MIDI file enough to loop it: its length in seconds, and
// a copy that lasts longer so that the synthesiser renders the last notes'
// release instead of cutting them off.

#include <cstdint>
#include <string>
#include <vector>

namespace packer {

struct MidiSong {
    std::vector<uint8_t> bytes;
    double seconds = 0;  // until the last track ends
    uint64_t endTick = 0;
    double secondsPerTickAtEnd = 0;
};

// Throws PackError naming `what` when the file is not a MIDI file it can read.
MidiSong ReadMidi(std::vector<uint8_t> bytes, const std::string& what);

// The song with one more, empty track that ends `extraSeconds` after it.
std::vector<uint8_t> WithTail(const MidiSong& song, double extraSeconds, const std::string& what);

}  // namespace packer
