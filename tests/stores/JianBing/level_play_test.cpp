// A whole level of the pancake stall on its real panel: the running level,
// the street, the counter's customers, the kitchen and the shared layer.
// Customers walk in and order, pancakes are made and served by taps, and the
// level ends with one result screen that credits what the play earned.
//
// The tests end the level themselves, as the goal, limit or rule that decides
// it would, so that each ending happens at a known moment; a small counter
// of served customers stands beside the real goal to know when.

#include "stores/kitchen_fixture.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_cai_shen.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/customers/normal_customer_timer.h"
#include "gameplay/guide/guide.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/panel/game_common_ui.h"
#include "gameplay/panel/in_use_prop_ui.h"
#include "gameplay/results/balance_lose.h"
#include "gameplay/results/balance_win.h"
#include "gameplay/results/result_hooks.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"
#include "playerdata/localization/script_localization.h"
#include "stores/JianBing/stations/done_jian_bing.h"
#include "stores/JianBing/stations/jian_bing_config.h"
#include "stores/JianBing/stations/make_jian_bing.h"

#include "framework/core/string_util.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/ui_overlay.h"
#include "gamecore/level/level_factory.h"

#include "engine/render/draw_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tooltip.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using gamecore::LevelState;
using gameplay::GameLogic;
using Step = jianbing::MakeJianBingStep;

class LevelPlay : public test::KitchenFixture {
protected:
    LevelPlay() : texts(playerdata::Localization::Read(library)) {
        texts.MakeActive();
        pops.Initialize(world.CreateObject("pops", canvasObject, true));
        GameLogic::hooks().popManager = [this] { return &pops; };
        GameLogic::hooks().backHome = [this] { ++backHomes; };
        playerdata::UserDataMgr::Instance().SetUserEnergy(5);
    }
    ~LevelPlay() override { GameLogic::hooks() = installed; }

    // The store's panel for a level, as the game stage loads it.
    void OpenPanel(int levelNumber) {
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = levelNumber;
        playerdata::UserDataMgr::Instance().curChooseLevelState =
            playerdata::UserDataMgr::Instance().GetLevelState(gamecore::LevelNumber{levelNumber});
        panel = &world.Instantiate(*library.Load<engine::Template>("stores/JianBing/kitchen/game_jian_bing"),
                                   canvasObject);
        panel->SetAsFirstSibling();  // the result pop-ups stack above it
        game = panel->Get<GameLogic>();
        ASSERT_NE(game, nullptr);
        level = game->gameLevel.get();
        kitchen = panel->Find("kitchen");
        game->OnGameStageLoaded();
        Frame();
    }

    // The shared layer's short tips, over this canvas.
    framework::ui::UIOverlay& TipsOverCanvas() {
        framework::ui::UIOverlay& overlay = framework::ui::UIOverlay::Instance();
        overlay.SetTopCanvas(canvas);
        overlay.SimpleTips();  // the tip's template loads in the background
        Frame();
        return overlay;
    }
    // The words of the short tip on show; empty when none shows.
    static std::string ShownTipWords() {
        engine::Tooltip* tips = framework::ui::UIOverlay::Instance().SimpleTips();
        return tips && tips->shown() ? tips->label->object().Get<engine::Text>()->text : "";
    }

    gameplay::CustomerMgr& counter() { return *panel->Find("customers")->Get<gameplay::CustomerMgr>(); }
    jianbing::MakeJianBing& griddle() {
        return *Find("griddle_station/griddle").Get<jianbing::MakeJianBing>();
    }

    // The first customer at the counter still waiting for a pancake, or null.
    jianbing::NeedJianBing* WaitingPancake() {
        for (gameplay::NormalCustomer* customer : counter().Customers()) {
            if (customer->isInExit || !customer->isOrderShowing()) continue;
            for (kit::NeedBase* dish : customer->order()->Dishes(false))
                if (auto* pancake = dynamic_cast<jianbing::NeedJianBing*>(dish);
                    pancake && !pancake->isReceived)
                    return pancake;
        }
        return nullptr;
    }

    // The patience bar of the first customer to order, waiting up to 40 s for one.
    gameplay::NormalCustomerTimer* FirstPatienceBar() {
        for (double waited = 0; waited < 40; waited += 0.5) {
            Wait(0.5);
            for (gameplay::NormalCustomer* customer : counter().Customers())
                if (customer->timer()) return customer->timer();
        }
        return nullptr;
    }

