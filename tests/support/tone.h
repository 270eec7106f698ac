#pragma once
// A stereo sine tone of `seconds`, made by sox and packed as the game packs
// clips. Tones are made once per length and shared.

#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace test {

inline std::shared_ptr<const engine::AudioClip> Tone(double seconds) {
    static std::map<double, std::shared_ptr<const engine::AudioClip>> made;
    auto& clip = made[seconds];
    if (clip) return clip;
    auto path = std::filesystem::temp_directory_path() / ("tone-" + std::to_string(getpid()) + ".ogg");
    std::string command = "sox -q -n -r 44100 -c 2 '" + path.string() + "' synth " + std::to_string(seconds) +
                          " sine 440 vol 0.5";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(path, std::ios::binary);
    auto tone = std::make_shared<engine::AudioClip>();
    tone->name = "tone_" + std::to_string(seconds);
    tone->ogg.assign(std::istreambuf_iterator<char>(in), {});
    tone->seconds = seconds;
    std::filesystem::remove(path);
    clip = tone;
    return clip;
}

}  // namespace test
