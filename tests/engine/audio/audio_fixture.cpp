#include "engine/audio/audio_fixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace test {

std::string OutputName(const testing::TestParamInfo<Output>& info) {
    switch (info.param) {
        case Output::Mixer: return "Mixer";
        case Output::NoSoundCard: return "NoSoundCard";
        case Output::NoDevice: return "NoDevice";
    }
    return "?";
}

std::shared_ptr<const engine::AudioClip> Tone(double seconds) {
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

void AudioTest::SetUp() {
    switch (GetParam()) {
        case Output::Mixer:
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            device = std::make_unique<engine::AudioDevice>();
            ASSERT_TRUE(device->audible());
            break;
        case Output::NoSoundCard:
            setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
            device = std::make_unique<engine::AudioDevice>();
            ASSERT_FALSE(device->audible());
            break;
        case Output::NoDevice: break;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

engine::AudioSource& AudioTest::Source(std::shared_ptr<const engine::AudioClip> clip, bool loop) {
    auto& source = world.CreateObject("sound").Add<engine::AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    return source;
}

void AudioTest::Advance(double seconds) {
    for (; seconds > 1e-9; seconds -= 0.05) world.Step(std::min(seconds, 0.05));
}

float AudioTest::Listen(int milliseconds) {
    device->TakePeak();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return device->TakePeak();
}

}  // namespace test
