/*
 * Checks audio sources from two sides. The first suite runs against three outputs and expects the
 * same position and playing state from each; channel and decoded clip counts may differ, as they
 * stay zero without a mixer. The second runs on the dummy driver alone and measures peaks. There
 * Advance moves the sources' positions in world frames, while Listen spends wall time in which the
 * driver consumes sound. The last test makes its own device and captures the log.
 */
#include "engine/audio/audio_fixture.h"
#include "support/expect_errors.h"

namespace {

using test::AudioTest;
using test::Tone;

TEST_P(AudioTest, AOneShotPlaysThroughItsLengthThenFreesItsChannel) {
    auto& source = Source(Tone(0.5));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(ChannelsInUse(), mixing() ? 1 : 0);

    Advance(0.3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3, 1e-6);

    // 0.3 + 0.25 = 0.55 passes the end of the 0.5 clip, so the source stops by itself and its
    // position goes back to 0.
    Advance(0.25);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(ChannelsInUse(), 0);
}

TEST_P(AudioTest, ALoopWrapsAroundTheClipUntilStopped) {
    auto& source = Source(Tone(0.5), true);
    source.Play();
    // Two whole rounds of 0.5 fit into 1.2, which leaves a position of 0.2.
    Advance(1.2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2, 1e-6);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(ChannelsInUse(), 0);
}

TEST_P(AudioTest, TimeFollowsRealTimeWhateverTheTimeScaleOrTheGamesPause) {
    auto& source = Source(Tone(2), true);
    source.Play();
    // With the time scale at 0, scaled time stands still, so the 0.4 expected below can come only
    // from real time.
    world.clock().timeScale = 0;
    world.SendPause(true);
    Advance(0.4);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4, 1e-6);
}

TEST_P(AudioTest, PausingKeepsThePositionAndHoldsTheChannel) {
    auto& source = Source(Tone(1));
    source.Play();
    Advance(0.3);
    source.Pause();
    // Far longer than the clip's 1 second: if the position still ran while paused, this one-shot
    // would be over.
    Advance(5);
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3, 1e-6);
    EXPECT_EQ(ChannelsInUse(), mixing() ? 1 : 0);

    source.Resume();
    Advance(0.2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 1e-6);
}

TEST_P(AudioTest, SettingTheTimeSeeksOrCuesTheNextPlay) {
    auto& source = Source(Tone(1));
    source.SetTime(0.6);  // stopped: where the next Play starts
    EXPECT_NEAR(source.time(), 0.6, 1e-9);
    source.Play();
    Advance(0.1);
    EXPECT_NEAR(source.time(), 0.7, 1e-6);

    source.SetTime(0.2);
    Advance(0.1);
    EXPECT_NEAR(source.time(), 0.3, 1e-6);

    source.SetTime(5);  // past the end of a one-shot: it is over
    EXPECT_FALSE(source.isPlaying());
    source.Play();  // and a new Play starts from the top
    EXPECT_EQ(source.time(), 0);
}

TEST_P(AudioTest, TwoSourcesShareOneDecodedClipAndManyPlayAtOnce) {
    auto clip = Tone(0.5);
    auto& first = Source(clip);
    auto& second = Source(clip);
    first.Play();
    Advance(0.2);
    second.Play();
    EXPECT_EQ(ChannelsInUse(), mixing() ? 2 : 0);
    // Both sources hold the same clip pointer, so the mixer decodes it once. The device that
    // failed to open decodes nothing, and with no device there is nothing to ask.
    if (device) EXPECT_EQ(device->DecodedClips(), mixing() ? 1 : 0);
    Advance(0.1);
    EXPECT_NEAR(first.time(), 0.3, 1e-6);
    EXPECT_NEAR(second.time(), 0.1, 1e-6);
    first.Stop();
    EXPECT_TRUE(second.isPlaying());

    // More effects at once than the mixer starts with.
    std::vector<engine::AudioSource*> crowd;
    crowd.reserve(60);
    for (int i = 0; i < 60; ++i) crowd.push_back(&Source(clip));
    for (auto* source : crowd) source->Play();
    // The 60 new sources plus second, which has played 0.1 of its 0.5 seconds. The first was
    // stopped above and no longer counts.
    EXPECT_EQ(ChannelsInUse(), mixing() ? 61 : 0);
    if (device) EXPECT_EQ(device->DecodedClips(), mixing() ? 1 : 0);
    Advance(0.6);
    EXPECT_EQ(ChannelsInUse(), 0);
}

TEST_P(AudioTest, PlayOnStartAndDisablingStartAndStopTheSound) {
    auto& source = Source(Tone(1), true);
    source.playOnStart = true;
    EXPECT_FALSE(source.isPlaying());
    // Setting playOnStart does not start the sound at once; it takes a frame of the world, and one
    // step of 0.05 is enough.
    Advance(0.05);
    EXPECT_TRUE(source.isPlaying());
    source.object().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(ChannelsInUse(), 0);
}

