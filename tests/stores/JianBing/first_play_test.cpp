// The first-play tutorial on the real kitchen and the real tutorial layer,
// played by touch from the story visitor's order to the last pancake; then
// left half-way and started again, and replayed once passed.

#include "stores/JianBing/guided_griddle.h"

#include "stores/JianBing/stations/done_jian_bing.h"

#include "playerdata/localization/localization.h"

#include "engine/render/draw_fixture.h"

namespace {

using Step = jianbing::MakeJianBingStep;

class FirstPlay : public test::GuidedGriddle {
protected:
    void Play() { GuidedKitchen::Play(101); }
    static std::set<int> Done() {
        std::set<int> done;
        for (int id : {101001, 101002, 101003, 101004, 101005, 101006, 1000}) {
            if (playerdata::UserDataMgr::Instance().GetGuideIdIsDone(id)) done.insert(id);
        }
        return done;
    }

    // Level 101's own panel, as the game stage loads it, once rush time has begun.
    engine::Object& OpenPanel() {
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = 101;
        engine::Object& panel = world.Instantiate(
            *library.Load<engine::Template>("stores/JianBing/kitchen/game_jian_bing"), canvasObject);
        game = panel.Get<gameplay::GameLogic>();
        kitchen = panel.Find("kitchen");
        overlay = panel.Find("layer/guide/overlay");
        EXPECT_NE(overlay, nullptr);
        game->OnGameStageLoaded();
        Wait(0.5);
        return panel;
    }
    // Batter, egg and fold, with no tutorial in the way.
    void MakePlainPancake() {
        Tap(Find("sources/batter"));
        Wait(1.6);
        Tap(Find("sources/eggs"));
        Wait(2.0);
        Tap(griddleArea());
        Wait(2.0);
        ASSERT_EQ(griddle().curStep(), Step::Done);
    }
};

const std::set<int> kAllSix{101001, 101002, 101003, 101004, 101005, 101006};

TEST_F(FirstPlay, TheTutorialTeachesThePancakeAndTheBurnByTouchAlone) {
    Play();
    engine::Object& first = Order("need_jian_bing", {-300, 250});
    engine::Object& second = Order("need_jian_bing", {300, 250});

    VisitorOrders();
    Tap(Find("sources/batter"));
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan) << "touches wait for the step's first second";
    ASSERT_EQ(Shown(), 101001);
    EXPECT_EQ(ShownTarget(), &Find("sources/batter"));
    ExpectTipPointsAtTarget();
    EXPECT_FALSE(BoardCovers(Find("sources/eggs"))) << "the eggs beside the batter stay in sight";
    Tap(Find("sources/eggs"));
    Tap(Find("sources/batter"));
    EXPECT_EQ(griddle().curStep(), Step::Tan_Mian_Tuan);

    Wait(1.6);
    ASSERT_EQ(Shown(), 101002);
    ExpectTipPointsAtTarget();
    EXPECT_EQ(ShownTarget(), &Find("sources/eggs"));
    Wait(12);
    EXPECT_EQ(griddle().curStep(), Step::Add_Ji_Dan) << "the batter never burns while the player reads";
    Tap(Find("sources/eggs"));
    Wait(2.0);
    ASSERT_EQ(Shown(), 101003);
    ExpectTipPointsAtTarget();
    Wait(12);
    EXPECT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
    Tap(griddleArea());
    Wait(2.0);
    ASSERT_EQ(Shown(), 101004);
    ExpectTipPointsAtTarget();
    Tap(griddleArea());
    Wait(0.5);
    EXPECT_TRUE(first.Get<jianbing::NeedJianBing>()->isReceived);
    EXPECT_TRUE(Done().empty()) << "no step saves itself";

    // The second batter burns half a second after it is cooked; the sources wait meanwhile.
    Tap(Find("sources/batter"));
    Wait(1.6);
    EXPECT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
    Tap(Find("sources/eggs"));
    EXPECT_EQ(griddle().curStep(), Step::Add_Ji_Dan) << "the sources ignore taps until it burns";
    Wait(0.5);
    ASSERT_EQ(griddle().curStep(), Step::Kao_Hu_Le);
    ASSERT_EQ(Shown(), 101005);
    ExpectTipPointsAtTarget();
    engine::Object& area = Find("griddle_station/griddle/ring_guide");
    EXPECT_EQ(ShownTarget(), &area);
    Tap(area);
    EXPECT_FALSE(area.activeSelf());
    EXPECT_FALSE(Find("griddle_station/griddle/ring/burn_ring").activeSelf());
    ASSERT_EQ(Shown(), 101006);
    ExpectTipPointsAtTarget();
    Tap(griddleArea());
    Frame(0.3);
    EXPECT_EQ(Shown(), 101006) << "one tap does not throw it away";
    DoubleTap(griddleArea());
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan);
    EXPECT_EQ(Done(), kAllSix);

    // The visitor's second pancake, now without guides.
    MakePlainPancake();
    EXPECT_EQ(Shown(), 0);
    Tap(griddleArea());
    Wait(0.5);
    EXPECT_TRUE(second.Get<jianbing::NeedJianBing>()->isReceived);
    EXPECT_TRUE(game->isCanCooking());
}

