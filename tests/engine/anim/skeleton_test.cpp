#include "engine/anim/skeleton.h"
#include "engine/anim/animator.h"
#include "engine/anim/character_model.h"
#include "engine/scene/hierarchy_events.h"
#include "engine/scene/world.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/trigonometric.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using namespace engine;

const char* kRig = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "at": [0, 40]},
            {"name": "head", "parent": "body", "at": [0, 60]}, {"name": "eye", "parent": "head", "at": [10, 0]}],
  "slots": [{"name": "body", "bone": "body", "picture": "girl/body"},
            {"name": "eye", "bone": "eye", "picture": "open",
             "pictures": {"open": "girl/eye_open", "closed": "girl/eye_closed"}},
            {"name": "arm", "bone": "body", "picture": "girl/arm"}],
  "skins": {"angry": {"body": "girl/body_angry", "eye": {"open": "girl/eye_angry"}}}
})";

const char* kClips = R"({
  "clips": {
    "nod": {"length": 1, "bones": {"head": {"rotate": [[0, 0], [0.5, 20], [1, 0]]}},
            "events": [[0.5, "down"]]},
    "step": {"length": 1, "bones": {"body": {"translate": [[0, [0, 0]], [1, [10, 0]]]},
                                    "head": {"rotate": [[0, 5], [1, 5]]}}},
    "wink": {"length": 0.4, "slots": {"eye": {"picture": [[0, "closed"], [0.2, "open"]]}},
             "order": [[0, ["body"]]]},
    "talk": {"length": 1, "loop": true, "bones": {"head": {"rotate": [[0, 0], [1, 10, [0.5, 0, 0.5, 1]]]}}}
  },
  "aliases": [{"pattern": "talk_*", "clip": "talk"}]
})";

class SkeletonTest : public ::testing::Test {
protected:
    SkeletonTest() {
        auto& skeleton = object.Add<Skeleton>();
        skeleton.SetRig(Rig::FromJson("girl", Json::parse(kRig)),
                        ClipSet::FromJson("people", Json::parse(kClips)));
    }
    Skeleton& skeleton() { return *object.Get<Skeleton>(); }
    float HeadAngle() { return skeleton().pose().bones[2].rotation; }
    void Run(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }

    World world;
    Object& object = world.CreateObject("girl");
};

TEST_F(SkeletonTest, BuildsBonesAndSlotsAndPosesAtAGivenTime) {
    EXPECT_TRUE(skeleton().ready());
    Object* head = skeleton().Bone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Path(), "girl/bones/root/body/head");
    EXPECT_FLOAT_EQ(skeleton().Slot("eye")->transform().localPosition().y, 100);
    EXPECT_EQ(skeleton().SlotPicture("eye"), "girl/eye_open");

    std::vector<std::string> events;
    auto connection = skeleton().events.Connect([&](const SkeletonEvent& e) { events.push_back(e.name); });
    skeleton().Play("nod");
    Run(3);  // 0.3 s
    EXPECT_NEAR(HeadAngle(), 12, 1e-3);
    EXPECT_NEAR(skeleton().Bone("head")->transform().localEulerAngles().z, 12, 1e-2);
    EXPECT_TRUE(events.empty());
    Run(5);
    EXPECT_EQ(events, std::vector<std::string>{"down"});
    Run(10);
    EXPECT_TRUE(skeleton().IsComplete());
    EXPECT_NEAR(HeadAngle(), 0, 1e-4);
}