TEST_P(AudioTest, FadesRunOnRealTimeAndAFadeOutStops) {
    auto& music = Source(Tone(3), true);
    music.music = true;
    world.clock().timeScale = 0;
    music.FadeIn(1);
    EXPECT_TRUE(music.isPlaying());
    Advance(1.5);
    music.FadeOut(1);
    // Halfway through the fade the source still counts as playing. The next 0.6 brings the total
    // to 1.1, past the fade's 1 second, and the source stops. The looping clip would never end by
    // itself.
    Advance(0.5);
    EXPECT_TRUE(music.isPlaying());
    Advance(0.6);
    EXPECT_FALSE(music.isPlaying());
}

TEST_P(AudioTest, ASecondMusicSourceTakesTheMusicChannel) {
    auto& first = Source(Tone(2), true);
    auto& second = Source(Tone(3), true);
    first.music = second.music = true;
    first.Play();
    Advance(0.5);
    second.Play();
    Advance(0.5);
    // Both keep their place; only the last started is heard.
    EXPECT_NEAR(first.time(), 1.0, 1e-6);
    // The first source has run 0.5 + 0.5 = 1.0, so losing the channel did not halt its position,
    // while the second counts from its own start.
    EXPECT_NEAR(second.time(), 0.5, 1e-6);
    second.Stop();
    first.Stop();
    EXPECT_EQ(ChannelsInUse(), 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest,
                         testing::Values(test::Output::Mixer, test::Output::NoSoundCard,
                                         test::Output::NoDevice),
                         test::OutputName);

// ---- What reaches the speakers, on the dummy driver ----

class MixerTest : public AudioTest {};

TEST_P(MixerTest, SoundIsHeardWhilePlayingAndNotWhenPausedMutedOrStopped) {
    auto& effect = Source(Tone(2), true);
    // A loop keeps the clip's end from causing silence, so a quiet window can come only from the
    // pause, the volume or the stop.
    effect.Play();
    Advance(0.02);
    EXPECT_GT(Listen(150), 0.2f);

    effect.Pause();
    Listen(60);  // what was already queued
    EXPECT_EQ(Listen(60), 0);
    effect.Resume();
    EXPECT_GT(Listen(150), 0.2f);

    device->SetEffectsVolume(0);
    // Volume changes get one world frame before the listening starts; Pause, Resume and Stop are
    // checked without one.
    Advance(0.02);
    Listen(60);
    EXPECT_EQ(Listen(60), 0);
    device->SetEffectsVolume(1);
    Advance(0.02);
    EXPECT_GT(Listen(150), 0.2f);

    effect.Stop();
    Listen(60);
    EXPECT_EQ(Listen(60), 0);
}

TEST_P(MixerTest, MusicIsHeardUnderItsOwnVolume) {
    auto& music = Source(Tone(2), true);
    music.music = true;
    music.Play();
    Advance(0.02);
    EXPECT_GT(Listen(150), 0.2f);
    device->SetEffectsVolume(0);  // not the music's volume
    Advance(0.02);
    EXPECT_GT(Listen(150), 0.2f);
    device->SetMusicVolume(0);
    Advance(0.02);
    Listen(60);
    EXPECT_EQ(Listen(60), 0);
}

TEST_P(MixerTest, AClipThatCannotBeDecodedIsReportedOnceAndStaysSilent) {
    auto broken = std::make_shared<engine::AudioClip>();
    broken->name = "audio/broken_bell";
    // The data opens with the Ogg page marker but ends after seven bytes, too short for even a
    // page header, so decoding has to fail.
    broken->ogg = {'O', 'g', 'g', 'S', 1, 2, 3};
    // The length is given by hand, as it cannot come from the data. The source still counts as
    // playing although no channel carries it.
    broken->seconds = 1;
    test::ExpectErrors errors;
    auto& a = Source(broken);
    auto& b = Source(broken);
    a.Play();
    b.Play();
    EXPECT_TRUE(a.isPlaying());
    // Two sources play the same broken clip but one message is expected. The assertion ends the
    // test here on another count, so that messages[0] below is not read from an empty list.
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("audio/broken_bell"), std::string::npos);
    EXPECT_EQ(ChannelsInUse(), 0);
}

// These tests use the device without a null check and expect audible peaks, so they run with the
// mixer only.
INSTANTIATE_TEST_SUITE_P(Dummy, MixerTest, testing::Values(test::Output::Mixer), test::OutputName);

TEST(AudioDevice, WithoutASoundCardTheGameRunsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::vector<std::string> said;
    engine::log::SinkScope sink([&](engine::log::Level level, std::string_view text) {
        said.emplace_back(std::string(level == engine::log::Level::Info ? "info: " : "other: ") +
                          std::string(text));
    });
    {
        // The inner block destroys the device before the checks below, so the single message also
        // covers its destruction, and Current must be null again.
        engine::AudioDevice device;
        EXPECT_FALSE(device.audible());
        EXPECT_EQ(engine::AudioDevice::Current(), &device);
        device.SetMusicVolume(0.5f);
        EXPECT_EQ(device.musicVolume(), 0.5f);
        EXPECT_EQ(device.TakePeak(), 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(said.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the message may go on after it.
    EXPECT_EQ(said[0].rfind("info: no sound device", 0), 0u) << said[0];
    EXPECT_EQ(engine::AudioDevice::Current(), nullptr);
}

}  // namespace
