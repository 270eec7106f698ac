// A kitchen sound may ask for less than its full level, once or looped; the
// level it asks for is the one its source plays at.
#include "gameplay/kit/sound.h"

#include "framework/audio/audio_clip_loader.h"
#include "framework/audio/audio_play_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

// Clips that are still on their way: a source stands at its level meanwhile,
// and no clip that cannot be found is reported.
class ClipsOnTheirWay : public engine::Tracked, public framework::AudioClipLoader {
public:
    std::shared_ptr<framework::IRefCounter> LoadClip(std::string_view, std::string_view, Loaded) override {
        return nullptr;
    }
};

TEST(KitchenSound, PlaysAtTheVolumeItAsksFor) {
    engine::World world;
    auto loader = std::make_unique<ClipsOnTheirWay>();
    framework::Services::AddService<framework::AudioClipLoader>(*loader);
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