// Frames that nobody draws move the pose and fire its events but leave the bone and slot objects
// alone; drawing or asking for one puts them where the pose has them. An object riding on a bone
// follows it every frame.
TEST_F(SkeletonTest, BonesAndSlotsStandWhereThePoseHasThemOnceDrawnAskedForOrRiddenOn) {
    Object* body = skeleton().Bone("body");
    Object* eye = skeleton().Slot("eye");
    skeleton().Play("step");
    Run(5);  // the body half way
    EXPECT_NEAR(skeleton().pose().bones[1].position.x, 5, 1e-4);
    EXPECT_FLOAT_EQ(body->transform().localPosition().x, 0) << "not drawn yet";
    EXPECT_FLOAT_EQ(eye->transform().localPosition().x, 10);
    Skeleton::ShowPendingPictures();
    const float eyeFromBody = 10 * std::cos(glm::radians(5.0f));  // the step turns the head by 5 degrees
    EXPECT_NEAR(body->transform().localPosition().x, 5, 1e-4);
    EXPECT_NEAR(eye->transform().localPosition().x, 5 + eyeFromBody, 1e-4);

    Run(2);
    EXPECT_NEAR(skeleton().Slot("eye")->transform().localPosition().x, 7 + eyeFromBody, 1e-4) << "asked for";
    EXPECT_NEAR(body->transform().localPosition().x, 7, 1e-4);

    world.CreateObject("hat", skeleton().Bone("head"));
    Run(2);
    EXPECT_NEAR(body->transform().localPosition().x, 9, 1e-4) << "a rider's bones follow each frame";
    EXPECT_NEAR(eye->transform().localPosition().x, 9 + eyeFromBody, 1e-4);
}

// Showing the pictures under some objects leaves every other skeleton's for the drawing.
TEST_F(SkeletonTest, PicturesShownUnderSomeObjectsLeaveTheRestPending) {
    Object& row = world.CreateObject("row");
    object.SetParent(&row);
    Object& twin = world.CreateObject("twin");
    twin.Add<Skeleton>().SetRig(skeleton().rig, skeleton().clips);
    Object* body = skeleton().Bone("body");
    Object* twinBody = twin.Get<Skeleton>()->Bone("body");
    skeleton().Play("step");
    twin.Get<Skeleton>()->Play("step");
    Run(5);
    const Object* roots[] = {&row};
    Skeleton::ShowPendingPicturesUnder(roots);
    EXPECT_NEAR(body->transform().localPosition().x, 5, 1e-4);
    EXPECT_FLOAT_EQ(twinBody->transform().localPosition().x, 0) << "not under the row";
    Skeleton::ShowPendingPictures();
    EXPECT_NEAR(twinBody->transform().localPosition().x, 5, 1e-4);
}

// A component that hears of each pose, added once the skeleton has refreshed without one, hears too.
TEST_F(SkeletonTest, AListenerAddedLaterHearsOfEachPose) {
    struct Listener : Component, UIChangeHandler {
        int heard = 0;
        void OnDidApplyAnimationProperties() override { ++heard; }
    };
    skeleton().Play("talk");
    Run(2);
    auto& listener = object.Add<Listener>();
    Run(3);
    EXPECT_EQ(listener.heard, 3);
}

TEST_F(SkeletonTest, AnAddedClipEventFiresForThisSkeletonOnlyAndWhatPlaysGoesOn) {
    World other;
    Object& twin = other.CreateObject("twin");
    twin.Add<Skeleton>().SetRig(skeleton().rig, skeleton().clips);
    auto shared = skeleton().clips;

    std::vector<std::string> events;
    auto connection = skeleton().events.Connect([&](const SkeletonEvent& e) { events.push_back(e.name); });
    skeleton().Play("nod");
    Run(2);
    EXPECT_TRUE(skeleton().AddClipEvent("nod", {0.7f, "late", {}, {}, 0}));
    EXPECT_FALSE(skeleton().AddClipEvent("no_such_clip", {0, "x", {}, {}, 0}));
    EXPECT_EQ(skeleton().CurrentClip(), "nod");
    Run(8);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "late"}));
    // The clips it shared are untouched, so the other rig has no such event.
    EXPECT_EQ(shared->Find("nod")->events.size(), 1u);
    EXPECT_EQ(twin.Get<Skeleton>()->FindClip("nod")->events.size(), 1u);
}

TEST_F(SkeletonTest, QueuedClipsFollowInOrderAfterLoopsAndDelays) {
    skeleton().Play("talk_fast", true);  // found through the pattern
    skeleton().Queue("nod", false, 0.5f);
    skeleton().Queue("step");
    Run(5);
    EXPECT_EQ(skeleton().CurrentClip(), "talk_fast");
    Run(5);  // the looping clip hands over at the end of its pass; the delay holds its end
    EXPECT_EQ(skeleton().CurrentClip(), "nod");
    EXPECT_NEAR(HeadAngle(), 10, 1e-3);
    Run(5);
    EXPECT_NEAR(HeadAngle(), 0, 1e-3);  // the nod has begun
    Run(10);
    EXPECT_EQ(skeleton().CurrentClip(), "step");
}

