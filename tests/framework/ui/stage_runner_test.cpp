/*
 * Switches stages through the stage runner and checks the order of loading, showing, entering and
 * leaving, as well as what happens when a scene or screen cannot be loaded. Small stage classes
 * stand for the cases: they write to a journal, note frame numbers, or make pictures whose mesh
 * builds are counted. A test asks for a stage through SystemManager::showStage, runs frames until
 * the runner is idle, then compares the journal, the steps a recording transition received, or the
 * current stage. The stages are made by the code under test, so they reach the test's data through
 * globals and statics.
 */
#include "framework/ui/stage_runner.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/base_stage.h"
#include "support/expect_errors.h"
#include "ui_fixture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace framework;
using namespace framework::ui;

// Points at the running test's notes between SetUp and TearDown and is null otherwise.
std::vector<std::string>* stageJournal = nullptr;

void RecordStep(std::string line) {
    // The notes are destroyed before the base fixture is, so a stage that takes a step during the
    // final teardown must find null here and have its line dropped.
    if (stageJournal) stageJournal->push_back(std::move(line));
}

// A stage that notes its steps and shows a real screen panel, waiting for it
// as the game's stages do.
class NotingStage : public BaseStage {
    COMPONENT(NotingStage, BaseStage)

public:
    // The journal names the object, not the class, so a NotingStage and an OtherStage shown as
    // "launch" write the same lines.
    void Enter() override { RecordStep(object().name() + " entered"); }
    void Leave() override { RecordStep(object().name() + " left"); }
    UIPanel* screen = nullptr;

protected:
    engine::Routine buildUI() override {
        RecordStep(object().name() + " building");
        // The descriptor lives in the coroutine's frame, so its address stays valid across the
        // waits below until the routine ends.
        PanelDescriptor screenDesc("Prefab/Util", "positive_confirm_dialog");
        screen = PanelMgr.ShowScreenPanel<UIScreen>(&screenDesc);
        while (screen && !screen->Loaded) co_await engine::NextFrame();
        // Reached once the panel reports Loaded, or at once if no panel came back. Finding this
        // line before "entered" in the journal shows that the runner waits for the whole routine.
        RecordStep(object().name() + " built");
    }
};
DEFINE_COMPONENT(NotingStage);

// Behaves like its base but has its own type, so a dynamic_cast to it tells that the second switch
// has happened. A cast to NotingStage would match both.
class OtherStage : public NotingStage {
    COMPONENT(OtherStage, NotingStage)
};
DEFINE_COMPONENT(OtherStage);

// Builds its world and then its screen, noting for each the frame and how
// many frames had been drawn by then.
class PacedStage : public BaseStage {
    COMPONENT(PacedStage, BaseStage)

public:
    // Static, because the test has to read these without holding the stage. The test clears built
    // but lets drawn run on, so only differences in drawn mean anything.
    static inline int drawn = 0;
    static inline std::vector<std::pair<long long, int>> built;

protected:
    engine::Routine buildWorld() override {
        built.emplace_back(world().clock().frame, drawn);
        co_return;
    }
    engine::Routine buildUI() override {
        built.emplace_back(world().clock().frame, drawn);
        co_return;
    }
};
DEFINE_COMPONENT(PacedStage);

// A stage whose screen holds two pictures, one of them switched off.
class PicturedStage : public BaseStage {
    COMPONENT(PicturedStage, BaseStage)

public:
    engine::Ref<engine::Image> shown, off;

protected:
    engine::Routine buildUI() override {
        auto picture = [&](const char* name) -> engine::Image& {
            engine::Object& o = world().CreateObject(name, UIList(), true);
            return o.Add<engine::Image>();
        };
        shown.Reset(&picture("shown"));
        off.Reset(&picture("off"));
        // Switched off before the routine ends, so the picture is already inactive when the
        // finished stage is made ready.
        off->object().SetActive(false);
        co_return;
    }
};
DEFINE_COMPONENT(PicturedStage);

// A picture that brings another beside it when its mesh is first built, as a screen that opens
// its story while it is made ready.
class BringingImage : public engine::Image {
    COMPONENT(BringingImage, engine::Image)

public:
    // Also the guard against repeats: a mesh can be built more than once, and without this check
    // each build would add another picture.
    engine::Ref<engine::Image> brought;
    // The new picture joins the same parent while meshes are being built. Making ready a list of
    // pictures gathered once beforehand would miss it.
    void PopulateMesh(engine::MeshBuilder& mesh) override {
        Image::PopulateMesh(mesh);
        if (!brought)
            brought.Reset(&world().CreateObject("brought", object().parent(), true).Add<engine::Image>());
    }
};
DEFINE_COMPONENT(BringingImage);