    // Batter, egg, the fried dough stick when ordered, fold, and a tap to serve.
    void MakeAndServe(const jianbing::JianBingConfig& order) {
        Tap(Find("sources/batter"));
        Wait(1.6);
        ASSERT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
        Tap(Find("sources/eggs"));
        Wait(2.0);
        ASSERT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
        if (order.haveYouTiao) Tap(Find("sources/youtiao"));
        Tap(Find("griddle_station/griddle"));
        Wait(2.0);
        ASSERT_EQ(griddle().curStep(), Step::Done);
        Tap(Find("griddle_station/griddle"));
        Wait(0.6);
    }

    // Serves every customer who comes until `served` reach the count.
    void ServeCustomers(int count) {
        for (double waited = 0; served < count && waited < 240; waited += 0.5) {
            if (jianbing::NeedJianBing* pancake = WaitingPancake()) {
                MakeAndServe(pancake->GetConfig());
                if (HasFatalFailure()) return;
            } else {
                Wait(0.5);
            }
        }
    }

    // Stands in for the dish goal: every paying customer is one pancake.
    void CountServed(const std::array<int, 3>& stars) {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(gamecore::GameEvent::Customer_Pay_Money);
        record->handler = [this, stars](const gamecore::EventPayload&) {
            ++served;
            for (int i = 0; i < 3; ++i)
                if (served >= stars[size_t(i)]) game->levelState = LevelState(i + 1);
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
    }

    template <class Screen>
    Screen* Shown() {
        for (const auto& pop : pops.getPanelList())
            if (pop->prefab_GameObject)
                if (auto* screen = pop->prefab_GameObject->template GetInChildren<Screen>(true))
                    return screen;
        return nullptr;
    }
    size_t PopCount() const { return pops.getPanelList().size(); }

    gameplay::RunningLevelHooks installed = GameLogic::hooks();
    playerdata::Localization texts;
    framework::ui::PopManager pops;
    engine::Object* panel = nullptr;
    int served = 0;
    int backHomes = 0;
};

TEST_F(LevelPlay, ALevelPlayedByTouchesIsWonAndTheWinScreenCreditsItOnce) {
    // A reward video service that the test finishes by hand.
    struct Videos {
        gameplay::ResultHooks& hooks = gameplay::InstalledResultHooks();
        gameplay::ResultHooks before = hooks;
        int shown = 0;
        Videos() {
            hooks.rewardAdReady = [] { return true; };
            hooks.showRewardAd = [this] { return ++shown; };
            hooks.currentRewardAd = [this] { return shown; };
        }
        ~Videos() { hooks = before; }
        static void Finish() {
            gamecore::GameDriver::Instance().ExecHandlers(
                gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward);
        }
    } videos;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    data.SetUserCoin(100);
    data.SetUserDiamond(0);
    OpenPanel(103);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(panel->Find("layer/common/pause")->activeInHierarchy());
    CountServed({2, 4, 6});
    Wait(1);
    EXPECT_TRUE(game->isRushTimeStarted);
    EXPECT_EQ(data.GetUserEnergy(), 4) << "rush time spends the energy point";

    ServeCustomers(6);
    ASSERT_EQ(served, 6);
    EXPECT_EQ(game->levelState, LevelState::Star3);
    EXPECT_GT(game->curCoin, 0);
    game->OnGameEnd(true);
    game->OnGameEnd(false);  // a second widget reporting the end changes nothing
    EXPECT_TRUE(game->isGamePassed);
    EXPECT_FALSE(game->isCanCooking());

    // The pause button is dead between the end and the result screen.
    Tap(*panel->Find("layer/common/pause"));
    EXPECT_EQ(world.clock().timeScale, 1);
    EXPECT_EQ(PopCount(), 0u);

    Wait(1.0);
    EXPECT_EQ(Shown<gameplay::BalanceWin>(), nullptr) << "the win screen waits 1.5 s";
    Wait(1.5);
    auto* win = Shown<gameplay::BalanceWin>();
    ASSERT_NE(win, nullptr);
    // Customers still at the counter paid for what they had as the level ended.
    int earned = game->curCoin;
    EXPECT_EQ(PopCount(), 1u);
    EXPECT_EQ(Shown<gameplay::BalanceLose>(), nullptr);
    EXPECT_EQ(data.GetLevelState(gamecore::LevelNumber{103}), int(LevelState::Star3));
    EXPECT_EQ(data.GetUserCoin(), 100 + earned);
    EXPECT_EQ(data.GetUserDiamond(), level->star3RewardDiamondCount) << "first three stars";
    EXPECT_EQ(data.GetUserEnergy(), 5) << "a first pass gives the point back";
    EXPECT_EQ(win->coinCount->text, std::to_string(earned));
    for (const auto& star : win->stars) EXPECT_TRUE(star->activeSelf());

    Wait(5);
    EXPECT_EQ(data.GetUserCoin(), 100 + earned) << "credited once";
    EXPECT_EQ(PopCount(), 1u);

    // The double-coin video pays the coins once more: once, and only for its own video.
    Videos::Finish();  // a video that another screen showed
    EXPECT_EQ(data.GetUserCoin(), 100 + earned);
    Tap(win->doubleCoinBtn->object());
    Videos::Finish();
    Videos::Finish();  // a stray second close
    EXPECT_EQ(data.GetUserCoin(), 100 + 2 * earned);
    Wait(3);
    Tap(win->nextBtn->object());
    EXPECT_EQ(backHomes, 1);
    EXPECT_EQ(data.autoJumpLevelIndex, 104);
}

TEST_F(LevelPlay, ALostLevelShowsOnlyTheLoseScreenWhichStillPaysTheCoins) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    data.SetUserCoin(0);
    OpenPanel(103);
    CountServed({2, 4, 6});
    int stateBefore = data.GetLevelState(gamecore::LevelNumber{103});
    ServeCustomers(1);
    ASSERT_EQ(served, 1);
    // The envelope rain cannot bring a win screen to a lost level.
    game->isCaiShenSendGift = true;
    game->OnGameEnd(false);
    game->StartCaiShenBalanceWinProcess();
    game->ShowCaiShenBalanceWin();
    Wait(1.2);
    EXPECT_EQ(PopCount(), 0u) << "the lose screen follows after 1.5 s";
    Wait(1.0);
    auto* lose = Shown<gameplay::BalanceLose>();
    ASSERT_NE(lose, nullptr);
    int earned = game->curCoin;
    EXPECT_GT(earned, 0);
    Wait(2);
    EXPECT_EQ(Shown<gameplay::BalanceWin>(), nullptr);
    EXPECT_EQ(PopCount(), 1u);
    EXPECT_EQ(data.GetUserCoin(), earned);
    EXPECT_EQ(lose->coinCount->text, std::to_string(earned));
    // The goal's row holds the count against the level's three-star count, the
    // full length of the goal bar in play, and marks the goal as missed.
    auto level = gamecore::LevelFactory::CreateLevelConfig(gamecore::LevelNumber{103});
    ASSERT_TRUE(level);
    ASSERT_LT(level->star1Count, level->star3Count);
    ASSERT_NE(lose->countCd, nullptr);
    EXPECT_EQ(lose->countCd->targetCountTxt->text, framework::StringUtil::GroupDigits(level->star3Count));
    EXPECT_TRUE(lose->countCd->fail->activeInHierarchy());
    EXPECT_FALSE(lose->countCd->pass->activeInHierarchy());
    // The first star was reached, so the line does not say the goal lost the level.
    ASSERT_GE(std::stoi(lose->countCd->curCountTxt->text), level->star1Count);
    ASSERT_TRUE(lose->countCd->words);
    EXPECT_FALSE(lose->countCd->words->object().activeInHierarchy());
    EXPECT_EQ(data.GetLevelState(gamecore::LevelNumber{103}), stateBefore) << "a loss stores nothing";
    Tap(lose->tryAgainBtn->object());
    EXPECT_EQ(data.autoJumpLevelIndex, -103);
    EXPECT_EQ(backHomes, 1);
}