// Loops alone move on ambient frames alone, by all the time since the last; a clip that ends
// plays on every frame.
TEST_F(SkeletonTest, LoopsMoveOnAmbientFramesAloneAndAClipThatEndsOnEveryFrame) {
    skeleton().Play("talk", true);
    Run(1);
    float from = skeleton().TrackTime();
    world.clock().ambientFrame = false;
    Run(3);
    EXPECT_EQ(skeleton().TrackTime(), from);
    world.clock().ambientFrame = true;
    Run(1);
    EXPECT_NEAR(skeleton().TrackTime(), from + 0.4, 1e-5);
    skeleton().Play("nod");
    world.clock().ambientFrame = false;
    Run(3);
    EXPECT_NEAR(skeleton().TrackTime(), 0.3, 1e-5);
}

// A clip that begins says so, for the window's frame loop to take after the step; one that only
// goes on, or a queued one behind it, does not.
TEST_F(SkeletonTest, AClipSaysWhenItBegins) {
    auto began = [this] {
        world.Step(0.1);
        return std::exchange(world.clock().motionStarted, false);
    };
    began();
    skeleton().Play("talk", true);
    EXPECT_TRUE(began());
    EXPECT_FALSE(began());
    skeleton().Queue("nod");
    EXPECT_FALSE(began());
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(began()) << "shown again, moving";
}

// A decoration's loop stops at the end of a pass once nobody has touched the screen for a while
// (its pose then stays the same frame after frame), and goes on at the next input; a clip that
// ends is played out, and a skeleton that does not rest loops on.
TEST_F(SkeletonTest, ALoopThatRestsWhenIdleStopsAtTheEndOfAPassUntilInputComes) {
    skeleton().restsWhenIdle = true;
    skeleton().Play("talk", true);
    Run(48);  // 4.8 s: still watched
    EXPECT_NEAR(skeleton().TrackTime(), 4.8, 1e-6);
    Run(5);  // past the rest time, the pass runs out at 5 s
    EXPECT_NEAR(skeleton().TrackTime(), 5, 1e-6);
    EXPECT_NEAR(HeadAngle(), 0, 1e-3);
    Run(20);
    EXPECT_NEAR(skeleton().TrackTime(), 5, 1e-6) << "resting";

    world.clock().lastInputTime = world.clock().realTime;
    Run(3);
    EXPECT_NEAR(skeleton().TrackTime(), 5.3, 1e-6) << "input came";

    skeleton().Play("nod");
    world.clock().lastInputTime = -100;
    Run(5);
    EXPECT_NEAR(skeleton().TrackTime(), 0.5, 1e-6) << "a clip that ends plays on";

    skeleton().restsWhenIdle = false;
    skeleton().Play("talk", true);
    Run(3);
    EXPECT_NEAR(skeleton().TrackTime(), 0.3, 1e-6);
}

TEST_F(SkeletonTest, TheUpperTrackOverridesOnlyWhatItKeys) {
    skeleton().Play("step", true);
    skeleton().Play("nod", true, 1);
    Run(5);
    EXPECT_NEAR(HeadAngle(), 20, 1e-3);                           // nod wins the head
    EXPECT_NEAR(skeleton().pose().bones[1].position.x, 5, 1e-3);  // step keeps the body
    skeleton().Play("wink", false, 1);
    skeleton().Refresh();
    EXPECT_EQ(skeleton().SlotPicture("eye"), "girl/eye_closed");
    EXPECT_EQ(skeleton().DrawOrder(), (std::vector<std::string>{"eye", "arm", "body"}));
    EXPECT_NEAR(HeadAngle(), 5, 1e-3);  // the wink leaves the head to the lower track
    skeleton().ClearTrack(1);
    EXPECT_EQ(skeleton().SlotPicture("eye"), "girl/eye_open");
}

TEST_F(SkeletonTest, FacesSwapPicturesWhileTheirClipPlays) {
    Skeleton::PlayOptions options;
    options.face = "angry";
    skeleton().Play("nod", options);
    EXPECT_EQ(skeleton().SlotPicture("body"), "girl/body_angry");
    EXPECT_EQ(skeleton().SlotPicture("eye"), "girl/eye_angry");
    skeleton().SetToSetupPose();
    EXPECT_EQ(skeleton().SlotPicture("body"), "girl/body");
}

