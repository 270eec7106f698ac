#pragma once
// Sound effects and tunes rendered to Ogg Vorbis.
//
// A sound effect (.sfx) is a recipe of layers, one per line, each the sox
// synthesis arguments of one sound; "at SECONDS" before them starts the layer
// later. Layers are mixed by adding them. A tune (.abc) is rendered through
// abc2midi and FluidSynth and made to loop: what sounds past its end (the
// release of its last notes) is laid over its start, so the loop has no
// click. Anything louder than -3 dBFS at its peak is refused.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct Tools {
    std::string sox = "sox";
    std::string abc2midi = "abc2midi";
    std::string fluidsynth = "fluidsynth";
    std::string soundfont;          // General MIDI bank for tunes
    std::string opencc = "opencc";  // converts the story to traditional Chinese
};

struct Sound {
    std::vector<uint8_t> ogg;
    double seconds = 0;
    int channels = 1;
    double peakDb = 0;
};

inline constexpr int kSampleRate = 44100;
inline constexpr double kLoudestPeakDb = -3;

// Each throws PackError naming the file (and the line of a faulty layer).
Sound RenderEffect(const std::filesystem::path& path, const std::string& shown, const Tools& tools);
Sound RenderTune(const std::filesystem::path& path, const std::string& shown, const Tools& tools);

// Peak of interleaved samples in dB below full scale.
double PeakDb(const std::vector<float>& samples);

}  // namespace packer
