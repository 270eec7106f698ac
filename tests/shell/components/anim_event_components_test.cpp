/*
 * Tests the components that turn animation progress into something seen or heard: named events for
 * listeners, effect copies, sounds and a blended pose. AnimEventReciver is called directly in some
 * tests, and in others by events that sit in a skeleton's clip and fire while an Animator plays a
 * state. The world is stepped by hand with a frame length of the test's choosing, so the ten
 * seconds of an effect pass without waiting. Smaller tests cover curve evaluation, attach slots
 * and the world marker.
 */
#include "shell/components/anim_event_components.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/plugins/audio_components.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace shell;

class AnimEventsTest : public testing::Test {
protected:
    void Frame(double seconds = 1.0 / 60) { world.Step(seconds); }
    engine::World world;
};

TEST_F(AnimEventsTest, NamedEventsReachListenersWithTheirSenderAndNothingWithoutListeners) {
    engine::Object& hero = world.CreateObject("hero");
    auto& receiver = hero.Add<AnimEventReciver>();
    receiver.OnAttack();  // nobody listens: nothing happens

    std::vector<AnimEvtParam> heard;
    auto listening = receiver.AnimEventHandler.Connect([&](const AnimEvtParam& e) { heard.push_back(e); });
    receiver.OnHurt();
    receiver.OnAnimationPlay("jump");
    ASSERT_EQ(heard.size(), 2u);
    // OnHurt sends a short name of its own, while OnAnimationPlay sends its method name and
    // carries the text it was given as a parameter.
    EXPECT_EQ(heard[0].EventName, "hurt");
    EXPECT_EQ(heard[0].Sender.get(), &hero);
    EXPECT_TRUE(heard[0].Parameters.empty());
    EXPECT_EQ(heard[1].EventName, "OnAnimationPlay");
    ASSERT_EQ(heard[1].Parameters.size(), 1u);
    // any_cast needs the exact type, so the text has to be stored as a std::string; a const char*
    // would make it throw.
    EXPECT_EQ(std::any_cast<std::string>(heard[1].Parameters[0]), "jump");
}

TEST_F(AnimEventsTest, AnEffectIsCopiedAtTheReceiverHungUnderItForZeroAndGoesAfterTenSeconds) {
    engine::Object& hero = world.CreateObject("hero");
    hero.transform().SetPosition({40, 20, 0});
    hero.transform().SetLocalScale(2);
    auto& receiver = hero.Add<AnimEventReciver>();
    auto spark = engine::Template::FromJson("spark", engine::Json{{"name", "spark"}});

    // The last value picks the parent: 0 hangs the copy under the receiver, 1 leaves it without
    // one but still at the receiver's position, (40, 20, 0).
    engine::Ref<engine::Object> under(receiver.PlayEffect({spark, "", 0}));
    engine::Ref<engine::Object> loose(receiver.PlayEffect({spark, "", 1}));
    ASSERT_TRUE(under && loose);
    EXPECT_EQ(under->parent(), &hero);
    EXPECT_EQ(under->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->transform().position(), glm::vec3(40, 20, 0));
    receiver.IsPlayEffect = false;
    EXPECT_EQ(receiver.PlayEffect({spark, "", 0}), nullptr);
    EXPECT_EQ(receiver.PlayEffect({nullptr, "", 0}), nullptr);

    // 28 thirds of a second are 9.33 s and three more make 10.33 s, so the two checks lie on
    // either side of the ten seconds.
    for (int i = 0; i < 28; ++i) Frame(1.0 / 3);  // 9.3 s
    EXPECT_TRUE(loose);
    for (int i = 0; i < 3; ++i) Frame(1.0 / 3);
    EXPECT_FALSE(under);
    EXPECT_FALSE(loose);
}

