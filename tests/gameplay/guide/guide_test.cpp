// The tutorial overlay through real touches: the one-second guard, which
// touches reach the target and which end the step, the done flag, the
// spotlight closing in on the target and the tip board.

#include "gameplay/guide/guide.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_fixture.h"
#include "gameplay/guide/event_permeate.h"
#include "gameplay/guide/guide_in_game.h"
#include "gameplay/guide/guide_in_normal_ui.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/expect_errors.h"
#include "support/ui_fixture.h"

namespace {

using gamecore::GuideData;
using gamecore::GuideEventType;
using Kind = engine::PointerEventKind;

// A target that records every pointer event it is handed.
class Target : public engine::Component,
               public engine::PointerDownHandler,
               public engine::PointerUpHandler,
               public engine::PointerClickHandler {
    COMPONENT(Target, engine::Component)
public:
    std::vector<Kind> got;
    void OnPointerDown(engine::PointerEvent&) override { got.push_back(Kind::Down); }
    void OnPointerUp(engine::PointerEvent&) override { got.push_back(Kind::Up); }
    void OnPointerClick(engine::PointerEvent&) override { got.push_back(Kind::Click); }
};
DEFINE_COMPONENT(Target);

class GuideOverlay : public test::UiFixture {
protected:
    GuideOverlay() {
        gamecore::GameDriver::Instance().Clear();
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = 102;
        game = &world.CreateObject("game").Add<gameplay::GameLogic>();

        // The kitchen first, the tutorial layer over it, as a level's screen has them.
        kitchen = &Box("kitchen", {0, 0}, {1334, 750}, nullptr, false);
        target = &Box("griddle", {200, -100}, {160, 100}, kitchen);
        recorder = &target->Add<Target>();
        other = &Box("source", {-300, -200}, {100, 100}, kitchen);
        other->Add<Target>();

        engine::Object& layer = Box("guide layer", {0, 0}, {1334, 750}, nullptr, false);
        host = &layer.Add<gameplay::GuideInGame>();
        host->progress = &data;
        overlay = &Box("overlay", {0, 0}, {1334, 750}, &layer, false);
        overlay->SetActive(false);
        overlay->Add<engine::Image>();
        overlay->Add<gameplay::EventPermeate>();
        tip = &Box("tip", {0, 0}, {300, 120}, overlay, false);
        tipText = &Box("text", {0, 0}, {250, 80}, tip, false);
        guide = &overlay->Add<gameplay::Guide>();
        guide->tipsBoard = &tip->Add<engine::Image>();
        guide->tipsTxt = &tipText->Add<engine::Text>();
        guide->leftSprite = std::make_shared<engine::Sprite>();
        guide->rightSprite = std::make_shared<engine::Sprite>();
        auto spotlight = std::make_shared<engine::ShaderSource>();
        spotlight->name = "spotlight";
        guide->spotlight = spotlight;
        host->guide = guide;
        Frame();
    }
    ~GuideOverlay() override {
        world.DestroyNow(game->object());
        playerdata::UserDataMgr::Instance().ResetTempState();
        gamecore::GameDriver::Instance().Clear();
    }

    std::shared_ptr<GuideData> Step(GuideEventType touch, bool forced, engine::Object* on = nullptr) {
        auto step = std::make_shared<GuideData>();
        step->id = 101003;
        step->target = on ? on : target;
        step->eventType = touch;
        step->isForceGuide = forced;
        step->callBack = [this] { ++finished; };
        return step;
    }
    static void Notify(const std::shared_ptr<GuideData>& step) {
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Notify_Guide_In_Game, step);
    }
    // Shows a step and waits out its first second.
    void Show(const std::shared_ptr<GuideData>& step) {
        Notify(step);
        Frame();
        Frame(1.0);
    }
    bool showing() const { return overlay->activeSelf(); }
    void Press(const engine::Object& o) {
        Down(ScreenOf(o));
        Up(ScreenOf(o));
        Frame();
    }
    void DownOnly(const engine::Object& o) {
        Down(ScreenOf(o));
        Frame();
    }
    void UpOnly(const engine::Object& o, double seconds = 1.0 / 60) {
        Up(ScreenOf(o));
        Frame(seconds);
    }