// A clip that has played to its end holds its pose frame after frame; a new skin, a clip played
// again or a cleared track still show at once.
TEST_F(SkeletonTest, AStillPoseFollowsWhatChangesAroundIt) {
    skeleton().Play("step");
    Run(15);
    ASSERT_TRUE(skeleton().IsComplete());
    EXPECT_NEAR(skeleton().pose().bones[1].position.x, 10, 1e-4);
    skeleton().skin = "angry";
    Run(1);
    EXPECT_EQ(skeleton().SlotPicture("body"), "girl/body_angry");
    skeleton().Play("step");
    Run(2);
    EXPECT_NEAR(skeleton().pose().bones[1].position.x, 2, 1e-4);
    skeleton().ClearTrack(0);
    Run(1);
    EXPECT_NEAR(skeleton().pose().bones[1].position.x, 0, 1e-4);
    EXPECT_NEAR(HeadAngle(), 0, 1e-4);
}

TEST_F(SkeletonTest, UnknownClipsAndBadFilesAreErrorsThatNameThem) {
    test::ExpectErrors errors;
    skeleton().Play("nod");
    EXPECT_FALSE(skeleton().Play("dance"));
    EXPECT_EQ(skeleton().CurrentClip(), "nod");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("'dance'"), std::string::npos);

    struct BadFile {
        const char* json;
        const char* says;
    };
    const BadFile rigs[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "bones: [0]: parent: no bone 'b'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
         "slots: [0]: bone: no bone named 'x'"},
        {R"({"bones": [{"name": "a", "at": [1]}]})", "bones: [0]: at: expected two numbers"},
    };
    for (auto& bad : rigs) {
        try {
            Rig::FromJson("r", Json::parse(bad.json), "characters/r.yaml");
            ADD_FAILURE() << bad.json;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("characters/r.yaml: ") + bad.says),
                      std::string::npos)
                << e.what();
        }
    }
    const BadFile clips[] = {
        {R"({"clips": {"a": {"bones": {"b": {"rotate": [[1, 0], [0, 1]]}}}}})",
         "clips: a: bones: b: rotate: [1]: keys must come in order of time"},
        {R"({"clips": {"a": {"events": [[0, {"name": "e", "int": 1e30}]]}}})",
         "clips: a: events: [0]: int: expected a whole number, found 1e+30"},
        {R"({"clips": {"a": {"events": [[0, {"name": "e", "int": 2.5}]]}}})",
         "clips: a: events: [0]: int: expected a whole number, found 2.5"},
    };
    for (auto& bad : clips) {
        try {
            ClipSet::FromJson("c", Json::parse(bad.json), "people.yaml");
            ADD_FAILURE() << bad.json;
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), std::string("people.yaml: ") + bad.says);
        }
    }
}

// A station's look: its own pictures moved by the clips, no bones of its own.
TEST(SkeletonOnChildren, BonesMoveTheNamedChildrenFromWhereTheyStoodAndLetThemBeWhenStill) {
    World world;
    Object& look = world.CreateObject("pot");
    Object& lid = world.CreateObject("lid", &look);
    lid.transform().SetLocalPosition({0, 16, 0});
    Object& small = world.CreateObject("pot_1", &look);
    Object& big = world.CreateObject("pot_3", &look);
    big.transform().SetLocalScale({2, 2, 1});
    auto& skeleton = look.Add<Skeleton>();
    skeleton.movesChildren = true;
    skeleton.SetRig(Rig::FromJson("pot", Json::parse(R"({"bones": [{"name": "lid"},
        {"name": "body", "objects": "pot_?"}, {"name": "self", "objects": "."}]})")),
                    ClipSet::FromJson("pot", Json::parse(R"({"clips": {
        "rattle": {"length": 1, "loop": true, "bones": {"lid": {"translate": [[0, [0, 0]], [0.5, [0, 4]], [1, [0, 0]]]},
                                                       "body": {"scale": [[0, [1, 1]], [1, [1.5, 1]]]},
                                                       "self": {"rotate": [[0, 0], [1, 10]]}}}}})")));
    world.Step(0);
    EXPECT_EQ(look.children().size(), 3u);  // no bones or slots of its own

    skeleton.Play("rattle", true);
    skeleton.speed = 2;  // a loop in half the time
    world.Step(0.125);
    EXPECT_NEAR(lid.transform().localPosition().y, 18, 1e-3);
    EXPECT_NEAR(small.transform().localScale().x, 1.125, 1e-3);
    EXPECT_NEAR(big.transform().localScale().x, 2.25, 1e-3);  // every match, from its own scale
    EXPECT_NEAR(look.transform().localEulerAngles().z, 2.5, 1e-2);
    world.Step(0.125);
    EXPECT_NEAR(lid.transform().localPosition().y, 20, 1e-3);

    skeleton.SetToSetupPose();
    EXPECT_NEAR(lid.transform().localPosition().y, 16, 1e-4);
    EXPECT_NEAR(big.transform().localScale().x, 2, 1e-4);
    // At rest the skeleton leaves its children to other movements.
    lid.transform().SetLocalPosition({5, 5, 0});
    world.Step(0.1);
    EXPECT_EQ(lid.transform().localPosition(), glm::vec3(5, 5, 0));
    skeleton.Play("rattle", true);  // and moves it from where it was put
    world.Step(0.125);
    EXPECT_NEAR(lid.transform().localPosition().y, 7, 1e-3);
    EXPECT_FLOAT_EQ(lid.transform().localPosition().x, 5);
}