TEST_F(AnimEventsTest, APoseBlendFollowsItsCurveInTheListedStatesAndRestsOnceWhenLeft) {
    engine::Object& hero = world.CreateObject("hero");
    auto& animator = hero.Add<engine::Animator>();
    engine::AnimatorState leap, idle;
    leap.name = "leap";
    idle.name = "idle";
    animator.states = {leap, idle};
    animator.defaultState = "idle";
    auto& blend = hero.Add<AnimatorAdjustBehaviour>();
    // Flat at 1, so the blend has its full weight at whatever time the frame lands, and the pose
    // is that of RefPos and RefEulerAngles.
    blend.AnimCur = {{0, 1}, {1, 1}};
    blend.AdjustPos = {0, 0, 0};
    blend.RefPos = {100, 50, 0};
    blend.RefEulerAngles = {0, 0, 90};
    blend.AdjustStateNames = {"leap"};

    animator.Play("leap");
    Frame();
    EXPECT_TRUE(blend.adjusting());
    EXPECT_NEAR(hero.transform().position().x, 100, 0.01);
    EXPECT_NEAR(hero.transform().position().y, 50, 0.01);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(hero.transform().rotation()).z), 90, 0.1);

    animator.Play("idle");
    Frame();
    EXPECT_FALSE(blend.adjusting());
    EXPECT_NEAR(hero.transform().position().x, 0, 0.01);
    // Moved by hand after the reset: a blend that went on writing AdjustPos would pull x back to
    // 0.
    hero.transform().SetPosition({5, 5, 0});
    Frame();
    EXPECT_NEAR(hero.transform().position().x, 5, 0.01);  // reset only once
}