// Short of the first star, which wins the level, the goal's line says why it was lost.
TEST_F(LevelPlay, ALevelLostShortOfTheFirstStarSaysSoOnTheLoseScreen) {
    OpenPanel(103);
    game->OnGameEnd(false);
    Wait(2.2);
    auto* lose = Shown<gameplay::BalanceLose>();
    ASSERT_TRUE(lose && lose->countCd && lose->countCd->words);
    EXPECT_TRUE(lose->countCd->fail->activeInHierarchy());
    EXPECT_TRUE(lose->countCd->words->object().activeInHierarchy());
    EXPECT_EQ(lose->countCd->words->text, playerdata::ScriptLocalization::result_goal_short_food());
}

// A customer asked for as the level ends arrives when its template does.
TEST_F(LevelPlay, ACustomerStillOnItsWayInWhenTheLevelEndsNeverComes) {
    OpenPanel(103);
    counter().LoadOneNormalCustomer(counter().customerSeats.front());
    game->OnGameEnd(false);
    Wait(1);  // before the lose screen
    for (gameplay::NormalCustomer* customer : counter().Customers())
        EXPECT_TRUE(customer->isInExit) << customer->object().name() << " walks in to a finished level";
}

// A tap between two frames (the revive offer's close button, the broken
// rule's hint) ends the level before anything of the next frame has run: a
// customer made in the frame before has not started yet. Ended at each frame
// of a window around the first customer's arrival, on its way in and while it
// orders, the level leaves nobody at the counter and nobody walks up to it,
// on an ordinary and on the endless level.
TEST_F(LevelPlay, EveryCustomerLeavesWhateverFrameTheLevelEndsIn) {
    auto fromSeat = [](const gameplay::NormalCustomer* customer) {
        return std::abs(customer->object().transform().localPosition().x - customer->seat.targetPosX);
    };
    for (int levelNumber : {103, 125}) {
        // The frame of the first customer's arrival; a later play may see it a frame apart.
        OpenPanel(levelNumber);
        int arrival = 0;
        for (; counter().Customers().empty() && arrival < 600; ++arrival) Frame();
        ASSERT_LT(arrival, 600) << "no customer came in level " << levelNumber;
        world.DestroyNow(*panel);

        for (int endAt :
             {arrival - 2, arrival - 1, arrival, arrival + 1, arrival + 2, arrival + 90, arrival + 480}) {
            SCOPED_TRACE(testing::Message() << "level " << levelNumber << " ended after frame " << endAt
                                            << "; the first customer arrived in frame " << arrival);
            OpenPanel(levelNumber);
            for (int frame = 0; frame < endAt; ++frame) Frame();
            game->OnGameEnd(false);
            std::map<gameplay::NormalCustomer*, float> atEnd;
            for (gameplay::NormalCustomer* customer : counter().Customers())
                atEnd[customer] = fromSeat(customer);
            Wait(0.9);  // before any result screen
            for (gameplay::NormalCustomer* customer : counter().Customers()) {
                std::string name = customer->object().name();
                ASSERT_TRUE(atEnd.contains(customer)) << name << " came after the end";
                EXPECT_TRUE(customer->isInExit) << name << " stays at the finished counter";
                EXPECT_GT(fromSeat(customer), atEnd[customer]) << name << " walks up to the finished counter";
            }
            world.DestroyNow(*panel);
        }
    }
}