TEST(ClipCurves, BezierAndSteppedKeys) {
    KeyCurve ease{KeyCurve::Kind::Bezier, 0.5f, 0, 0.5f, 1};
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-4);
    EXPECT_LT(ease.Evaluate(0.2f), 0.2f);
    EXPECT_GT(ease.Evaluate(0.8f), 0.8f);
    KeyCurve step{KeyCurve::Kind::Stepped};
    EXPECT_EQ(step.Evaluate(0.99f), 0);
    EXPECT_TRUE(MatchesPattern("talk_*", "talk_happy"));
    EXPECT_TRUE(MatchesPattern("*_?ad", "very_sad"));
    EXPECT_FALSE(MatchesPattern("talk_*", "walk_happy"));
}

// Animations drawn today must look the same tomorrow: the eased progress is, bit for bit, that of
// halving the curve one step at a time, also for steep, flat and overshooting curves.
TEST(ClipCurves, BezierEasingHalvesExactlyAsOneStepAtATime) {
    auto bezier = [](float a, float b, float s) {
        float u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    const KeyCurve curves[] = {
        {KeyCurve::Kind::Bezier, 0.5f, 0, 0.5f, 1},      {KeyCurve::Kind::Bezier, 0, 0, 1, 1},
        {KeyCurve::Kind::Bezier, 0, 1.6f, 0, 1},         {KeyCurve::Kind::Bezier, 1, -0.4f, 1, 1},
        {KeyCurve::Kind::Bezier, 0.25f, 0.1f, 0.25f, 1}, {KeyCurve::Kind::Bezier, 0.9f, 0.2f, 0.1f, 0.8f}};
    for (const KeyCurve& curve : curves) {
        for (int i = -2; i <= 1002; ++i) {
            float t = float(i) / 1000;
            float lo = 0, hi = 1;
            for (int step = 0; step < 24; ++step) {
                float mid = (lo + hi) / 2;
                (bezier(curve.x1, curve.x2, mid) < t ? lo : hi) = mid;
            }
            float expected = bezier(curve.y1, curve.y2, (lo + hi) / 2);
            ASSERT_EQ(std::bit_cast<uint32_t>(curve.Evaluate(t)), std::bit_cast<uint32_t>(expected))
                << "curve " << curve.x1 << " " << curve.y1 << " " << curve.x2 << " " << curve.y2 << " at "
                << t;
        }
    }
}

class AnimatorTest : public SkeletonTest {
protected:
    AnimatorTest() {
        auto& animator = object.Add<Animator>();
        animator.defaultState = "idle";
        auto state = [](std::string name, std::string clip, bool loop = true, std::string next = {}) {
            AnimatorState s;
            s.name = std::move(name);
            s.clip = std::move(clip);
            s.loop = loop;
            s.next = std::move(next);
            return s;
        };
        auto move = [](std::string from, std::string to, std::string trigger, std::string integer = {},
                       int equals = 0) {
            AnimatorTransition t;
            t.from = std::move(from);
            t.to = std::move(to);
            t.trigger = std::move(trigger);
            t.integer = std::move(integer);
            t.equals = equals;
            return t;
        };
        animator.states = {state("idle", "talk"), state("idle2", "step"), state("nod", "nod", false, "idle")};
        animator.transitions = {move("*", "nod", "nod"), move("idle", "idle2", "", "standby_index", 2),
                                move("idle2", "idle", "", "standby_index", 1)};
    }
    Animator& animator() { return *object.Get<Animator>(); }
};

TEST_F(AnimatorTest, TriggersAndIntegersMoveBetweenStates) {
    Run(1);
    EXPECT_EQ(animator().currentState(), "idle");
    animator().SetInteger("standby_index", 2);
    Run(1);
    EXPECT_EQ(animator().currentState(), "idle2");
    EXPECT_EQ(skeleton().CurrentClip(), "step");
    animator().SetTrigger("nod");
    Run(1);
    EXPECT_EQ(animator().currentState(), "nod");
    Run(12);  // the nod ends and goes back to idle, where the integer sends it on to idle2
    EXPECT_EQ(animator().currentState(), "idle2");
    animator().SetTrigger("unused");  // a trigger nothing takes is dropped after one update
    animator().SetInteger("standby_index", 1);
    Run(1);
    EXPECT_EQ(animator().currentState(), "idle");
}

class CharacterTest : public SkeletonTest {
protected:
    CharacterModel& Model(int seed) {
        auto& model = object.Add<CharacterModel>();
        model.seed = seed;
        model.eyeSlots = {"eye"};
        model.eyeBones = {"eye"};
        model.lookSpeed = 1000;  // follows at once
        return model;
    }
};

TEST_F(CharacterTest, LooksAtItsTargetWithinLimits) {
    auto& model = Model(1);
    Object& target = world.CreateObject("target");
    model.SetLookTarget(&target);
    target.transform().SetPosition({500, 500, 0});  // far up and to the right: the limit holds
    Run(1);
    EXPECT_NEAR(HeadAngle(), 12, 1e-3);
    glm::vec2 eye = skeleton().pose().bones[3].position;
    EXPECT_NEAR(glm::length(eye - glm::vec2(10, 0)), 3, 1e-3);
    target.transform().SetPosition({1000, 100, 0});  // almost straight ahead: a small turn
    Run(1);
    EXPECT_GT(HeadAngle(), -1);
    EXPECT_LT(HeadAngle(), 1);
    model.SetLookEnabled(false);
    Run(1);
    EXPECT_FLOAT_EQ(HeadAngle(), 0);
}

// A character whose skeleton moves on ambient frames blinks on them alone, by the time since the
// last: no blink falls between two.
TEST_F(CharacterTest, ItBlinksOnAmbientFramesWhileItsSkeletonMovesOnThem) {
    auto& model = Model(3);
    model.blinkMin = model.blinkMax = 0.5f;
    skeleton().Play("talk", true);
    Run(1);
    world.clock().ambientFrame = false;
    for (int frame = 0; frame < 20; ++frame) {
        Run(1);
        EXPECT_FALSE(model.blinking()) << frame;
    }
    world.clock().ambientFrame = true;
    Run(1);
    EXPECT_TRUE(model.blinking()) << "the time since the last ambient frame has passed for it";
}

TEST_F(CharacterTest, ASeedAndATimeGiveOnePose) {
    auto blinks = [](int seed) {
        World world;
        Object& object = world.CreateObject("girl");
        object.Add<Skeleton>().SetRig(Rig::FromJson("girl", Json::parse(kRig)),
                                      ClipSet::FromJson("people", Json::parse(kClips)));
        auto& model = object.Add<CharacterModel>();
        model.seed = seed;
        model.eyeSlots = {"eye"};
        std::string shown;
        for (int frame = 0; frame < 400; ++frame) {
            world.Step(0.05);
            shown += object.Get<Skeleton>()->SlotPicture("eye") == "girl/eye_closed" ? '-' : '.';
        }
        return shown;
    };
    std::string first = blinks(7);
    EXPECT_EQ(first, blinks(7));
    EXPECT_NE(first, blinks(8));
    EXPECT_NE(first.find('-'), std::string::npos);
    (void)Model(1);
}

}  // namespace
