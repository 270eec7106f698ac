#include "framework/audio/audio_play_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"
#include "support/assert_value.h"
#include "support/expect_errors.h"
#include "support/tone.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace framework;
using Type = ZuvAudioPlayManagerType;

// A load's counted handle; it notes its disposal.
struct Handle : IRefCounter {
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

// Clips by name, delivered when the test says so, as the asset service
// delivers them after the call that asked.
class FakeLoader : public engine::Tracked, public AudioClipLoader {
public:
    std::shared_ptr<IRefCounter> LoadClip(std::string_view bundlePath, std::string_view assetName,
                                          Loaded loaded) override {
        EXPECT_EQ(bundlePath, "audio");
        auto handle = std::make_shared<Handle>();
        handles[std::string(assetName)] = handle;
        pending.push_back({std::string(assetName), std::move(loaded)});
        return handle;
    }
    void Deliver() {
        for (auto& [name, loaded] : std::exchange(pending, {})) {
            auto it = clips.find(name);
            loaded(it == clips.end() ? nullptr : it->second);
        }
    }
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> clips;
    std::map<std::string, std::shared_ptr<Handle>> handles;
    std::vector<std::pair<std::string, Loaded>> pending;
};

std::shared_ptr<const engine::AudioClip> Named(std::string name, double seconds) {
    auto clip = std::make_shared<engine::AudioClip>(*test::Tone(seconds));
    clip->name = std::move(name);
    return clip;
}

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<engine::AudioDevice>();
        Services::AddService<AudioClipLoader>(*loader);
        loader->clips = {{"click", Named("click", 0.2)},
                         {"engine_hum", Named("engine_hum", 1)},
                         {"bgm_main", Named("bgm_main", 3)},
                         {"bgm_game", Named("bgm_game", 3)},
                         {"bgm_game_n", Named("bgm_game_n", 3)}};
        audio.canPlayEffectMusic = true;
        audio.canPlayBackMusic = true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.05);
    }
    // Delivers what was asked for during the next frame.
    void Arrive() {
        loader->Deliver();
        Frames(1);
    }
    std::unique_ptr<engine::AudioDevice> device;
    std::unique_ptr<FakeLoader> loader = std::make_unique<FakeLoader>();
    engine::World world;
    ZuvAudioPlayManager& audio = world.CreateObject("audio").Add<ZuvAudioPlayManager>();
};

TEST_F(AudioManagerTest, PlayIdsCountFromOneAndAreNotSpentWhileEffectsAreOff) {
    EXPECT_EQ(ZuvAudioPlayManager::instance(), &audio);
    EXPECT_EQ(audio.Play("audio|click"), 1u);
    EXPECT_EQ(audio.Play("audio|click"), 2u);
    audio.canPlayEffectMusic = false;
    EXPECT_EQ(audio.Play("audio|click"), 0u);
    EXPECT_EQ(audio.Play(test::Tone(0.2)), 0u);
    EXPECT_EQ(audio.itemCount(), 2u);
    audio.canPlayEffectMusic = true;
    EXPECT_EQ(audio.Play("audio|click"), 3u);
}

TEST_F(AudioManagerTest, AOneShotEndsWithItsClipAndHandsItsSourceToTheCallback) {
    engine::AudioSource* finishedWith = nullptr;
    auto id = audio.Play(
        "audio|click", Type::ONCE, false, [&](engine::AudioSource& s) { finishedWith = &s; }, 0.5f);
    engine::AudioSource* source = audio.sourceOf(id);
    Frames(2);
    EXPECT_FALSE(source->isPlaying());  // still loading: it stays
    EXPECT_EQ(audio.itemCount(), 1u);
    Arrive();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume, 0.5f);
    Frames(5);
    EXPECT_EQ(finishedWith, source);
    EXPECT_EQ(audio.itemCount(), 0u);
}

TEST_F(AudioManagerTest, AStoppedLoopGoesNextFrameWithoutItsCallbackAndItsSourceSoonAfter) {
    bool called = false;
    auto id = audio.Play("audio|engine_hum", Type::LOOP, false, [&](engine::AudioSource&) { called = true; });
    Arrive();
    engine::Ref<engine::AudioSource> source = audio.sourceOf(id);
    Frames(40);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);

    audio.Stop(id);
    Frames(1);
    EXPECT_EQ(audio.itemCount(), 0u);
    EXPECT_TRUE(source);          // it may still be heard for a moment
    world.clock().timeScale = 0;  // the tail is real time: a paused game still frees it
    Frames(5);
    EXPECT_FALSE(source);
    EXPECT_FALSE(called);
}

TEST_F(AudioManagerTest, AOneShotWithoutAClipIsRemovedAndReported) {
    struct Case {
        const char* sound;
        bool hasLoader;
        const char* said;
    };
    for (Case c :
         {Case{"audio|no_such_clip", true, "could not be loaded"}, Case{"audio_click", true, "bundle|asset"},
          Case{"audio|click|twice", true, "bundle|asset"}, Case{"audio|click", false, "no asset service"}}) {
        SCOPED_TRACE(c.sound);
        if (!c.hasLoader) loader.reset();
        test::ExpectErrors errors;
        bool finished = false;
        auto looped = audio.Play(c.sound, Type::LOOP);
        audio.Play(c.sound, Type::ONCE, false, [&](engine::AudioSource&) { finished = true; });
        if (loader) loader->Deliver();
        Frames(1);
        EXPECT_TRUE(finished);
        EXPECT_EQ(audio.itemCount(), 1u);  // the loop waits to be stopped by its id
        audio.Stop(looped);
        Frames(1);
        EXPECT_EQ(audio.itemCount(), 0u);
        ASSERT_FALSE(errors.messages.empty());
        EXPECT_NE(errors.messages[0].find(c.said), std::string::npos) << errors.messages[0];
    }
}