TEST_F(LevelPlay, PauseStopsTheKitchenAndLeavingThePanelUnfreezesTheGame) {
    OpenPanel(103);
    Wait(1);
    Tap(Find("sources/batter"));
    game->OnPause();
    Wait(3);
    EXPECT_EQ(griddle().curStep(), Step::Tan_Mian_Tuan) << "the batter does not cook while paused";
    game->OnResume();
    Wait(1.7);
    EXPECT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
    game->OnPause();
    world.DestroyNow(*panel);
    game = nullptr;
    EXPECT_EQ(world.clock().timeScale, 1);
    EXPECT_EQ(GameLogic::current(), nullptr);
}

// The pause button as a finger meets it: it pauses a running level, and once
// the level has ended it does nothing, so leaving from the pause panel cannot
// cost the play its result.
TEST_F(LevelPlay, ThePauseButtonPausesARunningLevelAndIsIgnoredOnceItHasEnded) {
    OpenPanel(103);
    Wait(1);
    auto* bar = panel->GetInChildren<gameplay::GameCommonUI>();
    ASSERT_TRUE(bar && bar->pauseBtn);
    Tap(bar->pauseBtn->object());
    EXPECT_TRUE(game->IsPaused());
    game->OnResume();
    game->OnGameEnd(true);
    Tap(bar->pauseBtn->object());
    EXPECT_FALSE(game->IsPaused());
}

// The cake on the level's prop bar, tapped: every waiting customer's patience
// is full again and one cake is spent; with none left the tap changes nothing.
TEST_F(LevelPlay, TheCakeFillsEveryWaitingPatienceForOneCake) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    data.SetGamePropCount(playerdata::UserDataMgr::PropKey(gamecore::PropType::Dan_Gao), 1);
    OpenPanel(105);  // a patience of 60 s
    gameplay::NormalCustomerTimer* timer = FirstPatienceBar();
    ASSERT_NE(timer, nullptr) << "no customer came";
    Wait(8);
    float before = timer->getLeftTime();
    ASSERT_LT(before, 55);
    auto* props = panel->GetInChildren<gameplay::InUsePropUI>();
    ASSERT_TRUE(props && props->danGaoBtn && props->danGaoBtn->object().activeInHierarchy());
    Tap(props->danGaoBtn->object());
    EXPECT_GT(timer->getLeftTime(), 60);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao), 0);
    Wait(8);
    before = timer->getLeftTime();
    Tap(props->danGaoBtn->object());
    EXPECT_LE(timer->getLeftTime(), before);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao), 0);
}