class BringingStage : public BaseStage {
    COMPONENT(BringingStage, BaseStage)

public:
    engine::Ref<BringingImage> opener;

protected:
    engine::Routine buildUI() override {
        opener.Reset(&world().CreateObject("opener", UIList(), true).Add<BringingImage>());
        co_return;
    }
};
DEFINE_COMPONENT(BringingStage);

// A stage whose screen cannot be built.
class BrokenStage : public BaseStage {
    COMPONENT(BrokenStage, BaseStage)

protected:
    engine::Routine buildUI() override {
        // Waiting a frame first makes the exception come out of a resumed routine and not out of
        // the call that started it.
        co_await engine::NextFrame();
        throw std::runtime_error("the screen is missing");
    }
};
DEFINE_COMPONENT(BrokenStage);

// A transition without any visuals. It records the steps it is told and answers from plain fields,
// so a test can hold a switch back by setting prepared to false. Loaded is fixed at true and its
// setter does nothing, so that can never be what a switch waits for.
class RecordingTransition : public ITransition {
public:
    bool enabled = true;
    bool prepared = true;
    float showAnimTime = 0;
    std::vector<STAGE_STEP> steps;
    std::string text;
    bool IsPrepared() const override { return prepared; }
    void IsPrepared(bool on) override { prepared = on; }
    bool Loaded() const override { return true; }
    void Loaded(bool) override {}
    bool Enable() const override { return enabled; }
    void Enable(bool on) override { enabled = on; }
    const std::string& txtContent() const override { return text; }
    void txtContent(std::string content) override { text = std::move(content); }
    bool OnlyNeedRealyTime() const override { return false; }
    void OnlyNeedRealyTime(bool) override {}
    float ShowAnimTime() const override { return showAnimTime; }
    // The handler is dropped and an empty connection returned, so no event is ever raised from
    // here.
    engine::Connection EventRaise(TransitionHandler) override { return {}; }
    engine::Routine Initialize() override { co_return; }
    void Show() override {}
    void Hide() override {}
    void NotifyStageStep(STAGE_STEP step) override { steps.push_back(step); }
};

class StageRunnerTest : public test::UiWorld {
protected:
    void SetUp() override {
        stageJournal = &notes;
        system = &StartSystem();
        // The runner is looked up once StartSystem has run. If it is missing, the assertion ends
        // SetUp and the test body is not run, so the helpers below never meet a null runner.
        runner = Services::GetService<IStageRunner>();
        ASSERT_TRUE(runner);
    }
    void TearDown() override { stageJournal = nullptr; }

    StageRunner& stageRunner() { return *dynamic_cast<StageRunner*>(runner); }
    // Before the first stage exists there may be nothing loading either, so the second half keeps
    // a wait from ending too early. With an old stage still standing both halves can hold at once,
    // which is why the waits for an OtherStage also look at which stage is current.
    bool Idle() { return !stageRunner().loading() && runner->CurrentStage(); }

    std::vector<std::string> notes;
    SystemManager* system = nullptr;
    IStageRunner* runner = nullptr;
};

TEST_F(StageRunnerTest, AStageFromTheTemplateLoadsItsSceneAndScreenBeforeItIsShownAndEntered) {
    EXPECT_EQ(SystemManager::GetStage(), nullptr);
    SystemManager::showStage<NotingStage>("launch", true);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));

    auto* stage = dynamic_cast<NotingStage*>(SystemManager::GetStage());
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->object().name(), "[Stage] launch");
    EXPECT_TRUE(stage->Stage_Loaded());
    EXPECT_TRUE(stage->UIList() && stage->PopList() && stage->StageScene());
    // The scene came from its bundle; the stage is visible again once loaded.
    EXPECT_FALSE(world.activeScene().roots().empty());
    // A stage carries a CanvasGroup while it is hidden for loading, so its absence means the stage
    // is on show. The draw watchers further down rely on the same sign.
    EXPECT_EQ(stage->object().Get<engine::CanvasGroup>(), nullptr);
    ASSERT_TRUE(stage->screen && stage->screen->content());
    EXPECT_EQ(stage->screen->object().name(), "[UIScreen] positive_confirm_dialog");
    EXPECT_EQ(notes, (std::vector<std::string>{"[Stage] launch building", "[Stage] launch built",
                                               "[Stage] launch entered"}));
}

TEST_F(StageRunnerTest, TheScreenIsBuiltAfterTheFrameThatBuiltTheWorldWasDrawn) {
    auto counting = world.drawPhase.Connect([] { ++PacedStage::drawn; });
    PacedStage::built.clear();
    SystemManager::showStage<PacedStage>("launch", true);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    ASSERT_EQ(PacedStage::built.size(), 2u);
    // The first entry comes from buildWorld, the second from buildUI. If the world was built in
    // frame 7 with 6 frames drawn, the screen must be noted as frame 7 with 7 drawn: one draw lies
    // between them, but the clock has not moved on.
    auto [worldFrame, drawnBefore] = PacedStage::built[0];
    EXPECT_EQ(PacedStage::built[1], std::make_pair(worldFrame, drawnBefore + 1))
        << "at the end of the same frame";
}