    test::WithJianBing jianBing;
    test::MemoryProgress data;
    gameplay::GameLogic* game = nullptr;
    engine::Object *kitchen = nullptr, *target = nullptr, *other = nullptr, *overlay = nullptr,
                   *tip = nullptr, *tipText = nullptr;
    Target* recorder = nullptr;
    gameplay::GuideInGame* host = nullptr;
    gameplay::Guide* guide = nullptr;
    int finished = 0;
};

TEST_F(GuideOverlay, AForcedTapReachesOnlyTheTargetAfterTheFirstSecondAndEndsTheStep) {
    auto step = Step(GuideEventType::Tap, true);
    step->callBack = [this] {
        ++finished;
        EXPECT_TRUE(data.guidesDone.contains(101003)) << "the flag is stored before the callback runs";
    };
    Notify(step);
    EXPECT_FALSE(showing()) << "shown a frame later";
    Frame();
    ASSERT_TRUE(showing());
    EXPECT_TRUE(game->isGuidePlaying);

    Press(*target);
    Frame(0.9);
    Press(*target);
    EXPECT_TRUE(recorder->got.empty()) << "nothing gets through in the first second";
    Frame(0.2);
    Press(*other);
    EXPECT_TRUE(other->Get<Target>()->got.empty()) << "the overlay swallows touches elsewhere";
    EXPECT_TRUE(showing());
    Frame(0.3);  // a second press within 0.2 s would be a double tap

    Press(*target);
    EXPECT_EQ(recorder->got.front(), Kind::Down);
    EXPECT_FALSE(showing());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game->isGuidePlaying);
}

// In the first second, which lets no touch through, the step shows that it
// is not ready yet: its board, readable from the start, and its hand, which
// settles onto the target, are whole only once a tap counts. Each new step
// comes in afresh.
TEST_F(GuideOverlay, TheBoardAndTheHandComeInOverTheSecondThatTakesNoTouch) {
    engine::Object& hand = Box("hand", {0, 0}, {100, 100}, overlay, false);
    guide->handAnim = &hand;
    auto alpha = [](const engine::Object& shown) { return engine::CanvasGroup::AlphaOf(shown); };
    auto step = Step(GuideEventType::Tap, true);
    step->tips = "Tap the griddle";
    step->isNeedHandAnim = true;
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown ? "the next step" : "the first step");
        Notify(step);
        Frame();
        ASSERT_TRUE(showing());
        EXPECT_LT(alpha(hand), 0.1f);
        EXPECT_GE(alpha(*tip), 0.4f) << "the words read at once";
        EXPECT_LT(alpha(*tip), 0.5f);
        Frame(0.45);
        EXPECT_GT(alpha(*tip), 0.6f);
        EXPECT_LT(alpha(*tip), 0.9f);
        EXPECT_GT(alpha(hand), 0.3f);
        EXPECT_LT(alpha(hand), 0.7f);
        EXPECT_GT(hand.transform().localScale().x, 1.02f) << "still settling";
        Press(*target);
        EXPECT_TRUE(recorder->got.empty()) << "not ready, and it shows";
        Frame(0.6);
        EXPECT_FLOAT_EQ(alpha(hand), 1);
        EXPECT_FLOAT_EQ(alpha(*tip), 1);
        EXPECT_FLOAT_EQ(hand.transform().localScale().x, 1);
        Press(*target);
        EXPECT_FALSE(recorder->got.empty()) << "ready: the tap gets through";
        EXPECT_FALSE(showing());
        recorder->got.clear();
        Frame(0.3);
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(GuideOverlay, AForcedDoubleTapNeedsTwoPressesWithinAFifthOfASecond) {
    Show(Step(GuideEventType::DoubleTap, true));
    DownOnly(*target);
    UpOnly(*target, 0.3);
    DownOnly(*target);
    EXPECT_TRUE(showing()) << "0.3 s apart are two single taps";
    UpOnly(*target, 0.05);
    DownOnly(*target);
    EXPECT_FALSE(showing());
    EXPECT_EQ(finished, 1);
}