TEST_F(AudioManagerTest, SplitPathWantsExactlyOneBar) {
    auto split = ZuvAudioPlayManager::SplitPath("audio|bgm_main");
    ASSERT_HAS_VALUE(split);
    EXPECT_EQ(split->bundlePath, "audio");
    EXPECT_EQ(split->assetName, "bgm_main");
    EXPECT_TRUE(ZuvAudioPlayManager::SplitPath("|"));
    for (const char* bad : {"", "audio", "a|b|c"}) EXPECT_FALSE(ZuvAudioPlayManager::SplitPath(bad)) << bad;
}

TEST_F(AudioManagerTest, ANewTrackFadesTheOldOneUntilItArrivesOnTheSameSource) {
    audio.PlayBackMusic("audio|bgm_main");
    Arrive();
    ASSERT_EQ(audio.itemCount(), 1u);
    engine::AudioSource* music = audio.sourceOf(1);
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip->name, "bgm_main");
    EXPECT_EQ(loader->handles["bgm_main"]->RefCount(), 1);

    audio.PlayBackMusic("audio|bgm_main");  // the same track goes on
    EXPECT_TRUE(loader->pending.empty());

    audio.PlayBackMusic("audio|bgm_game");
    Frames(20);  // one second of the two-second fade
    EXPECT_EQ(music->clip->name, "bgm_main");
    EXPECT_NEAR(music->volume, 0.5, 0.06);
    Arrive();
    EXPECT_EQ(audio.sourceOf(1), music);
    EXPECT_EQ(music->clip->name, "bgm_game");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume, 1);
    EXPECT_EQ(loader->handles["bgm_game"]->RefCount(), 1);
    EXPECT_EQ(loader->handles["bgm_main"]->disposed, 1);

    // A name that merely contains the playing track's is another track.
    audio.PlayBackMusic("audio|bgm_game_n");
    Arrive();
    EXPECT_EQ(music->clip->name, "bgm_game_n");
    EXPECT_EQ(audio.backMusic()->name, "bgm_game_n");
}

TEST_F(AudioManagerTest, MusicSwitchedOffRemembersTheTrackToPlayWhenSwitchedOn) {
    audio.canPlayBackMusic = false;
    audio.PlayBackMusic("audio|bgm_main");
    EXPECT_EQ(audio.backMusicName(), "audio|bgm_main");
    EXPECT_EQ(audio.itemCount(), 0u);
    audio.canPlayBackMusic = true;
    audio.PlayBackMusic(audio.backMusicName());
    Arrive();
    ASSERT_NE(audio.sourceOf(1), nullptr);
    EXPECT_TRUE(audio.sourceOf(1)->isPlaying());

    audio.PauseBackMusic();
    EXPECT_TRUE(audio.sourceOf(1)->isPaused());
    audio.canPlayBackMusic = false;
    audio.ResumeBackMusic();
    EXPECT_TRUE(audio.sourceOf(1)->isPaused());
    audio.StopBackMusic();
    EXPECT_EQ(audio.backMusic(), nullptr);
    EXPECT_EQ(audio.itemCount(), 1u);  // kept for the next track
}

TEST_F(AudioManagerTest, PausingEffectsEndsOneShotsKeepsLoopsAndLeavesTheMusic) {
    audio.PlayBackMusic("audio|bgm_main");
    auto loop = audio.Play("audio|engine_hum", Type::LOOP);
    int shotsEnded = 0;
    audio.Play("audio|click", Type::ONCE, false, [&](engine::AudioSource&) { ++shotsEnded; });
    Arrive();
    audio.PauseAllEffect();
    Frames(1);
    EXPECT_EQ(shotsEnded, 1);
    EXPECT_TRUE(audio.sourceOf(loop)->isPaused());
    EXPECT_TRUE(audio.sourceOf(1)->isPlaying());
    audio.ResumeAllEffect();
    EXPECT_TRUE(audio.sourceOf(loop)->isPlaying());

    audio.StopAllAudio(false);
    Frames(1);
    EXPECT_EQ(audio.itemCount(), 1u);
    audio.StopAllAudio(true);
    Frames(1);
    EXPECT_EQ(audio.itemCount(), 0u);
    EXPECT_EQ(audio.backMusic(), nullptr);
}

TEST_F(AudioManagerTest, StopsByClipAndByName) {
    auto clip = Named("direct", 1);
    auto byClip = audio.Play(clip, Type::LOOP);
    EXPECT_TRUE(audio.sourceOf(byClip)->isPlaying());
    audio.Play("audio|engine_hum", Type::LOOP);
    audio.Play("audio|engine_hum", Type::LOOP);
    audio.Stop(clip);
    audio.Stop(std::string_view("audio|engine_hum"));
    Frames(1);
    EXPECT_EQ(audio.itemCount(), 0u);
}

}  // namespace
