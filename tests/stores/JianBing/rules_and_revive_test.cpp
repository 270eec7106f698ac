// The level's rules and revives played on the pancake stall's real kitchen
// and counter, with the real condition row and revive offer: a pancake left
// on the griddle burns, a double tap throws it away, a customer runs out of patience.
// Every answer of the player is a touch: on the hint, on the offer's buttons.
// Pictures of the row in a level and of the offer are kept beside the tests.

#include "stores/kitchen_fixture.h"

#include "gameplay/conditions/count_condition.h"
#include "gameplay/conditions/no_condition_hint.h"
#include "gameplay/conditions/revive_layer.h"
#include "gameplay/conditions/rule_conditions.h"
#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/normal_customer_timer.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/results/result_hooks.h"
#include "stores/JianBing/stations/make_jian_bing.h"
#include "stores/JianBing/stations/yu_mi.h"
#include "support/expect_errors.h"

#include "engine/render/draw_fixture.h"

namespace {

namespace GameEvent = gamecore::GameEvent;
using Step = jianbing::MakeJianBingStep;

// Shared screen for the rule and revive tests. Play builds a level in a fixed order, the helpers
// then act on it only through touches and passing time, and the tests read the outcome from the
// griddle, the rule, the revive offer and the player's diamonds. Play has to run before Rule or
// any use of counter or conditions, because both pointers are null until then.
class LevelScreen : public test::KitchenFixture {
protected:
    // Sets a known purse for every test: a revive costs 100, so 200 left means one was paid for
    // and 300 means none was.
    LevelScreen() { playerdata::UserDataMgr::Instance().SetUserDiamond(300); }

    // The level's kitchen, its counter and over them the condition row, as its panel stacks them.
    void Play(int levelNumber, const std::function<void(gamecore::GameLevel&)>& adjust = {}) {
        // The order matters: Open provides the level that adjust edits, and the counter and
        // condition row are created after the edit, so they start from the changed limits and
        // rules.
        Open(levelNumber);
        if (adjust) adjust(*level);
        counter =
            &world.Instantiate(*library.Load<engine::Template>("customers/util/customer_row"), canvasObject);
        counter->transform().SetLocalPosition({0, 40, 0});
        conditions = &world.Instantiate(
            *library.Load<engine::Template>("gameplay/conditions/level_condition_row"), canvasObject);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    jianbing::MakeJianBing& Griddle() {
        return *Find("griddle_station/griddle").Get<jianbing::MakeJianBing>();
    }
    // Spreads batter and leaves it waiting for its egg until it burns.
    void BurnPancake() {
        Tap(Find("sources/batter"));
        // The first 1.6 seconds let the batter spread until it is ready for egg; the other 9.2
        // carry it past its burn time.
        Wait(1.6 + 9.2);
    }
    // A press anywhere on the screen, where the hint lies, once its guard second has passed.
    void TapHint() {
        for (int i = 0; i < 70; ++i) Frame();
        // The middle of the 1334 by 750 design screen. Press and release share the point, so it
        // counts as a tap and not a drag.
        Down({667, 375});
        Up({667, 375});
        Frame();
    }
    // A broken rule and an open offer stop the world by setting its time scale to zero, so this
    // tells whether the level is being held.
    bool paused() const { return world.clock().timeScale == 0; }
    gameplay::NoConditionBase& Rule() { return *conditions->GetInChildren<gameplay::NoConditionBase>(); }

    test::ReviveLayer pops{world, library};
    engine::Object* conditions = nullptr;
    engine::Object* counter = nullptr;
};

using RulesInTheKitchen = LevelScreen;

// The same screen drawn into a picture of the design size.
class ConditionPictures : public LevelScreen {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(test::OpenTestGraphicsDevice()) << "no OpenGL ES 3 context"; }
    static void TearDownTestSuite() { test::CloseTestGraphicsDevice(); }
    // The member screen is declared below but is already built when this body runs, as members are
    // initialised before the constructor body. The destructor body likewise clears the target
    // before screen is released.
    ConditionPictures() { engine::SetScreenTarget(screen); }
    ~ConditionPictures() override { engine::SetScreenTarget(nullptr); }