TEST_F(AnimEventsTest, CurvesAreStraightBetweenKeysAndFlatBeyond) {
    std::vector<CurveKey> curve = {{0, 0}, {0.5f, 1}, {1, 0}};
    // Before the first key its value holds, and after the last key the last one's. Halfway up from
    // 0 to 1 gives 0.5, as does halfway down again, and a curve without keys gives 0.
    EXPECT_FLOAT_EQ(Evaluate(curve, -1), 0);
    EXPECT_FLOAT_EQ(Evaluate(curve, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(curve, 0.75f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(curve, 2), 0);
    EXPECT_FLOAT_EQ(Evaluate({}, 0.5f), 0);
}

TEST_F(AnimEventsTest, AttachSlotsAndTheWorldMarker) {
    engine::Object& hero = world.CreateObject("hero");
    auto& slots = hero.Add<SkelAttachSlot>();
    slots.Head.Reset(&world.CreateObject("head", &hero));
    slots.Body.Reset(&world.CreateObject("body", &hero));
    EXPECT_EQ(slots.GetAttachSlot("Head"), slots.Head.get());
    // Hand isn't filled in on this hero, so the body is returned instead of null.
    EXPECT_EQ(slots.GetAttachSlot("Hand"), slots.Body.get());

    auto& marker = world.CreateObject("world").Add<BattleWorldObject>();
    EXPECT_EQ(BattleWorldObject::Instance(), &marker);
    world.DestroyNow(marker.object());
    EXPECT_EQ(BattleWorldObject::Instance(), nullptr);
}

TEST_F(AnimEventsTest, ARegisteredClipEventCallsTheReceiverOnceHoweverOftenItIsRegistered) {
    engine::Object& hero = world.CreateObject("hero");
    auto& skeleton = hero.Add<engine::Skeleton>();
    skeleton.SetRig(
        engine::Rig::FromJson("hero", engine::Json::parse(R"({"bones": [{"name": "root"}]})")),
        engine::ClipSet::FromJson("moves", engine::Json::parse(R"({"clips": {"jump": {"length": 1},
                        "jump_high": {"length": 1}}})")));
    auto& animator = hero.Add<engine::Animator>();
    engine::AnimatorState jump;
    jump.name = "leap";
    jump.clip = "jump";
    jump.loop = false;
    animator.states = {jump};
    animator.defaultState = "leap";
    auto& receiver = hero.Add<AnimEventReciver>();
    std::vector<std::string> heard;
    auto listening =
        receiver.AnimEventHandler.Connect([&](const AnimEvtParam& e) { heard.push_back(e.EventName); });

    // Events are registered by clip name and not by state name: the state is called leap and plays
    // jump.
    receiver.RegistAnimationEvent("jump", "OnAttack");
    receiver.RegistAnimationEvent("jump", "OnAttack");
    receiver.RegistAnimationEvent("jump_high", "OnHurt");  // no state plays that clip
    // The same clip and event name given twice leave one entry; a second entry would report the
    // attack twice in one play.
    EXPECT_EQ(skeleton.FindClip("jump")->events.size(), 1u);
    EXPECT_TRUE(skeleton.FindClip("jump_high")->events.empty());

    animator.Play("leap");
    // Three frames are 0.05 s of a clip one second long, so the event has to sit near its start.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"attack"});
}

// Serves one sound clip by its name.
class OneClip : public engine::AssetResolver {
public:
    std::shared_ptr<const engine::Asset> Find(std::string_view kind, std::string_view name,
                                              std::string_view) override {
        return kind == engine::AudioClip::kKind && name == "audio|step" ? clip : nullptr;
    }
    std::shared_ptr<engine::AudioClip> clip = std::make_shared<engine::AudioClip>();
};

TEST_F(AnimEventsTest, SoundEventsPlayTheirClipOutsideARandomState) {
    using Table = framework::plugins::ZuvPluginAudioPlayDelegate;
    OneClip assets;
    world.SetAssets(&assets);
    std::vector<const engine::AudioClip*> played;
    std::vector<std::string> banks;
    Table::PlayAudioClipFunc = [&](const framework::plugins::ClipRef& clip, auto, bool,
                                   const auto&) -> uint32_t {
        played.push_back(clip.get());
        return 1;
    };
    Table::PlayWwiseBankFunc = [&](std::unique_ptr<framework::plugins::WwisePlayBankData> bank) {
        banks.push_back(bank->wwise_bankName + "/" + bank->wwise_eventName);
    };

    engine::Object& hero = world.CreateObject("hero");
    auto& skeleton = hero.Add<engine::Skeleton>();
    // The three events cover an audio object, a text split at the bar into bank and event name,
    // and a text without a bar, which plays nothing.
    skeleton.SetRig(engine::Rig::FromJson("hero", engine::Json::parse(R"({"bones": [{"name": "root"}]})")),
                    engine::ClipSet::FromJson("moves", engine::Json::parse(R"({"clips": {
                        "walk": {"length": 1, "events": [[0.1, {"name": "PlaySound", "object": "audio|step"}],
                                                         [0.2, {"name": "PlaySound", "text": "steps|left"}],
                                                         [0.3, {"name": "PlaySound", "text": "no bank"}]]}}})")));
    auto& animator = hero.Add<engine::Animator>();
    engine::AnimatorState walk;
    walk.name = "walk";
    walk.clip = "walk";
    walk.loop = false;
    engine::AnimatorState random = walk;
    // A copy of walk with the same clip and events, so the state's name alone can account for the
    // silence.
    random.name = "random";
    animator.states = {walk, random};
    animator.defaultState = "walk";
    hero.Add<AnimEventReciver>();

    animator.Play("walk");
    // 30 frames are half a second, which is past the last event at 0.3 s.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(played, std::vector<const engine::AudioClip*>{assets.clip.get()});
    EXPECT_EQ(banks, std::vector<std::string>{"steps/left"});
    EXPECT_TRUE(hero.Get<framework::plugins::AudioPlay>());

    animator.Play("random");
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(banks.size(), 1u);
    // The functions capture locals of this test by reference and the table outlives them, so they
    // are unbound before the test ends. The world outlives assets in the same way, so it has to
    // let go of the resolver too.
    Table::UnbindAll();
    world.SetAssets(nullptr);
}

}  // namespace
