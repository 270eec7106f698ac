/*
 * Picks the SDL driver through the environment before the device is made, so each test gets a
 * working mixer, a device that failed to open or none, then offers helpers to add sources, step
 * the world and measure sound.
 */
#include "engine/audio/audio_fixture.h"

#include <chrono>
#include <cstdlib>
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
    // Frames last at most 0.05, so 0.12 runs as 0.05, 0.05 and 0.02. The 1e-9 cutoff keeps
    // rounding residue from adding a frame.
    for (; seconds > 1e-9; seconds -= 0.05) world.Step(std::min(seconds, 0.05));
}

float AudioTest::Listen(int milliseconds) {
    // Drops the peak gathered before the wait.
    device->TakePeak();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return device->TakePeak();
}

}  // namespace test