    // Draws a frame and keeps it; returns its pixels, rows from the top.
    std::vector<uint8_t> Keep(const std::string& name) {
        // A fresh frame is drawn first, otherwise the pixels would show the state before the
        // test's last change. The PNG has a relative name, so it lands in the working directory
        // and replaces an earlier one.
        Frame();
        std::vector<uint8_t> pixels = screen->ReadPixels();
        engine::WritePng(name + ".png", screen->width(), screen->height(), pixels);
        return pixels;
    }
    // Mean of red, green and blue from 0 to 255, with alpha left out. Pixels are four bytes each
    // in rows of 1334, so (560, 30) starts at byte (30 * 1334 + 560) * 4 = 162320. The width is
    // fixed here and must match that of screen; x and y are not checked against its bounds.
    static int Brightness(const std::vector<uint8_t>& pixels, int x, int y) {
        const uint8_t* p = &pixels[(size_t(y) * 1334 + size_t(x)) * 4];
        return (p[0] + p[1] + p[2]) / 3;
    }

    std::shared_ptr<engine::RenderTexture> screen = engine::RenderTexture::Create(1334, 750);
    engine::FrameRenderer renderer{world};
};

TEST_F(RulesInTheKitchen, ABurntPancakeBreaksTheNoBurnRuleAndARevivePutsItBackOnTheGriddle) {
    Play(111);
    BurnPancake();
    ASSERT_EQ(Griddle().curStep(), Step::Kao_Hu_Le);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(Rule().isFiredForbidden);
    TapHint();
    gameplay::RevivePanel* offer = pops.Offer();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->noKaoHuIcon->activeSelf());
    Tap(offer->reviveBtn->object());
    EXPECT_FALSE(paused());
    EXPECT_EQ(Griddle().curStep(), Step::Add_Ji_Dan) << "the batter waits for its egg again";
    EXPECT_EQ(playerdata::UserDataMgr::Instance().GetUserDiamond(), 200);
    // This counts the revives still left, not those used: the next test sets it to 0 and gets no
    // offer.
    EXPECT_EQ(level->reviveCount, 1);
    EXPECT_FALSE(Rule().isFiredForbidden);
    // Left again, it burns again: the rule holds after the revive.
    Wait(9.2);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(Rule().isFiredForbidden);
}

TEST_F(RulesInTheKitchen, ThrowingABurntPancakeAwayBreaksTheNoThrowRuleAndWithoutRevivesTheLevelIsLost) {
    Play(111, [](gamecore::GameLevel& l) {
        // Swaps the level's rule, so that burning alone does not stop the level and only the throw
        // can break a rule.
        l.noKaoHu = false;
        l.noAbandon = true;
        l.reviveCount = 0;
    });
    BurnPancake();
    ASSERT_EQ(Griddle().curStep(), Step::Kao_Hu_Le);
    EXPECT_FALSE(paused()) << "burning is allowed here";
    Frame(0.3);
    Tap(Griddle().object());
    // The short gap keeps the two taps close enough to be taken as one double tap, which is what
    // throws the pancake away.
    Frame(0.05);
    Tap(Griddle().object());
    EXPECT_TRUE(paused());
    EXPECT_EQ(Griddle().curStep(), Step::Add_Mian_Tuan) << "the pancake went to the bin";
    TapHint();
    EXPECT_FALSE(pops.OfferOpen());
    EXPECT_TRUE(game->isGameEnded);
    EXPECT_FALSE(paused());
    auto lines = gameplay::InstalledResultHooks().conditionLines();
    // Has to be an ASSERT, since lines[1] is read next. The goal takes the first line and the rule
    // the second.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].type, gamecore::LevelConditionType::No_Abandon);
    EXPECT_FALSE(lines[1].passed) << "the lose screen marks the rule broken";
}

