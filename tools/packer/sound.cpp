/*
 * Turns recipes and tunes into raw 32-bit float samples through external programs, mixes them in
 * memory and has sox encode the result. Both renderers finish in one shared encoder, which refuses
 * empty or too loud sound before it writes anything. Sums may pass full scale while mixing, since
 * floats do not clip; only the finished mix is judged. Intermediate files lie in scratch folders
 * that last as long as the function using them.
 */
#include "sound.h"

#include "midi.h"
#include "pack_error.h"
#include "run.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace packer {
namespace {

// sox applies these to the file named after them, so one list serves both the layers it writes and
// the mix it reads. Raw files carry no header, so ReadSamples relies on this exact format.
const std::vector<std::string> kRawFloat = {"-t", "raw", "-e", "floating-point",
                                            "-b", "32",  "-r", std::to_string(kSampleRate)};

std::vector<float> ReadSamples(const std::filesystem::path& path) {
    auto bytes = ReadFile(path);
    // A trailing part of a sample is dropped: 10 bytes give 2 samples.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

// Checks the level, then encodes interleaved float samples.
Sound Encode(const std::vector<float>& samples, int channels, const std::string& shown, const Tools& tools) {
    Sound sound;
    sound.channels = channels;
    // Interleaved samples count once per channel: 88200 in stereo are 44100 frames, one second.
    const size_t frames = samples.size() / size_t(channels);
    sound.seconds = double(frames) / kSampleRate;
    sound.peakDb = PeakDb(samples);
    if (samples.empty()) Fail(shown, "makes no sound");
    if (sound.peakDb > kLoudestPeakDb)
        Fail(shown, "peaks at {:.1f} dBFS, louder than {} dBFS: turn it down", sound.peakDb, kLoudestPeakDb);
    ScratchFolder scratch;
    WriteFile(scratch / "mix.raw", samples.data(), samples.size() * sizeof(float));
    std::vector<std::string> args{tools.sox};
    args.insert(args.end(), kRawFloat.begin(), kRawFloat.end());
    args.insert(args.end(), {"-c", std::to_string(channels), (scratch / "mix.raw").string(), "-C", "4",
                             (scratch / "out.ogg").string()});
    Run(args, shown);
    auto ogg = ReadFile(scratch / "out.ogg");
    sound.ogg.assign(ogg.begin(), ogg.end());
    return sound;
}

}  // namespace

double PeakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // Silence has no finite logarithm, so it gets a floor of -200; a peak of 0.5 gives about
    // -6.02.
    return peak > 0 ? 20 * std::log10(double(peak)) : -200;
}

Sound RenderEffect(const std::filesystem::path& path, const std::string& shown, const Tools& tools) {
    std::ifstream in(path);
    if (!in) Fail(shown, "cannot be read");
    ScratchFolder scratch;
    std::vector<float> mix;
    std::string line;
    int lineNumber = 0, layers = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        if (args.empty() || args[0].front() == '#') continue;
        std::string where = At(shown, lineNumber);
        double start = 0;
        if (args[0] == "at") {
            std::istringstream seconds(args.size() > 1 ? args[1] : "");
            // A bare 'at' reads an empty string and fails here, so the erase below has two words
            // to remove. The end-of-text test refuses leftovers such as the s in 0.5s.
            if (!(seconds >> start) || !seconds.eof() || start < 0)
                Fail(where, "'at' needs a number of seconds, not '{}'", args.size() > 1 ? args[1] : "");
            args.erase(args.begin(), args.begin() + 2);
        }
        if (args.empty() || args[0] != "synth")
            Fail(where, "a layer starts with synth (after an optional 'at')");
        auto layerFile = (scratch / ("layer" + std::to_string(layers++) + ".raw")).string();
        std::vector<std::string> command{tools.sox, "-n"};
        command.insert(command.end(), kRawFloat.begin(), kRawFloat.end());
        command.insert(command.end(), {"-c", "1", layerFile});
        command.insert(command.end(), args.begin(), args.end());
        Run(command, where);
        auto layer = ReadSamples(layerFile);
        auto offset = size_t(std::llround(start * kSampleRate));
        // A layer starting at 0.5 s has offset 22050; with 44100 samples of its own, the mix grows
        // to at least 66150, any gap filled with silence.
        if (mix.size() < offset + layer.size()) mix.resize(offset + layer.size(), 0.0f);
        for (size_t i = 0; i < layer.size(); ++i) mix[offset + i] += layer[i];
    }
    if (layers == 0) Fail(shown, "has no layer");
    return Encode(mix, 1, shown, tools);
}

Sound RenderTune(const std::filesystem::path& path, const std::string& shown, const Tools& tools) {
    if (tools.soundfont.empty()) Fail(shown, "tunes need a General MIDI sound bank (--soundfont)");
    ScratchFolder scratch;
    auto midiFile = scratch / "tune.mid";
    Run({tools.abc2midi, path.string(), "-o", midiFile.string()}, shown);
    // Run judges only the exit status, so a run that ends well without a file is caught here.
    if (!std::filesystem::exists(midiFile)) Fail(shown, "abc2midi made no tune of it");
    auto midiBytes = ReadFile(midiFile);
    MidiSong song = ReadMidi({midiBytes.begin(), midiBytes.end()}, shown);
    if (song.seconds <= 0) Fail(shown, "the tune has no length");
    constexpr double kRelease = 3;
    auto longer = WithTail(song, kRelease, shown);
    WriteFile(scratch / "long.mid", longer.data(), longer.size());

    auto rendered = scratch / "tune.raw";
    Run({tools.fluidsynth, "-n", "-i", "-q", "-T", "raw", "-O", "float", "-r", std::to_string(kSampleRate),
         "-F", rendered.string(), tools.soundfont, (scratch / "long.mid").string()},
        shown);
    std::vector<float> samples = ReadSamples(rendered);
    constexpr int kChannels = 2;
    // One pass of the tune; the rest is the release, which wraps round onto the start.
    size_t frames = size_t(std::llround(song.seconds * kSampleRate));
    std::vector<float> loop(frames * kChannels, 0.0f);
    // A 2 s tune has 176400 floats, so sample 176400 is added to the first. The size is a multiple
    // of the channel count, which keeps left on left and right on right.
    for (size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    return Encode(loop, kChannels, shown, tools);
}

}  // namespace packer