// The god of wealth served at three stars with nobody else waiting throws
// his envelope rain, and the win screen waits for it. Should the level be
// lost meanwhile, the rain stops and the lose screen is the one result.
TEST_F(LevelPlay, TheGodOfWealthsRainHoldsTheWinScreenAndALostLevelGetsNone) {
    for (bool passed : {true, false}) {
        SCOPED_TRACE(passed);
        OpenPanel(103);
        level->customerInterval = 1000;  // he is the only customer
        counter().customerTypes = {gameplay::NormalCustomerType::Cai_Shen};
        counter().customerUseCountDic = {{gameplay::NormalCustomerType::Cai_Shen, 0}};
        auto threeStars = std::make_shared<gamecore::GameEventHandler>();
        threeStars->eventID = std::string(gamecore::GameEvent::Check_Count_Condition_Reach_3_Star);
        threeStars->handler = [](const gamecore::EventPayload&) { return true; };
        gamecore::GameDriver::Instance().AddHandler(threeStars);
        CountServed({1, 1, 1});
        ServeCustomers(1);
        ASSERT_EQ(served, 1);
        ASSERT_EQ(counter().Customers().size(), 1u);
        ASSERT_NE(dynamic_cast<gameplay::CustomerCaiShen*>(counter().Customers()[0]), nullptr);
        EXPECT_TRUE(game->isCaiShenSendGift) << "the rain has begun";
        game->OnGameEnd(passed);  // the limit ends the level as he leaves; or a rule breaks
        Wait(3);
        EXPECT_EQ(PopCount(), passed ? 0u : 1u) << "the ordinary win screen stands back for the rain";
        Wait(8);
        EXPECT_EQ(PopCount(), 1u);
        EXPECT_EQ(Shown<gameplay::BalanceWin>() != nullptr, passed);
        EXPECT_EQ(Shown<gameplay::BalanceLose>() != nullptr, !passed);
        while (!pops.getPanelList().empty()) pops.RemovePopPanel(pops.getPanelList().back().get());
        world.DestroyNow(*panel);
        gamecore::GameDriver::Instance().Clear();
        served = 0;
        Frame();
    }
}

// A guide pauses the level 0.7 s after it shows: the cake's, on the tutorial
// level, when a customer grows impatient; the clock's, on the endless level,
// at the first dish. A level that has ended in between is not paused, or its
// customers would stand at the counter and its result would never come.
TEST_F(LevelPlay, AGuideDueAfterTheLevelEndedDoesNotPauseIt) {
    for (auto [levelNumber, event] : {std::pair{104, gamecore::GameEvent::Customer_Will_Time_Out},
                                      std::pair{125, gamecore::GameEvent::Food_Receive_Finished}}) {
        SCOPED_TRACE(levelNumber);
        OpenPanel(levelNumber);
        ASSERT_NE(FirstPatienceBar(), nullptr) << "no customer came";
        Send(event);
        Wait(0.3);
        game->OnGameEnd(false);
        Wait(0.6);
        EXPECT_FALSE(game->IsPaused());
        world.DestroyNow(*panel);
    }
}

// A pancake nobody ordered, tapped on the board, stays there; the refused tap
// says beside it that a double tap throws it away, until the player has done
// so once. A level whose rule forbids throwing food away says nothing of it.
TEST_F(LevelPlay, ARefusedPancakeTellsHowToThrowItAwayUntilThePlayerHasDoneSo) {
    using playerdata::UserDefaults;
    framework::ui::UIOverlay& overlay = framework::ui::UIOverlay::Instance();
    overlay.SetTopCanvas(canvas);
    overlay.SimpleTips();  // the tip's template loads in the background
    Frame();
    UserDefaults::SetBool(UserDefaults::Is_Learned_Throw_Away, false);
    const std::string& words = playerdata::ScriptLocalization::tips_double_tap_throw_away();
    ASSERT_FALSE(words.empty());
    auto tipShown = [&] {
        engine::Tooltip* tips = overlay.SimpleTips();
        return tips && tips->shown() && tips->label->object().Get<engine::Text>()->text == words;
    };
    // A pancake on the board, with nobody at the counter to want it.
    auto parkOne = [&]() -> engine::Object* {
        MakeAndServe(jianbing::JianBingConfig{});
        auto done = kitchen->GetAllInChildren<jianbing::DoneJianBing>();
        auto parked = std::find_if(done.begin(), done.end(), [](jianbing::DoneJianBing* d) {
            return d->isInContainer && d->CanTap() && d->object().activeInHierarchy();
        });
        return parked == done.end() ? nullptr : &(*parked)->object();
    };
    for (bool forbidden : {false, true}) {
        SCOPED_TRACE(forbidden);
        OpenPanel(105);
        game->isPauseCustomerEntry = true;
        level->noAbandon = forbidden;
        Wait(1);
        overlay.HideCommonTips();
        engine::Object* pancake = parkOne();
        ASSERT_NE(pancake, nullptr) << "the pancake did not go to the board";
        Tap(*pancake);
        Wait(0.1);
        EXPECT_EQ(tipShown(), !forbidden);
        if (forbidden) break;
        DoubleTap(*pancake);
        Wait(0.1);
        EXPECT_FALSE(tipShown()) << "the tip goes with its dish";
        Wait(1);
        EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Learned_Throw_Away));
        pancake = parkOne();
        ASSERT_NE(pancake, nullptr);
        Tap(*pancake);
        Wait(0.1);
        EXPECT_FALSE(tipShown()) << "told once, and thrown away: the player knows";
        UserDefaults::SetBool(UserDefaults::Is_Learned_Throw_Away, false);
        world.DestroyNow(*panel);
        gamecore::GameDriver::Instance().Clear();
        Frame();
    }
    overlay.SetSimpleTips(nullptr);
    overlay.SetTopCanvas(nullptr);
}