TEST_F(RulesInTheKitchen, ACustomerOutOfPatienceStaysAndARevivePutsEveryonesPatienceBack) {
    Play(106, [](gamecore::GameLevel& l) {
        l.customerTimerTotal = 6;
        // An interval this long keeps a second customer from coming during the test, so
        // Customers()[0] is the one whose patience runs out.
        l.customerInterval = 1000;
    });
    Wait(9.5);
    auto* mgr = counter->Get<gameplay::CustomerMgr>();
    ASSERT_EQ(mgr->Customers().size(), 1u);
    gameplay::NormalCustomer& customer = *mgr->Customers()[0];
    Wait(6);
    EXPECT_TRUE(paused());
    EXPECT_FALSE(customer.isInExit) << "the rule keeps the customer at the counter";
    TapHint();
    gameplay::RevivePanel* offer = pops.Offer();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->noTimeOutIcon->activeSelf());
    Tap(offer->reviveBtn->object());
    EXPECT_FALSE(paused());
    ASSERT_TRUE(customer.timer());
    // 6 seconds of patience set above plus 3 gives 9. It is read before any further waiting, which
    // would run the timer down.
    EXPECT_FLOAT_EQ(customer.timer()->getLeftTime(), 9) << "full patience and three seconds more";
    Frame();
    ASSERT_TRUE(customer.toolEffectArea);
    EXPECT_TRUE(customer.toolEffectArea->Find("use_dan_gao_anim")) << "the cake pops up over the head";
    Wait(2);
    EXPECT_FALSE(customer.isInExit);
    EXPECT_FALSE(customer.toolEffectArea->Find("use_dan_gao_anim")) << "and goes by itself";
}

TEST_F(RulesInTheKitchen, RunningOutOfTimeShortOfTheGoalAndGivingUpLosesTheLevel) {
    Play(108, [](gamecore::GameLevel& l) { l.timeLimit = 3; });
    Wait(3.2);
    gameplay::RevivePanel* offer = pops.Offer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->reviveType, gamecore::ReviveType::Time_Limit);
    Tap(offer->closeBtn->object());
    EXPECT_TRUE(game->isGameEnded);
    EXPECT_FALSE(paused());
    EXPECT_EQ(playerdata::UserDataMgr::Instance().GetUserDiamond(), 300);
    // Still Open, with no star earned, and the purse above is untouched because closing the offer
    // costs nothing.
    EXPECT_EQ(game->levelState, gamecore::LevelState::Open);
}

// Each limit reached short of the goal offers its revive; a touch on the
// offer pays for it and the level plays on, with customers still coming.
TEST_F(RulesInTheKitchen, ALimitReachedShortOfTheGoalIsRevivedByATouchAndTheLevelPlaysOn) {
    struct Case {
        const char* what;
        int level;
        std::function<void(gamecore::GameLevel&)> adjust;
        gamecore::ReviveType offered;
    } cases[] = {
        {"the clock", 108, [](gamecore::GameLevel& l) { l.timeLimit = 3; }, gamecore::ReviveType::Time_Limit},
        {"the customers", 103,
         [](gamecore::GameLevel& l) {
             l.customerLimit = 1;
             l.customerTimerTotal = 3;
         },
         gamecore::ReviveType::Customer_Limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Play creates a new counter and row each time, so those of the previous case must go
        // first or two sets would listen to the same level. On the first pass both pointers are
        // null and nothing is destroyed.
        for (engine::Object* old : {counter, conditions})
            if (old) world.DestroyNow(*old);
        // The previous case spent 100, so the purse is refilled for the check on 200 below to hold
        // in each case.
        playerdata::UserDataMgr::Instance().SetUserDiamond(300);
        Play(c.level, c.adjust);
        gameplay::RevivePanel* offer = nullptr;
        // Polls in quarter seconds, up to 40, since the moment of the offer differs: the clock
        // runs out after 3 seconds, while the other case must wait for its customer to arrive and
        // lose patience.
        for (double waited = 0; !offer && waited < 40; waited += 0.25) {
            Wait(0.25);
            offer = pops.Offer();
        }
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->reviveType, c.offered);
        Tap(offer->reviveBtn->object());
        EXPECT_EQ(playerdata::UserDataMgr::Instance().GetUserDiamond(), 200);
        EXPECT_FALSE(paused());
        auto* mgr = counter->Get<gameplay::CustomerMgr>();
        bool someoneCame = false;
        for (double waited = 0; !someoneCame && waited < 20; waited += 0.25) {
            Wait(0.25);
            // Customers on their way out are still in the list, so only one who is not leaving
            // proves that the level plays on.
            for (gameplay::NormalCustomer* customer : mgr->Customers()) someoneCame |= !customer->isInExit;
        }
        EXPECT_TRUE(someoneCame);
        EXPECT_FALSE(game->isGameEnded);
    }
}

