/*
 * Checks when the audio components ask for a sound and which request they make. The components
 * call a static table of functions. The fixture fills that table with lambdas that write each
 * request as a line of text into calls, so a test sets up a component, runs frames or taps, and
 * compares the lines in order. Single tests replace an entry to see how a throwing or an empty
 * binding is handled.
 */
#include "framework/plugins/audio_components.h"

#include "engine/ui/button.h"
#include "support/ui_fixture.h"

namespace framework::plugins {
namespace {

using Table = ZuvPluginAudioPlayDelegate;

// Binds the table to a recorder of every request, and unbinds it afterwards.
class AudioComponents : public test::UiFixture {
protected:
    AudioComponents() {
        Table::PreLoadAudioClipFunc = [this](const std::string& n) { calls.push_back("preload " + n); };
        Table::StopAudioFuncByClip = [this](const ClipRef& c) { calls.push_back("stop clip " + c->name); };
        Table::StopAudioFuncByName = [this](const std::string& n) { calls.push_back("stop " + n); };
        Table::PlayAudioClipBackMusicFunc = [this](const ClipRef& c, ZuvAudioPlayManagerType t) {
            calls.push_back("music clip " + c->name + " " + std::string(engine::EnumName(t)));
        };
        Table::PlayAudioClipFunc = [this](const ClipRef& c, ZuvAudioPlayManagerType t, bool,
                                          const AudioFinished&) {
            calls.push_back("play clip " + c->name + " " + std::string(engine::EnumName(t)));
            return 1u;
        };
        Table::PlayAssetBackMusicFunc = [this](const std::string& n, ZuvAudioPlayManagerType t) {
            calls.push_back("music " + n + " " + std::string(engine::EnumName(t)));
        };
        Table::PlayAssetAudioFunc = [this](const std::string& n, ZuvAudioPlayManagerType t, bool,
                                           const AudioFinished&, float volume) {
            // The volume is cut to a whole number, so the trailing 1 in an expected line is the
            // volume.
            calls.push_back("play " + n + " " + std::string(engine::EnumName(t)) + " " +
                            std::to_string(int(volume)));
            return 2u;
        };
    }
    // The bound lambdas hold this fixture and write to calls, so they must go before that member
    // is destroyed. The base class is torn down only after this body.
    ~AudioComponents() override { Table::UnbindAll(); }

    AudioPlay& Player(std::string name) {
        engine::Object& o = world.CreateObject("speaker");
        // The object stays inactive until the name is set, so that the player already has its
        // sound when it is activated.
        o.SetActive(false);
        auto& player = o.Add<AudioPlay>();
        player.sound.audioAssetBundlePath = std::move(name);
        o.SetActive(true);
        return player;
    }
    static ClipRef Clip(std::string name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = std::move(name);
        return clip;
    }

    std::vector<std::string> calls;
};

TEST_F(AudioComponents, PlaysTheNamedSoundAfterTheDelayOfGameTime) {
    auto& player = Player("audio|ding");
    player.delayTime = 0;
    world.clock().timeScale = 0;
    Frame();  // preloaded; the countdown stays at 0 during a pause
    EXPECT_EQ(calls, std::vector<std::string>{"preload audio|ding"});
    world.clock().timeScale = 1;
    Frame();
    // A play request is preceded by a stop of the same sound. Even a delay of 0 needs one frame in
    // which game time moves.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"preload audio|ding", "stop audio|ding", "play audio|ding ONCE 1"}));
    Frame();
    EXPECT_EQ(calls.size(), 3u);  // handed over once
    player.isLoop = true;
    player.isBackMusic = true;
    // Arms the player again after its first sound was handed over. As looping background music it
    // now goes through the music function, which gets no volume.
    player.PlayAudio();
    Frame();
    EXPECT_EQ(calls.back(), "music audio|ding LOOP");
}

TEST_F(AudioComponents, AClipWinsOverTheNameAndAMalformedNameStaysArmed) {
    auto& bad = Player("no-bar");
    Frame();
    EXPECT_TRUE(calls.empty());
    // A name without the bar is neither preloaded nor played, and the player keeps waiting instead
    // of giving up.
    EXPECT_TRUE(bad.armed());

    auto& player = Player("audio|ding");
    player.PlayAudioClip(nullptr, 0);  // nothing
    // The named sound was set first and is still preloaded, but only the clip is stopped and
    // played.
    player.PlayAudioClip(Clip("bell"), 0);
    Frame();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"preload audio|ding", "stop clip bell", "play clip bell ONCE"}));
    calls.clear();
    player.StopAudioPlay();
    EXPECT_EQ(calls, std::vector<std::string>{"stop clip bell"});
}

TEST_F(AudioComponents, FailuresAndMissingBindingsAreSkipped) {
    // Replaces the fixture's recorder. The exception must not leave the frame, and the player must
    // not try again on each later frame.
    Table::PlayAudioClipFunc = [](const ClipRef&, ZuvAudioPlayManagerType, bool,
                                  const AudioFinished&) -> uint32_t {
        throw std::runtime_error("device lost");
    };
    auto& player = Player("");
    player.PlayAudioClip(Clip("bell"), 0);
    Frame();
    EXPECT_FALSE(player.armed());
    // An empty entry counts as handled as well, so the player is disarmed without a sound.
    Table::PlayAssetAudioFunc = nullptr;
    auto& unbound = Player("audio|x");
    Frame();
    EXPECT_FALSE(unbound.armed());

    auto& bank = Player("");
    bank.sound.bankName = "bank";
    Frame();
    EXPECT_TRUE(bank.armed());  // no event yet: tries again
    std::string heard;
    Table::PlayWwiseBankFunc = [&](std::unique_ptr<WwisePlayBankData> d) { heard = d->wwise_eventName; };
    // The player is still armed from the frame before, so filling in the event is enough and no
    // new play call is needed.
    bank.sound.str_wise_eventName = "boom";
    Frame();
    EXPECT_EQ(heard, "boom");
    EXPECT_FALSE(bank.armed());
}

TEST_F(AudioComponents, ClickPlaysUnlessTheButtonCannotBeUsed) {
    engine::Object& plain = Box("plain", {-200, 0}, {100, 100});
    plain.Add<ClickAudioPlay>().sound.audioClip = Clip("tap");
    engine::Object& locked = Box("locked", {200, 0}, {100, 100});
    // The plain box has no button at all and still clicks audibly. Only a button that is present
    // and not interactable silences the sound.
    locked.Add<engine::Button>().interactable = false;
    locked.Add<ClickAudioPlay>().sound.audioClip = Clip("no");
    Tap(plain);
    Tap(locked);
    EXPECT_EQ(calls, std::vector<std::string>{"play clip tap ONCE"});
}

}  // namespace
}  // namespace framework::plugins