TEST_F(GuideOverlay, AForcedClickDeliversDownUpAndClickAndOnlyTheClickEndsIt) {
    Show(Step(GuideEventType::Click, true));
    DownOnly(*target);
    EXPECT_TRUE(showing());
    UpOnly(*target);
    EXPECT_EQ(recorder->got, (std::vector<Kind>{Kind::Down, Kind::Up, Kind::Click}));
    EXPECT_FALSE(showing());
}

TEST_F(GuideOverlay, WhichTouchesEndAStepThatIsNotForcedOrHasNoTarget) {
    enum class Gone { No, Destroyed, Hidden };
    struct Case {
        const char* what;
        GuideEventType touch;
        bool forced;
        Gone target;
        bool pressOther;
        bool ends;
    };
    for (const Case& c : {
             Case{"an unforced step ends on the first handled touch", GuideEventType::DoubleTap, false,
                  Gone::No, false, true},
             Case{"an unforced step ignores touches elsewhere", GuideEventType::Tap, false, Gone::No, true,
                  false},
             Case{"a step of no touch ends on a touch anywhere", GuideEventType::None, false, Gone::No, true,
                  true},
             Case{"a destroyed target counts as none", GuideEventType::Tap, false, Gone::Destroyed, true,
                  true},
             // No touch can reach a hidden target: a forced step on it would hold the level for good.
             Case{"a hidden target counts as none", GuideEventType::Click, true, Gone::Hidden, true, true},
         }) {
        SCOPED_TRACE(c.what);
        engine::Object& spot = Box("spot", {300, 150}, {90, 90}, kitchen);
        spot.Add<Target>();
        finished = 0;
        Show(Step(c.touch, c.forced, &spot));
        if (c.target == Gone::Destroyed) world.Destroy(spot);
        if (c.target == Gone::Hidden) spot.SetActive(false);
        Frame();
        DownOnly(c.pressOther ? *other : spot);
        EXPECT_EQ(finished, c.ends ? 1 : 0);
        EXPECT_EQ(showing(), !c.ends);
        UpOnly(*other);
        overlay->SetActive(false);
        if (c.target != Gone::Destroyed) world.Destroy(spot);
        Frame();
    }
}

TEST_F(GuideOverlay, TheTargetItselfMustBeHitAndHandleTheTouch) {
    // A cup whose picture is a child: the ray hits the picture, whose parent handles presses.
    engine::Object& cup = Box("cup", {-100, 100}, {80, 100}, kitchen, false);
    cup.Add<Target>();
    Box("picture", {0, 0}, {80, 100}, &cup);
    Show(Step(GuideEventType::Tap, true, &cup));
    DownOnly(cup);
    EXPECT_TRUE(cup.Get<Target>()->got.empty());
    EXPECT_TRUE(showing()) << "a target the ray misses never ends its step";

    // An empty box that is hit but has no handler of its own cannot end a step either.
    engine::Object& box = Box("box", {-100, -150}, {80, 80}, kitchen);
    UpOnly(cup, 0.3);
    Show(Step(GuideEventType::Tap, false, &box));
    DownOnly(box);
    EXPECT_TRUE(showing());
}

