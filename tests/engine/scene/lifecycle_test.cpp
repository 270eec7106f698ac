/*
 * Steps a World by hand and compares the order in which component hooks ran with an expected list.
 * Recorder components write "label.hook" into one shared journal, which the tests read, and clear
 * where earlier entries would get in the way. Creating, enabling and activating act at once, while
 * starts, updates and the end of a destroyed object wait for Step. The last tests need no world:
 * they cover seeded random numbers and a signal changed by its own slot.
 */
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "recorder.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Json;
using engine::Object;
using engine::World;
using test::Journal;
using test::Recorder;

class LifeCycle : public testing::Test {
protected:
    // The journal is a static shared by the whole program, so entries of an earlier test would
    // otherwise remain.
    void SetUp() override { Journal().clear(); }
    World world;
};

// The label is set after Add returns, so a hook that runs inside Add is noted with an empty label.
// Tests that compare such early entries use a template or an inactive object instead.
Recorder& AddRecorder(Object& o, std::string label) {
    auto& r = o.Add<Recorder>();
    r.label = std::move(label);
    return r;
}

TEST_F(LifeCycle, TemplateFieldsAreSetBeforeCreateAndHooksRunInTreeOrder) {
    auto t = engine::Template::FromJson("tree", Json::parse(R"({
        "name": "a", "Recorder": {"label": "a"},
        "children": [
            {"name": "b", "Recorder": {"label": "b"}, "children": [{"name": "c", "Recorder": {"label": "c"}}]},
            {"name": "d", "Recorder": {"label": "d"}}
        ]})"));
    world.Instantiate(*t);
    // "a.create" also proves that the label was set before the hook ran. An object is created and
    // enabled before its children, and b's child c comes before b's sibling d.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "c.create",
                                                   "c.enable", "d.create", "d.enable"}));
    Journal().clear();
    world.Step(0.016);
    // A phase goes through the whole tree before the next begins: d has started before a gets its
    // first update.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"a.start", "b.start", "c.start", "d.start", "a.update", "b.update",
                                        "c.update", "d.update", "a.late", "b.late", "c.late", "d.late"}));
}

TEST_F(LifeCycle, InactiveObjectsAreCreatedAtFirstActivationAndStartAfterwards) {
    Object& o = world.CreateObject("o");
    o.SetActive(false);
    AddRecorder(o, "o");
    world.Step(0.016);
    EXPECT_TRUE(Journal().empty());
    o.SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"o.create", "o.enable"}));
    world.Step(0.016);
    // Entries 0 and 1 are the create and enable noted above, so the start comes first in the step
    // after activation.
    EXPECT_EQ(Journal()[2], "o.start");
}

TEST_F(LifeCycle, WaitingComponentsStartOnceShownOrEnabled) {
    // Returns the start entries noted since the last call and empties the journal, so a later
    // check sees new starts alone.
    auto starts = [] {
        std::vector<std::string> out;
        for (auto& entry : Journal()) {
            if (entry.ends_with(".start")) out.push_back(entry);
        }
        Journal().clear();
        return out;
    };
    Object& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    AddRecorder(hidden, "a");
    Object& shown = world.CreateObject("shown");
    Recorder& b = AddRecorder(shown, "b");
    // Here the object is active and the component is not, the other way in which a start can be
    // held back.
    b.SetEnabled(false);
    Object& late = world.CreateObject("late");
    late.SetActive(false);
    AddRecorder(late, "d");
    for (int i = 0; i < 3; ++i) world.Step(0.016);
    EXPECT_TRUE(starts().empty());
    // A component added while others wait must still start, once, and must not set off the waiting
    // ones.
    AddRecorder(shown, "c");
    world.Step(0.016);
    world.Step(0.016);
    EXPECT_EQ(starts(), (std::vector<std::string>{"c.start"}));
    b.SetEnabled(true);
    world.Step(0.016);
    EXPECT_EQ(starts(), (std::vector<std::string>{"b.start"}));
    // They are shown in the reverse of their creation order, yet start as created: a before d.
    late.SetActive(true);
    hidden.SetActive(true);
    world.Step(0.016);
    EXPECT_EQ(starts(), (std::vector<std::string>{"a.start", "d.start"})) << "in creation order";
}

TEST_F(LifeCycle, AnObjectThatHidesItselfWhenCreatedNeverStarts) {
    Object& o = world.CreateObject("o");
    auto& r = o.Add<Recorder>();
    (void)r;
    // The flag has to be set before OnCreate reads it. A template does that; setting it after Add
    // would be too late.
    auto t = engine::Template::FromJson(
        "shy", Json::parse(R"({"Recorder": {"label": "shy", "hideOnCreate": true}})"));
    Object& shy = world.Instantiate(*t);
    for (int i = 0; i < 3; ++i) world.Step(0.016);
    EXPECT_FALSE(shy.activeSelf());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "shy.start"), 0);
    // Hiding inside OnCreate also holds back the enable that would otherwise follow directly.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "shy.enable"), 0);
}