// A griddle tap that comes too early is still refused, but it says why and
// what to tap next, beside what was tapped: the eggs before the batter, the
// eggs while the batter spreads (with the busy sign on the griddle), the
// griddle before the egg, the dough stick before the egg has set. Each tip goes as the griddle moves on. In
// time, the same taps go on as ever.
TEST_F(LevelPlay, AnEarlyTapOnTheGriddleSaysWhatToTapNext) {
    framework::ui::UIOverlay& overlay = TipsOverCanvas();
    using playerdata::ScriptLocalization;
    OpenPanel(105);
    game->isPauseCustomerEntry = true;
    Wait(1);
    overlay.HideCommonTips();
    engine::Object& eggs = Find("sources/eggs");
    engine::Object& doughStick = Find("sources/youtiao");
    engine::Object& area = griddle().tapArea->object();

    Tap(eggs);
    EXPECT_EQ(ShownTipWords(), ScriptLocalization::tips_griddle_batter_first());
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan);
    Tap(Find("sources/batter"));
    Tap(eggs);
    EXPECT_EQ(ShownTipWords(), ScriptLocalization::tips_griddle_batter_setting());
    EXPECT_NE(area.Find("busy_sign"), nullptr) << "the griddle shows it is at work";
    EXPECT_EQ(griddle().curStep(), Step::Tan_Mian_Tuan);
    Wait(1.6);
    ASSERT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
    EXPECT_EQ(ShownTipWords(), "") << "the batter has set: the tip has said its due";
    Tap(area);
    EXPECT_EQ(ShownTipWords(), ScriptLocalization::tips_griddle_egg_before_fold());
    EXPECT_EQ(griddle().curStep(), Step::Add_Ji_Dan) << "no fold without an egg";
    Tap(doughStick);
    EXPECT_EQ(ShownTipWords(), ScriptLocalization::tips_griddle_egg_before_topping());
    Tap(eggs);
    EXPECT_EQ(ShownTipWords(), "") << "the egg in time says nothing, and the earlier tip goes";
    if (engine::Object* earlier = area.Find("busy_sign")) world.DestroyNow(*earlier);
    Tap(doughStick);
    EXPECT_EQ(ShownTipWords(), ScriptLocalization::tips_griddle_egg_setting());
    EXPECT_NE(area.Find("busy_sign"), nullptr) << "the griddle shows it is at work";
    Wait(2.0);
    ASSERT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
    EXPECT_FALSE(griddle().curMakeConfig().haveYouTiao) << "an early dough stick is still refused";
    Tap(doughStick);
    EXPECT_EQ(ShownTipWords(), "");
    EXPECT_TRUE(griddle().curMakeConfig().haveYouTiao);
    Tap(area);
    EXPECT_EQ(griddle().curStep(), Step::Shua_Jiang);
    EXPECT_EQ(ShownTipWords(), "");
    // A tap while the pancake folds is refused with the sign, and does not
    // pair with the first tap on the finished pancake: that one takes it.
    if (engine::Object* earlier = area.Find("busy_sign")) world.DestroyNow(*earlier);
    Tap(area);
    EXPECT_NE(area.Find("busy_sign"), nullptr);
    Wait(3.0);
    ASSERT_EQ(griddle().curStep(), Step::Done);
    Tap(area);
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan) << "the first tap takes the pancake off";
    overlay.SetSimpleTips(nullptr);
    overlay.SetTopCanvas(nullptr);
}