TEST_F(RulesInTheKitchen, AtTheEndTheMoneyGoalCountsWhatASeatedCustomerStillOwes) {
    for (int item : {131, 132}) grades[item] = 3;  // three corn pots, a cob pays 15
    Play(116, [](gamecore::GameLevel& l) {
        l.countConditionType = gamecore::LevelConditionType::Money;
        l.star1Count = 15;
        l.star2Count = 30;
        l.star3Count = 45;
        l.customerLimit = 0;
        // The waits below add up to 10 + 0.5 + 4 = 14.5 seconds, so the goal is read once before
        // this limit and once after it. A patience of 100 keeps the customer seated throughout.
        l.timeLimit = 14;
        l.customerInterval = 1000;
        l.customerTimerTotal = 100;
    });
    // Set right after Play, before the first customer picks an order.
    counter->Get<gameplay::CustomerMgr>()->entryIndex = 3;  // two corn cobs
    Tap(Find("corn/source"));
    Wait(10);
    for (kit::Cooker* pot : Find("corn").Get<jianbing::MakeYuMi>()->Cookers())
        if (pot->curState == kit::CommonMakeState::Done) Tap(pot->object());
    Wait(0.5);
    auto* goal = conditions->GetInChildren<gameplay::MoneyCondition>();
    EXPECT_EQ(goal->curValue, 0) << "the customer waits for its second cob";
    Wait(4);
    ASSERT_TRUE(game->isGameEnded);
    EXPECT_FALSE(pops.OfferOpen()) << "the coins owed reach the first star";
    // One cob of the two was handed over, so 15 is paid and not 30. That equals star1Count
    // exactly, hence Star1 and no offer.
    EXPECT_EQ(goal->curValue, 15) << "paid as the customer leaves at the end";
    EXPECT_EQ(game->levelState, gamecore::LevelState::Star1);
}

TEST_F(ConditionPictures, TheRowSlidesInAtTheTopAndTheOfferDimsTheLevel) {
    Play(112, [](gamecore::GameLevel& l) { l.timeLimit = 72; });
    Wait(1);
    // Pays 220 straight through the event, with no customer served. The row must already exist to
    // hear it.
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Customer_Pay_Money, 220);
    Wait(1);
    auto row = Keep("condition_row");
    // The goal's board is cream at the top of the screen, above its progress track.
    EXPECT_GT(Brightness(row, 560, 30), 200);
    auto* goal = conditions->GetInChildren<gameplay::MoneyCondition>();
    EXPECT_TRUE(goal->star1->child(0)->activeSelf()) << "220 coins is past the first star of 210";
    EXPECT_FALSE(goal->star2->child(0)->activeSelf());

    // At least one revive must be left, or the request below would open no offer.
    level->reviveCount = 1;
    conditions->GetInChildren<gameplay::LevelConditionBase>()->OnRequestRevive();
    ASSERT_TRUE(pops.Offer());
    Wait(1);
    auto offer = Keep("revive_offer");
    // The same pixel near the lower left corner is compared in both pictures, so only the dimming
    // can make the difference.
    EXPECT_LT(Brightness(offer, 40, 700), Brightness(row, 40, 700))
        << "the level lies dimmed behind the offer";
}

TEST_F(ConditionPictures, ABrokenRuleDarkensTheLevelAndRingsTheRuleAndTheBurntPancake) {
    Play(111);
    // Taken before any batter is poured, as the undimmed picture that both brightness checks below
    // compare with.
    auto before = Keep("rule_kept");
    BurnPancake();
    Frames(30);
    auto hint = Keep("rule_hint");
    auto* board = conditions->GetInChildren<gameplay::NoConditionHint>();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->light1->activeSelf());
    EXPECT_TRUE(board->light2->activeSelf());
    EXPECT_LT(Brightness(hint, 40, 700), Brightness(before, 40, 700))
        << "the kitchen lies dark under the hint";
    // Unlike the corner, this spot on the griddle must keep its brightness, within 8 of 255
    // levels, while the hint darkens what lies around it.
    EXPECT_NEAR(Brightness(hint, 516, 630), Brightness(before, 516, 630), 8)
        << "the burnt pancake lies in the light";
}

}  // namespace