TEST_F(LifeCycle, DestroyRunsDisableThenDestroyOnce) {
    Object& o = world.CreateObject("o");
    AddRecorder(o, "o");
    world.Step(0.016);
    Journal().clear();
    world.Destroy(o);
    // A second request for the same object must add no second disable or destroy.
    world.Destroy(o);
    world.Step(0.016);
    // The object still gets its update and late update in the frame that removes it, because
    // Destroy waits until after them.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"o.update", "o.late", "o.disable", "o.destroy"}));
}

TEST_F(LifeCycle, HiddenAndUnstartedObjectsStillTakeCalls) {
    Object& o = world.CreateObject("o");
    auto& r = AddRecorder(o, "o");
    o.SetActive(false);
    r.label = "renamed";  // an ordinary call on a hidden, unstarted component
    EXPECT_FALSE(r.started());
    EXPECT_EQ(r.label, "renamed");
}

// Writes what each phase of the frame did, to pin their order.
class PhaseProbe : public engine::Component {
    COMPONENT(PhaseProbe, engine::Component)

protected:
    void OnStart() override {
        Journal().push_back("start");
        // The routine runs at once up to its first wait. That wait comes before the note, so
        // "routine" first appears in frame 2.
        StartRoutine(Tick());
        // A delay of zero does not call back on the spot: the call comes later in the same frame,
        // between update and late update.
        Invoke(0, [] { Journal().push_back("delayed"); });
    }
    void Update() override { Journal().push_back("update"); }
    void LateUpdate() override {
        Journal().push_back("late");
        // The end is asked for in the late update of frame 2, and "destroy" appears before "draw",
        // so removal takes place before drawing.
        if (world().clock().frame == 2) world().Destroy(*this);
    }
    void OnDestroy() override { Journal().push_back("destroy"); }
    engine::Routine Tick() {
        while (true) {
            co_await engine::NextFrame();
            Journal().push_back("routine");
        }
    }
};
DEFINE_COMPONENT(PhaseProbe);

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    auto input = world.inputPhase.Connect([] { Journal().push_back("input"); });
    auto draw = world.drawPhase.Connect([] { Journal().push_back("draw"); });
    world.CreateObject("probe").Add<PhaseProbe>();
    world.Step(0.016);
    world.Step(0.016);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"input", "start", "update", "delayed", "late", "draw",
                                                   "input", "update", "routine", "late", "destroy", "draw"}));
}

class Thrower : public engine::Component {
    COMPONENT(Thrower, engine::Component)

protected:
    void Update() override { throw std::runtime_error("boom"); }
};
DEFINE_COMPONENT(Thrower);

TEST_F(LifeCycle, AnExceptionEndsOneHookAndIsLogged) {
    test::ExpectErrors errors;
    Object& o = world.CreateObject("o");
    o.Add<Thrower>();
    // Added after the thrower, so its updates show that the exception did not cut the frame short.
    AddRecorder(o, "after");
    world.Step(0.016);
    world.Step(0.016);
    // Two steps give two errors: the component stays enabled after a throw and is called again in
    // the next frame.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[0].find("boom"), std::string::npos);
    EXPECT_NE(errors.messages[0].find("Thrower"), std::string::npos) << "the error names the component";
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "after.update"), 2);
}

TEST_F(LifeCycle, ObjectsKeptAcrossLoadsSurviveASceneLoad) {
    Object& kept = world.CreateObject("kept");
    Object& dropped = world.CreateObject("dropped");
    // The mark must be set before LoadScene, which destroys the unmarked object before it returns.
    world.KeepAcrossLoads(kept);
    engine::Ref<Object> rk(kept), rd(dropped);
    auto scene =
        engine::Template::FromJson("scene/shop", Json::parse(R"({"children": [{"name": "counter"}]})"));
    engine::Scene* loaded = nullptr;
    auto c = world.sceneLoaded.Connect([&](engine::Scene& s) { loaded = &s; });
    world.LoadScene(*scene);
    EXPECT_TRUE(rk);
    EXPECT_FALSE(rd);
    ASSERT_EQ(loaded, &world.activeScene());
    // The template's child becomes a root of the new scene. The kept object is not among these
    // roots, or there would be two.
    ASSERT_EQ(loaded->roots().size(), 1u);
    EXPECT_EQ(loaded->roots()[0]->name(), "counter");
}

TEST(Chance, TheSameSeedGivesTheSameNumbers) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        // One differing draw in a hundred is enough, as two seeds may well agree on single
        // numbers.
        differs = differs || x != c.Range(0, 10);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its lower end";
}

}  // namespace

namespace {

TEST(Signals, ASlotMayClearOrDisconnectDuringACall) {
    engine::Signal<> signal;
    int later = 0;
    // The first slot empties the signal while it is being called, so the second must be skipped
    // although it was connected when the call began.
    auto first = signal.Connect([&] { signal.Clear(); });
    auto second = signal.Connect([&] { ++later; });
    signal();
    EXPECT_EQ(later, 0) << "a cleared slot is skipped";
    EXPECT_TRUE(signal.empty());
    auto third = signal.Connect([&] { ++later; });
    signal();
    // Had the first slot survived Clear, it would have removed the third before its turn and left
    // the count at 0.
    EXPECT_EQ(later, 1);
}

}  // namespace