TEST_F(GuideOverlay, ASkippedSaveLeavesTheFlagAndANewStepReplacesTheShownOne) {
    auto first = Step(GuideEventType::Tap, true, other);
    auto second = Step(GuideEventType::Tap, true);
    second->isAutoSaveData = false;
    second->isExecuteImmediately = true;
    Show(first);
    Notify(second);
    EXPECT_EQ(guide->guideData(), second) << "shown in the same frame";
    Frame(1.0);
    Frame();
    Press(*other);
    EXPECT_TRUE(showing()) << "the first step's target no longer ends anything";
    Frame(0.3);
    Press(*target);
    EXPECT_FALSE(showing());
    EXPECT_TRUE(data.guidesDone.empty());
    EXPECT_EQ(finished, 1);
}

// A story visitor who comes forward to talk slides the kitchen off the
// screen; a forced step on a kitchen target would then take every touch, the
// talk's among them, and hold the level for good.
TEST_F(GuideOverlay, AStepWaitsWhileAVisitorTalksAndShowsOnceTheKitchenCooksAgain) {
    auto visitorStepsForward = [] {
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::NPC_Go_Front);
    };
    auto plate = Step(GuideEventType::Tap, true);
    Show(plate);
    game->SetIsCanCooking(false);  // the visitor has its meal
    visitorStepsForward();
    EXPECT_FALSE(showing()) << "put aside while the visitor talks";
    EXPECT_FALSE(game->isGuidePlaying);
    Frame(1.0);
    EXPECT_FALSE(showing());
    EXPECT_EQ(finished, 0);
    game->SetIsCanCooking(true);  // the visitor has left
    EXPECT_TRUE(showing());
    EXPECT_EQ(guide->guideData(), plate);
    Frame(1.0);
    Press(*target);
    EXPECT_FALSE(showing());
    EXPECT_EQ(finished, 1);

    // One asked for during the talk waits for its end; cooking that was never stopped shows nothing twice.
    visitorStepsForward();
    auto source = Step(GuideEventType::Tap, true, other);
    Notify(source);
    Frame();
    EXPECT_FALSE(showing());
    game->SetIsCanCooking(true);
    EXPECT_EQ(guide->guideData(), source);
    EXPECT_TRUE(showing());
    game->SetIsCanCooking(true);
    Frame(1.0);
    Press(*other);
    EXPECT_FALSE(showing());
    EXPECT_EQ(finished, 2);
}

// A menu's step asks for its board beside the target wherever the target
// stands once the step shows, as a pop-up that is still moving in cannot say.
TEST_F(GuideOverlay, ABoardAskedBesideItsTargetStandsJustByItWhereverItMoved) {
    auto step = Step(GuideEventType::Click, true);
    step->tips = "Spend your coins on upgrades";
    step->tipsPlace = gamecore::TipsPlace::AboveTarget;
    step->tipsPos = {0, 10, 0};
    Notify(step);
    target->rect()->SetAnchoredPosition({-250, 40});  // moved after it was asked for
    Frame();
    ASSERT_TRUE(tip->activeSelf());
    glm::vec3 at = tip->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, -250);
    // The target's top, the room for the tail, half the board and the step's own move.
    const float away = gameplay::Guide::kBesideTarget + tip->rect()->size().y / 2;
    EXPECT_FLOAT_EQ(at.y, 40 + 50 + away + 10);

    // Below it, as far under its bottom.
    overlay->SetActive(false);
    auto under = Step(GuideEventType::Click, true);
    under->tips = "Upgrade the griddle";
    under->tipsPlace = gamecore::TipsPlace::BelowTarget;
    Notify(under);
    Frame();
    EXPECT_FLOAT_EQ(tip->transform().localPosition().y, 40 - 50 - away);

    // Right of it, level with its middle and as far past its right edge.
    overlay->SetActive(false);
    auto beside = Step(GuideEventType::Click, true);
    beside->tips = "Tap your stall";
    beside->tipsPlace = gamecore::TipsPlace::RightOfTarget;
    Notify(beside);
    Frame();
    at = tip->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, -250 + 80 + gameplay::Guide::kBesideTarget + tip->rect()->size().x / 2);
    EXPECT_FLOAT_EQ(at.y, 40);
}

