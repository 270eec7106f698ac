// A kitchen sound may ask for less than its full level, once or looped; the
// level it asks for is the one its source plays at.
#include "gameplay/kit/sound.h"

#include "framework/audio/audio_play_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

TEST(KitchenSound, PlaysAtTheVolumeItAsksFor) {
    engine::World world;
    auto& audio = world.CreateObject("audio").Add<framework::ZuvAudioPlayManager>();
    audio.canPlayEffectMusic = true;

    kit::SoundId once = kit::PlayOnce("audio|bbq_begin", 0.38f);
    kit::SoundId looped = kit::PlayLooped("audio|bbq_working", 0.38f);
    kit::SoundId full = kit::PlayLooped("audio|zheng_working");
    ASSERT_NE(audio.sourceOf(once), nullptr);
    ASSERT_NE(audio.sourceOf(looped), nullptr);
    EXPECT_FLOAT_EQ(audio.sourceOf(once)->volume, 0.38f);
    EXPECT_FLOAT_EQ(audio.sourceOf(looped)->volume, 0.38f);
    EXPECT_FLOAT_EQ(audio.sourceOf(full)->volume, 1);
}

}  // namespace