// Every topping tapped before the egg has set is refused as the dough stick
// is: it says beside its source what to tap first, with the busy sign on the
// griddle while the batter or the egg spreads, and the tip names the topping.
// Once the egg has set, the same tap takes it.
TEST_F(LevelPlay, AnEarlyToppingSaysWhatToTapFirst) {
    framework::ui::UIOverlay& overlay = TipsOverCanvas();
    using playerdata::ScriptLocalization;
    using Words = const std::string& (*)();
    struct Topping {
        const char* source;
        Words eggFirst, eggSetting;
        bool jianbing::JianBingConfig::* added;
    };
    const Topping toppings[] = {
        {"sources/youtiao", &ScriptLocalization::tips_griddle_egg_before_topping,
         &ScriptLocalization::tips_griddle_egg_setting, &jianbing::JianBingConfig::haveYouTiao},
        {"sources/lettuce", &ScriptLocalization::tips_griddle_egg_before_lettuce,
         &ScriptLocalization::tips_griddle_egg_setting_lettuce, &jianbing::JianBingConfig::haveShengCai},
        {"sources/scallion", &ScriptLocalization::tips_griddle_egg_before_cong,
         &ScriptLocalization::tips_griddle_egg_setting_cong, &jianbing::JianBingConfig::haveCong},
    };
    OpenPanel(117);
    game->isPauseCustomerEntry = true;
    Wait(1);
    overlay.HideCommonTips();
    engine::Object& area = griddle().tapArea->object();
    auto busySign = [&] { return area.Find("busy_sign") != nullptr; };
    auto clearSign = [&] {
        if (engine::Object* earlier = area.Find("busy_sign")) world.DestroyNow(*earlier);
    };
    for (const Topping& topping : toppings) {
        SCOPED_TRACE(topping.source);
        engine::Object& source = Find(topping.source);
        ASSERT_EQ(griddle().curStep(), Step::Add_Mian_Tuan);
        clearSign();
        Tap(source);
        EXPECT_EQ(ShownTipWords(), ScriptLocalization::tips_griddle_batter_first());
        EXPECT_FALSE(busySign()) << "an idle griddle is not at work";
        Tap(Find("sources/batter"));
        Tap(source);
        EXPECT_EQ(ShownTipWords(), ScriptLocalization::tips_griddle_batter_setting());
        EXPECT_TRUE(busySign()) << "the griddle shows it is at work";
        Wait(1.6);
        ASSERT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
        Tap(source);
        EXPECT_EQ(ShownTipWords(), topping.eggFirst());
        Tap(Find("sources/eggs"));
        clearSign();
        Tap(source);
        EXPECT_EQ(ShownTipWords(), topping.eggSetting());
        EXPECT_TRUE(busySign());
        Wait(2.0);
        ASSERT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
        EXPECT_EQ(ShownTipWords(), "") << "the egg has set: the tip has said its due";
        EXPECT_FALSE(griddle().curMakeConfig().*topping.added) << "an early topping is still refused";
        Tap(source);
        EXPECT_EQ(ShownTipWords(), "");
        EXPECT_TRUE(griddle().curMakeConfig().*topping.added);
        Tap(area);
        Wait(3.0);
        ASSERT_EQ(griddle().curStep(), Step::Done);
        Tap(area);  // off the griddle, for the next topping's pancake
    }
    overlay.SetSimpleTips(nullptr);
    overlay.SetTopCanvas(nullptr);
}

// The cake's lesson comes with the first customer of its level, who sits down
// short of patience, and holds the level still while it shows. It holds it
// only while the player can follow it: a visitor who steps forward puts it
// aside and the level runs on until the kitchen cooks again; a step that
// comes to replace it lets the level go, since its own end never comes.
TEST_F(LevelPlay, TheCakeLessonHoldsTheLevelOnlyWhileItCanBeFollowed) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    data.SetGamePropCount(playerdata::UserDataMgr::PropKey(gamecore::PropType::Dan_Gao), 1);
    auto* props = [&] {
        OpenPanel(104);
        return panel->GetInChildren<gameplay::InUsePropUI>();
    }();
    auto* guide = panel->GetInChildren<gameplay::Guide>(true);
    ASSERT_TRUE(props && guide);
    ASSERT_NE(FirstPatienceBar(), nullptr) << "no customer came";
    auto cakeStep = [&] {
        return guide->object().activeInHierarchy() && guide->guideData() &&
               guide->guideData()->id == gameplay::InUsePropUI::kCakeGuideId;
    };
    Wait(1.2);
    ASSERT_TRUE(cakeStep());
    EXPECT_TRUE(game->IsPaused());

    game->SetIsCanCooking(false);
    Send(gamecore::GameEvent::NPC_Go_Front);
    Frame();
    EXPECT_FALSE(game->IsPaused()) << "the visitor's talk plays out";
    game->SetIsCanCooking(true);
    Frame();
    EXPECT_TRUE(cakeStep());
    EXPECT_TRUE(game->IsPaused());

    auto other = std::make_shared<gamecore::GuideData>();
    other->id = 104001;
    other->target = engine::Ref<engine::Object>(&Find("griddle_station/griddle"));
    other->eventType = gamecore::GuideEventType::Tap;
    other->isExecuteImmediately = true;
    Send(gamecore::GameEvent::Notify_Guide_In_Game, other);
    Frame();
    EXPECT_FALSE(game->IsPaused()) << "replaced, the cake's step can no longer let go";

    // The next customer short of patience brings the lesson back; the cake ends it.
    Send(gamecore::GameEvent::Customer_Will_Time_Out);
    Wait(1.2);
    ASSERT_TRUE(cakeStep());
    EXPECT_TRUE(game->IsPaused());
    Tap(props->danGaoBtn->object());
    Frame();
    EXPECT_FALSE(guide->object().activeInHierarchy());
    EXPECT_FALSE(game->IsPaused());
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao), 0);
}