// A board over a button at a side of the screen, as the map's row of buttons
// has them, stays whole on the screen; one widened for a long tip grows
// towards the screen's middle, not over the edge.
TEST_F(GuideOverlay, ABoardByTheScreensSideStaysOnTheScreen) {
    const float half = tip->rect()->size().x / 2;  // the screen reaches 667 from the middle
    struct Case {
        float targetX;
        std::string tips;
        float left, right;  // where the board must reach no further
    };
    const std::string longTip = "You earned an achievement! Tap here to collect the reward it brings you";
    for (const Case& c :
         {Case{-600, "Tap here", -657, 0}, Case{600, "Tap here", 0, 657}, Case{-600, longTip, -657, 657},
          Case{600, longTip, -657, 657}, Case{0, "Tap here", -half, half}}) {
        SCOPED_TRACE(testing::Message() << c.targetX << ": " << c.tips);
        overlay->SetActive(false);
        target->rect()->SetAnchoredPosition({c.targetX, -250});
        auto step = Step(GuideEventType::Click, true);
        step->tips = c.tips;
        step->tipsPlace = gamecore::TipsPlace::AboveTarget;
        Notify(step);
        Frame();
        ASSERT_TRUE(tip->activeSelf());
        float x = tip->transform().localPosition().x, width = tip->rect()->size().x;
        EXPECT_GE(x - width / 2, c.left - 0.01f);
        EXPECT_LE(x + width / 2, c.right + 0.01f);
        if (width > 2 * half) EXPECT_LT(std::abs(x), std::abs(c.targetX)) << "it grew towards the middle";
    }
}

// A board the step puts over its target, or that its words widen over it,
// moves the least way off it to the side with room, whole on the screen, and
// one clear of it stays where it was put.
TEST_F(GuideOverlay, ABoardNeverHidesItsTargetAndStaysOnTheScreen) {
    struct Case {
        glm::vec2 targetAt, tipsPos;
        std::string tips;
    };
    const std::string longTip = "Burnt! It stayed on too long: food burns when this timer runs out.";
    for (const Case& c : {Case{{200, -100}, {200, -100}, "Tap here"}, Case{{200, -100}, {250, -100}, longTip},
                          Case{{-600, 280}, {-560, 280}, longTip}, Case{{600, -300}, {560, -300}, longTip}}) {
        SCOPED_TRACE(testing::Message() << c.targetAt.x << ", " << c.targetAt.y << ": " << c.tips);
        overlay->SetActive(false);
        target->rect()->SetAnchoredPosition(c.targetAt);
        auto step = Step(GuideEventType::Tap, true);
        step->tips = c.tips;
        step->tipsPos = glm::vec3(c.tipsPos, 0);
        Notify(step);
        Frame();
        ASSERT_TRUE(tip->activeSelf());
        auto box = [](const engine::Object& o) {
            auto w = o.rect()->WorldCorners();
            return std::pair{glm::min(glm::vec2(w[0]), glm::vec2(w[2])),
                             glm::max(glm::vec2(w[0]), glm::vec2(w[2]))};
        };
        auto [bLow, bHigh] = box(*tip);
        auto [tLow, tHigh] = box(*target);
        EXPECT_FALSE(bLow.x < tHigh.x && tLow.x < bHigh.x && bLow.y < tHigh.y && tLow.y < bHigh.y)
            << "the board hides its target";
        auto [sLow, sHigh] = box(*overlay);  // as large as the screen
        EXPECT_TRUE(bLow.x >= sLow.x && bLow.y >= sLow.y && bHigh.x <= sHigh.x && bHigh.y <= sHigh.y)
            << "the board runs off the screen";
    }
    overlay->SetActive(false);
    target->rect()->SetAnchoredPosition({200, -100});
    auto clear = Step(GuideEventType::Tap, true);
    clear->tips = "Tap here";
    clear->tipsPos = {-250, 150, 0};
    Notify(clear);
    Frame();
    EXPECT_EQ(tip->transform().localPosition(), glm::vec3(-250, 150, 0));
}