TEST_F(StageRunnerTest, RequestsOfOneFrameRunOneAfterTheOtherAndReportEveryStep) {
    auto transition = std::make_shared<RecordingTransition>();
    // Test and runner share the transition, so the test can go on reading steps while the runner
    // uses it.
    stageRunner().Transition = transition;
    SystemManager::showStage<NotingStage>("launch", true);
    SystemManager::showStage<OtherStage>("launch", false);
    using enum STAGE_STEP;
    // Both requests are reported at once; the first switch has begun in its call.
    EXPECT_EQ(transition->steps,
              (std::vector<STAGE_STEP>{STAGE_STEP_INIT, STAGE_STEP_START, STAGE_STEP_INIT}));
    ASSERT_TRUE(RunUntil([&] { return Idle() && dynamic_cast<OtherStage*>(runner->CurrentStage()); }));

    // The first switch was asked for with a scene load and reports LOAD_SCENE, the second without
    // one and goes straight to LOAD_CONTENT. The END of the first comes before any loading of the
    // second, so the two do not overlap.
    EXPECT_EQ(transition->steps,
              (std::vector<STAGE_STEP>{STAGE_STEP_INIT, STAGE_STEP_START, STAGE_STEP_INIT,
                                       STAGE_STEP_LOAD_SCENE, STAGE_STEP_LOAD_CONTENT, STAGE_STEP_END,
                                       STAGE_STEP_LOAD_CONTENT, STAGE_STEP_END}));
    // The old stage is left before the new one starts building, even though its object may stand
    // for longer, as the next test shows.
    EXPECT_EQ(notes, (std::vector<std::string>{"[Stage] launch building", "[Stage] launch built",
                                               "[Stage] launch entered", "[Stage] launch left",
                                               "[Stage] launch building", "[Stage] launch built",
                                               "[Stage] launch entered"}));
}

TEST_F(StageRunnerTest, WithoutASceneLoadTheOldStageStaysUntilTheNewOneHasLoaded) {
    SystemManager::showStage<NotingStage>("launch", true);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    // The Ref turns false when the stage is destroyed, so the test can ask whether the old stage
    // still stands. A raw pointer could not tell.
    engine::Ref<NotingStage> first(dynamic_cast<NotingStage*>(runner->CurrentStage()));

    SystemManager::showStage<OtherStage>("launch", false);
    // The new stage becomes current before it has finished loading, so this wait ends in the
    // middle of the switch.
    ASSERT_TRUE(RunUntil([&] { return runner->CurrentStage() != first.get(); }));
    // The new stage is loading behind the old one, which still stands.
    EXPECT_TRUE(first);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    EXPECT_FALSE(first);
    EXPECT_TRUE(dynamic_cast<OtherStage*>(runner->CurrentStage()));
}

TEST_F(StageRunnerTest, ADisabledOrUnpreparedTransitionIsWaitedForOnlyWhileEnabled) {
    auto transition = std::make_shared<RecordingTransition>();
    // Disabled and unprepared together: a runner that looked at prepared alone would never get
    // through this first switch. A disabled transition is not told any steps either.
    transition->enabled = false;
    transition->prepared = false;
    stageRunner().Transition = transition;
    SystemManager::showStage<NotingStage>("launch", true);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    EXPECT_TRUE(transition->steps.empty());

    transition->enabled = true;
    SystemManager::showStage<OtherStage>("launch", false);
    // The request stays pending during these frames and the old stage stays current, since the
    // transition is now enabled but still unprepared.
    Frames(30);
    EXPECT_FALSE(dynamic_cast<OtherStage*>(runner->CurrentStage()))
        << "switched before the transition was ready";
    transition->prepared = true;
    EXPECT_TRUE(RunUntil([&] { return Idle() && dynamic_cast<OtherStage*>(runner->CurrentStage()); }));
}