TEST_F(FirstPlay, LeavingMidwayBringsTheTutorialBackAndAPassEndsItForGood) {
    Play();
    VisitorOrders();
    ASSERT_EQ(Shown(), 101001);
    Tap(Find("sources/batter"));
    Wait(1.6);
    ASSERT_EQ(Shown(), 101002);
    Tap(Find("sources/eggs"));
    Wait(2.0);
    ASSERT_EQ(Shown(), 101003);
    Leave();

    Play();
    EXPECT_FALSE(game->isGuidePlaying);
    VisitorOrders();
    ASSERT_EQ(Shown(), 101001) << "the tutorial starts again from the first step";
    Tap(Find("sources/batter"));
    Wait(1.6);
    EXPECT_EQ(Shown(), 101002) << "the egg step is new to this play";

    level->OnLevelPass(gamecore::LevelState::Star3);
    std::set<int> withFirstGame = kAllSix;
    withFirstGame.insert(1000);
    EXPECT_EQ(Done(), withFirstGame);

    Play();
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
    Tap(Find("sources/batter"));
    Wait(1.6 + 5);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(griddle().curStep(), Step::Add_Ji_Dan) << "the batter waits the usual nine seconds";
    Wait(4.5);
    EXPECT_EQ(griddle().curStep(), Step::Kao_Hu_Le);
}

// The level's own panel, with its tutorial layer over the kitchen and the
// buttons. The story visitor's order is stood in for by its event.
TEST_F(FirstPlay, OnTheLevelsPanelTheStepCoversTheButtonsAndLetsTheBatterThrough) {
    engine::Object& panel = OpenPanel();
    VisitorOrders();
    ASSERT_EQ(Shown(), 101001);
    EXPECT_TRUE(game->isGuidePlaying);
    Tap(*panel.Find("layer/common/pause"));
    EXPECT_FALSE(game->IsPaused()) << "the step takes every touch but the batter's";
    Frame(0.3);
    Tap(Find("sources/batter"));
    EXPECT_EQ(griddle().curStep(), Step::Tan_Mian_Tuan);
    EXPECT_FALSE(game->isGuidePlaying);
}

// The spotlight as the player sees it, drawn offscreen; the picture is kept
// beside the test binary for a person to compare with the design sketch.
class SpotlightLook : public FirstPlay {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(test::OpenTestGraphicsDevice()) << "no OpenGL ES 3 context"; }
    static void TearDownTestSuite() { test::CloseTestGraphicsDevice(); }
    SpotlightLook() : texts(playerdata::Localization::Read(library)) {
        texts.MakeActive();
        screen = engine::RenderTexture::Create(1334, 750);
        engine::SetScreenTarget(screen);
    }
    ~SpotlightLook() override { engine::SetScreenTarget(nullptr); }

    std::vector<uint8_t> Draw() {
        Frame();
        return screen->ReadPixels();
    }
    static int Brightness(const std::vector<uint8_t>& pixels, glm::vec2 at) {
        size_t i = (size_t(at.y) * 1334 + size_t(at.x)) * 4;
        return pixels[i] + pixels[i + 1] + pixels[i + 2];
    }

    playerdata::Localization texts;
    engine::FrameRenderer renderer{world};
    std::shared_ptr<engine::RenderTexture> screen;
};

TEST_F(SpotlightLook, TheStepDarkensAllButItsTarget) {
    OpenPanel();
    Wait(6);  // the first customer walks in
    VisitorOrders();
    ASSERT_EQ(Shown(), 101001);
    std::vector<uint8_t> lit = Draw();
    engine::WritePng("first_play_spotlight.png", 1334, 750, lit);

    Tap(Find("sources/batter"));
    ASSERT_FALSE(overlay->activeSelf());
    std::vector<uint8_t> plain = Draw();
    glm::vec2 batter = ScreenOf(Find("sources/batter"));
    glm::vec2 bin = ScreenOf(Find("bin"));
    EXPECT_NEAR(Brightness(lit, batter), Brightness(plain, batter), 30) << "the target stays clear";
    EXPECT_LT(Brightness(lit, bin), Brightness(plain, bin) / 2) << "everything else is darkened";

    // The fold, with the board to the griddle's right.
    Wait(1.6);
    ASSERT_EQ(Shown(), 101002);
    Tap(Find("sources/eggs"));
    Wait(2.0);
    ASSERT_EQ(Shown(), 101003);
    engine::WritePng("first_play_fold.png", 1334, 750, Draw());
}

}  // namespace