TEST_F(GuideOverlay, TheSpotlightClosesInOnTheTargetAndStandsStillWhilePaused) {
    auto step = Step(GuideEventType::Tap, true);
    step->tips = "Tap the griddle";
    step->tipsPos = {-250, 150, 0};  // clear of the target
    step->isPointToLeft = false;
    Notify(step);
    Frame();
    EXPECT_EQ(guide->center(), glm::vec2(200, -100));
    EXPECT_FLOAT_EQ(guide->radius(), 80);
    EXPECT_NEAR(guide->current(), gameplay::Guide::kWideOpen, 60);
    auto* dark = overlay->Get<engine::Image>();
    ASSERT_TRUE(dark->material);
    EXPECT_EQ(dark->material->shader, "spotlight");

    world.clock().timeScale = 0;
    float before = guide->current();
    Frame(0.5);
    EXPECT_FLOAT_EQ(guide->current(), before) << "the spotlight follows scaled time";
    world.clock().timeScale = 1;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(guide->current(), 80, 1);
    EXPECT_FLOAT_EQ(dark->material->Float("_Silder"), guide->current());

    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(guide->tipsBoard->sprite, guide->rightSprite);
    EXPECT_EQ(tipText->transform().localPosition().x, -6);
    EXPECT_EQ(guide->tipsTxt->text, "Tap the griddle");
    EXPECT_EQ(tip->transform().localPosition(), glm::vec3(-250, 150, 0));

    Press(*target);
    auto plain = Step(GuideEventType::Tap, true);
    Show(plain);
    EXPECT_FALSE(tip->activeSelf()) << "an empty tip hides the board";
}

// A target by the screen's edge: the spotlight, its size kept, moves in for
// its rim (9 units past the radius) to stand 4 units off the edge, but never
// by more than half its radius, so that a target that stands half off the
// screen is still lit round its middle. A menu's darkening, larger than the
// screen, changes nothing.
TEST_F(GuideOverlay, TheSpotlightStaysOnTheScreenRoundATargetByItsEdge) {
    struct Case {
        glm::vec2 at;  // the 100-unit source's middle; the screen reaches 667 and 375 from the middle
        glm::vec2 centre;
    };
    for (glm::vec2 darkening : {glm::vec2(1334, 750), glm::vec2(2400, 1400)}) {
        overlay->rect()->SetSize(darkening);
        for (const Case& c : {Case{{0, -330}, {0, -312}},      // the rim 14 past the bottom
                              Case{{-620, 330}, {-604, 312}},  // 12 past the left, 14 past the top
                              Case{{650, 0}, {625, 0}},        // 42 past the right: in by half the radius
                              Case{{-605, 290}, {-604, 290}},  // 3 short of the left, clear of the top
                              Case{{-500, 200}, {-500, 200}}}) {
            SCOPED_TRACE(testing::Message()
                         << c.at.x << ", " << c.at.y << " under a darkening of " << darkening.x);
            other->transform().SetLocalPosition({c.at.x, c.at.y, 0});
            Show(Step(GuideEventType::Tap, true, other));
            EXPECT_FLOAT_EQ(guide->radius(), 50);
            EXPECT_EQ(guide->center(), c.centre);
            Press(*other);
        }
    }
}

// A step may light more than its target: the spotlight then holds that box
// whole, corners and all, while the touch still goes to the target alone.
TEST_F(GuideOverlay, ALitBoxIsHeldWholeWhileOnlyTheTargetTakesTheTouch) {
    engine::Object& stall = Box("stall", {-100, 150}, {120, 90}, kitchen, false);
    auto step = Step(GuideEventType::Tap, true);
    step->lit = &stall;
    Show(step);
    EXPECT_EQ(guide->center(), glm::vec2(-100, 150));
    EXPECT_FLOAT_EQ(guide->radius(), 75);  // half the diagonal of 120 by 90
    Press(stall);
    EXPECT_TRUE(showing()) << "the lit box is not the target";
    Frame(0.5);  // past the double tap
    Press(*target);
    EXPECT_FALSE(showing());
    EXPECT_EQ(finished, 1);
}