// While frames are drawn, what the new stage shows has its meshes built while it is still hidden,
// so that its first frame on show only draws; what is switched off, and every stage while nothing
// is drawn, is left to the drawing.
TEST_F(StageRunnerTest, AStageIsMadeReadyToBeDrawnBeforeItShowsWhileFramesAreDrawn) {
    for (bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "frames drawn" : "nothing drawn");
        // A value of 1 stands for frames being drawn and 0 for nothing drawn. It is set before the
        // stage is asked for, because the stage is made ready during the switch.
        engine::Texture::SetScreenPixelsPerUnit(drawn ? 1.0f : 0.0f);
        SystemManager::showStage<PicturedStage>("launch", true);
        uint64_t buildsOnShow = 0;
        bool shownYet = false;
        // Takes a single sample, in the first draw phase in which the stage is current, has its
        // picture and no longer carries the CanvasGroup. Later frames must not count, since
        // drawing builds missing meshes itself.
        auto watch = world.drawPhase.Connect([&] {
            auto* stage = dynamic_cast<PicturedStage*>(runner->CurrentStage());
            if (shownYet || !stage || !stage->shown || stage->object().Get<engine::CanvasGroup>()) return;
            shownYet = true;
            buildsOnShow = stage->shown->meshBuilds();
        });
        ASSERT_TRUE(RunUntil([&] { return Idle(); }));
        Frames(1);  // the frame that draws it
        auto* stage = dynamic_cast<PicturedStage*>(runner->CurrentStage());
        ASSERT_TRUE(stage && shownYet);
        // One build already made at the first showing proves that the work was done while the
        // stage was hidden. With nothing drawn the count is still 0, as there is no first frame to
        // spare.
        EXPECT_EQ(buildsOnShow, drawn ? 1u : 0u);
        EXPECT_EQ(stage->off->meshBuilds(), 0u);
    }
    // The setting is global, so it is put back for the tests that follow.
    engine::Texture::SetScreenPixelsPerUnit(0);
}

TEST_F(StageRunnerTest, WhatAStageMakesOfItselfWhileItIsMadeReadyIsMadeReadyToo) {
    engine::Texture::SetScreenPixelsPerUnit(1);
    SystemManager::showStage<BringingStage>("launch", true);
    // Stays 0 if the second picture was never made, so the final check for 1 covers both that it
    // exists and that its mesh was built in time.
    uint64_t broughtBuildsOnShow = 0;
    bool shownYet = false;
    auto watch = world.drawPhase.Connect([&] {
        auto* stage = dynamic_cast<BringingStage*>(runner->CurrentStage());
        if (shownYet || !stage || stage->object().Get<engine::CanvasGroup>()) return;
        shownYet = true;
        if (stage->opener && stage->opener->brought)
            broughtBuildsOnShow = stage->opener->brought->meshBuilds();
    });
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    Frames(1);
    ASSERT_TRUE(shownYet);
    EXPECT_EQ(broughtBuildsOnShow, 1u);
    engine::Texture::SetScreenPixelsPerUnit(0);
}

TEST_F(StageRunnerTest, AStageOnABareObjectTakesItsRootsFromACopyOfTheTemplate) {
    engine::Object& bare = world.CreateObject("bare", nullptr, true);
    auto& stage = bare.Add<BaseStage>();
    // Counted after the bare object was made, so the object itself is part of the number and only
    // a leftover copy of the template could raise it.
    size_t rootsBefore = world.activeScene().roots().size();
    stage.Initialize();
    ASSERT_TRUE(stage.UIList() && stage.PopList() && stage.StageScene());
    EXPECT_EQ(stage.UIList()->parent(), &bare);
    EXPECT_EQ(stage.PopMgr->PopRoot(), stage.PopList());
    // The copy may stand until the frame is over, so one frame runs before the roots are counted
    // again.
    Frames(1);
    EXPECT_EQ(world.activeScene().roots().size(), rootsBefore) << "the template's copy was left behind";
}

TEST_F(StageRunnerTest, AMissingSceneIsLoggedAndLaterSwitchesStillRun) {
    {
        test::ExpectErrors errors;
        SystemManager::showStage<NotingStage>("no_such_scene", true);
        // Even without its scene the stage becomes current and the loading ends, so the runner
        // gets back to idle.
        ASSERT_TRUE(RunUntil([&] { return Idle(); }));
        EXPECT_FALSE(errors.messages.empty());
    }
    SystemManager::showStage<OtherStage>("launch", true);
    EXPECT_TRUE(RunUntil([&] { return Idle() && dynamic_cast<OtherStage*>(runner->CurrentStage()); }));
}

TEST_F(StageRunnerTest, AStageThatFailsToLoadIsLoggedAndLaterSwitchesStillRun) {
    {
        test::ExpectErrors errors;
        SystemManager::showStage<BrokenStage>("launch", true);
        ASSERT_TRUE(RunUntil([&] { return runner->CurrentStage() && !stageRunner().loading(); }));
        ASSERT_FALSE(errors.messages.empty());
        // The exception's own text has to reach the log, which shows that it was caught within the
        // switch and did not escape through the frame loop.
        EXPECT_NE(errors.messages.back().find("the screen is missing"), std::string::npos);
    }
    // The failed stage is still the current one, so this switch also has to get past leaving it.
    SystemManager::showStage<OtherStage>("launch", false);
    EXPECT_TRUE(RunUntil([&] { return Idle() && dynamic_cast<OtherStage*>(runner->CurrentStage()); }));
}

}  // namespace