// The tutorial level gives its customers a shorter patience until its guide is done.
TEST_F(LevelPlay, ATutorialLevelStartsEachPatienceBarWhereItsDataSays) {
    OpenPanel(104);
    gameplay::NormalCustomerTimer* timer = FirstPatienceBar();
    ASSERT_NE(timer, nullptr) << "no customer came";
    EXPECT_LE(timer->getLeftTime(), 26);
    EXPECT_GT(timer->getLeftTime(), 20);
    EXPECT_EQ(timer->getLifeTime(), 90);
}

// The level screen drawn offscreen with every seat taken; the picture is kept
// beside the test binary to compare with the design sketch.
class LevelLook : public LevelPlay {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(test::OpenTestGraphicsDevice()) << "no OpenGL ES 3 context"; }
    static void TearDownTestSuite() { test::CloseTestGraphicsDevice(); }
    LevelLook() { engine::SetScreenTarget(screen); }
    ~LevelLook() override { engine::SetScreenTarget(nullptr); }

    // The screen rectangle of an object: lower-left and upper-right corners.
    std::pair<glm::vec2, glm::vec2> OnScreen(const engine::Object& object) const {
        glm::vec2 low(1e9f), high(-1e9f);
        for (const glm::vec3& corner : object.rect()->WorldCorners()) {
            glm::vec2 at = canvas->WorldToScreen(glm::vec2(corner));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        return {low, high};
    }

    std::shared_ptr<engine::RenderTexture> screen = engine::RenderTexture::Create(1334, 750);
    engine::FrameRenderer renderer{world};
};

TEST_F(LevelLook, EveryOrderSitsInsideItsBubbleAndEveryBubbleOnTheScreen) {
    for (int item = 111; item <= 159; ++item) grades[item] = 3;
    OpenPanel(125);
    for (double waited = 0; waited < 60; waited += 0.5) {
        Wait(0.5);
        int ordering = 0;
        for (gameplay::NormalCustomer* customer : counter().Customers())
            ordering += customer->isOrderShowing() ? 1 : 0;
        if (ordering == 4) break;
    }
    Frame();
    engine::WritePng("level_counter.png", 1334, 750, screen->ReadPixels());

    int bubbles = 0;
    for (gameplay::NormalCustomer* customer : counter().Customers()) {
        if (!customer->isOrderShowing()) continue;
        ++bubbles;
        engine::Object& bubble = customer->order()->object();
        auto [low, high] = OnScreen(bubble);
        EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= 1334 && high.y <= 750)
            << "a bubble runs off the screen: " << low.x << ".." << high.x << " x " << low.y << ".."
            << high.y;
        // The bubble fits what it shows: no more than a margin over its dishes.
        std::vector<kit::NeedBase*> ordered = customer->order()->Dishes(false);
        float column = 0;
        for (kit::NeedBase* dish : ordered) column += dish->object().rect()->size().y + 2;
        using gameplay::CustomerOrder;
        EXPECT_LE(bubble.rect()->size().y,
                  std::max(CustomerOrder::kLeastHeight, column + CustomerOrder::kDishMargin))
            << "a bubble of " << ordered.size() << " dishes";
        for (kit::NeedBase* dish : customer->order()->Dishes(false)) {
            for (auto* part : dish->object().GetAllInChildren<engine::Image>()) {
                auto [partLow, partHigh] = OnScreen(part->object());
                EXPECT_TRUE(partLow.x >= low.x && partLow.y >= low.y && partHigh.x <= high.x &&
                            partHigh.y <= high.y)
                    << part->object().name() << " spills out of its bubble";
            }
        }
    }
    EXPECT_EQ(bubbles, 4) << "every seat orders";
}

}  // namespace