// A second light (the customer a dish goes to) is a hole of its own, a
// point's being a face wide; it closes in with the first and takes no touch.
TEST_F(GuideOverlay, ASecondLightClosesInWithTheFirstAndTakesNoTouch) {
    engine::Object& customer = Box("customer", {300, 200}, {100, 160}, kitchen);
    engine::Object& face = world.CreateObject("face", kitchen, false);
    face.transform().SetLocalPosition({300, 200, 0});
    auto step = Step(GuideEventType::Tap, true);
    step->alsoLit = &face;
    Show(step);
    auto* dark = overlay->Get<engine::Image>();
    EXPECT_EQ(guide->secondCenter(), glm::vec2(300, 200));
    EXPECT_FLOAT_EQ(guide->secondRadius(), gameplay::Guide::kFaceRadius);
    EXPECT_FLOAT_EQ(dark->material->Float("_Silder2") - guide->current(),
                    guide->secondRadius() - guide->radius())
        << "the second opens as wide as the first to start with";
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(dark->material->Float("_Silder2"), gameplay::Guide::kFaceRadius, 1);
    Press(customer);
    EXPECT_TRUE(showing()) << "the second light is not the target";

    Show(Step(GuideEventType::Tap, true));
    EXPECT_EQ(dark->material->Float("_Silder2"), 0) << "a step without one shows one hole";
}

TEST_F(GuideOverlay, AStepWithoutATargetIsReportedAndAnyTouchEndsIt) {
    test::ExpectErrors errors;
    auto step = Step(GuideEventType::Tap, true);
    step->target = {};
    Show(step);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(guide->center(), glm::vec2(0, 0));
    Press(*other);
    EXPECT_EQ(finished, 1);
}

TEST_F(GuideOverlay, AMenuStepComesAfterAFrameAndItsDelayWhileAMaskTakesTouches) {
    engine::Object& mask = Box("mask", {0, 0}, {1334, 750});
    mask.SetActive(false);
    auto& menu = world.CreateObject("menu").Add<gameplay::GuideInNormalUI>();
    menu.guide = guide;
    menu.eventMask = &mask;
    menu.progress = &data;
    int asked = 0;
    gameplay::GuideInNormalUI::InstallHighFrameRate([&] { ++asked; });

    menu.ShowGuide(Step(GuideEventType::Tap, true), 0.5f);
    EXPECT_TRUE(mask.activeSelf());
    EXPECT_EQ(asked, 1);
    Frame();
    Frame(0.3);
    EXPECT_FALSE(showing());
    Frame(0.3);
    EXPECT_TRUE(showing());
    EXPECT_FALSE(mask.activeSelf());
    Frame(1.0);
    Press(*target);
    EXPECT_TRUE(data.guidesDone.contains(101003));

    // A host that goes while its step waits leaves no mask behind to take the touches.
    menu.ShowGuide(Step(GuideEventType::Tap, true), 0.5f);
    menu.object().SetActive(false);
    EXPECT_FALSE(mask.activeSelf());
    Frame(1.0);
    EXPECT_FALSE(showing());

    // A host that is already hidden starts nothing and raises no mask, so the
    // panel answers taps again when it comes back.
    engine::log::SinkScope warnings([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning) ADD_FAILURE() << text;
    });
    menu.ShowGuide(Step(GuideEventType::Tap, true), 0.5f);
    EXPECT_FALSE(mask.activeSelf());
    menu.object().SetActive(true);
    Frame(1.0);
    EXPECT_FALSE(showing());
    EXPECT_FALSE(mask.activeSelf());
    gameplay::GuideInNormalUI::InstallHighFrameRate({});
}

}  // namespace
