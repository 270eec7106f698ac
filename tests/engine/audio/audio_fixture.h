#pragma once
// Audio tests run three ways: on a real mixer with SDL's dummy driver (which
// consumes sound in real time), with a device that fails to open, and with
// no device made at all. Sources must behave the same in all three.

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "support/tone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

enum class Output { Mixer, NoSoundCard, NoDevice };
std::string OutputName(const testing::TestParamInfo<Output>& info);

class AudioTest : public testing::TestWithParam<Output> {
protected:
    void SetUp() override;

    bool mixing() const { return GetParam() == Output::Mixer; }
    engine::AudioSource& Source(std::shared_ptr<const engine::AudioClip> clip, bool loop = false);
    // Runs frames of the world adding up to `seconds` of real time.
    void Advance(double seconds);
    int ChannelsInUse() const { return device ? device->ChannelsInUse() : 0; }
    // The loudest sample heard over `milliseconds` of wall time.
    float Listen(int milliseconds);

    engine::World world;
    std::unique_ptr<engine::AudioDevice> device;
};

}  // namespace test
