// The running level on its own: the cooking flag, the energy spent at rush
// time, the counters and stored stars of a level's end, the one end a level
// has, the replacement of a level left behind, and the pause on focus loss.

#include "gameplay/running/game_logic.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_factory.h"
#include "gameplay/panel/game_panel_base.h"
#include "gameplay/panel/in_use_prop_ui.h"
#include "playerdata/data/player_data_fixture.h"
#include "playerdata/data/user_data_mgr.h"
#include "support/expect_errors.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using gamecore::LevelNumber;
using gamecore::LevelState;
using gameplay::GameLogic;

// Every test here gets its own world and a player with five energy, while the counters and
// achievements GameLogic reports through its static hooks land in the maps below. Those hooks and
// the player data outlive a test, so the destructor puts the hooks back and clears the temporary
// state.
class RunningLevel : public test::PlayerData {
protected:
    RunningLevel() {
        data.SetUserEnergy(5);
        GameLogic::hooks().addCount = [this](std::string_view name, int amount) {
            counts[std::string(name)] += amount;
        };
        GameLogic::hooks().setAchievement = [this](std::string_view name, int value) {
            achievements[std::string(name)] = value;
        };
    }
    ~RunningLevel() override {
        GameLogic::hooks() = installed;
        data.ResetTempState();
    }

    // The level is chosen before the component is added, so GameLogic finds it when it starts.
    // Destroy the returned game's object before the next Start, or the replacement is reported as
    // an error.
    GameLogic& Start(int level) {
        data.curChooseLevelIndex = level;
        return world.CreateObject("panel").Add<GameLogic>();
    }
    // Steps until the sum reaches `seconds`: 0.1 takes six frames, or seven if rounding leaves the
    // sum a hair short.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) world.Step(1.0 / 60);
    }
    // Counts an event under its own name in `heard`. The handler returns false and goes on hearing
    // later firings, as the count of two in the first test needs.
    int Heard(std::string_view id) {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(id);
        record->handler = [this, key = std::string(id)](const gamecore::EventPayload&) {
            ++heard[key];
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
        return 0;
    }

    // Copied by its initialiser before the constructor's body replaces any hook, so it still holds
    // the ones installed earlier.
    gameplay::RunningLevelHooks installed = GameLogic::hooks();
    engine::World world;
    std::map<std::string, int> counts, achievements, heard;
};

TEST_F(RunningLevel, SettingTheCookingFlagAlwaysTellsTheStations) {
    GameLogic& game = Start(103);
    Heard(gamecore::GameEvent::Is_Can_Cooking_Change);
    game.SetIsCanCooking(true);
    // The same value again: the event follows the call, not a change of the flag.
    game.SetIsCanCooking(true);
    EXPECT_EQ(heard["Is_Can_Cooking_Change"], 2);
}

TEST_F(RunningLevel, RushTimeSpendsOnePointUnlessEnergyIsUnlimited) {
    struct Case {
        double unlimitedLeft;
        int energyAfter;
    };
    // Half a unit left still costs a point, 5 down to 4, while exactly 1 costs nothing, so the
    // limit lies above 0.5 and no higher than 1.
    for (Case c : {Case{0, 4}, Case{0.5, 4}, Case{1, 5}, Case{3600, 5}}) {
        SCOPED_TRACE(c.unlimitedLeft);
        data.SetUserEnergy(5);
        GameLogic::hooks().unlimitedEnergyLeft = [c] { return c.unlimitedLeft; };
        GameLogic& game = Start(103);
        game.OnRushTimeStarted();
        EXPECT_TRUE(game.isRushTimeStarted);
        EXPECT_EQ(data.GetUserEnergy(), c.energyAfter);
        world.DestroyNow(game.object());
    }
}

TEST_F(RunningLevel, TheEndCountsTasksAndStoresStarsByHowTheLevelEnded) {
    struct Case {
        bool passed;
        LevelState stars;
        // A lost level stores no stars, so its -1 is the locked state set before the case, not the
        // 1 of Star1.
        int threeStarTasks, passTasks, losses, storedState;
    };
    const Case cases[] = {{true, LevelState::Star3, 1, 1, 0, 3},
                          {true, LevelState::Star2, 0, 1, 0, 2},
                          {false, LevelState::Star1, 0, 0, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stars));
        counts.clear();
        achievements.clear();
        // Locked again for each case, or the 3 stored by the first would still stand in the next.
        data.ForceSetLevelState(LevelNumber{103}, LevelState::Lock);
        data.isDoubleCoin = true;
        GameLogic& game = Start(103);
        EXPECT_TRUE(game.isDoubleCoin) << "the chosen props are copied";
        game.levelState = c.stars;
        game.OnGameEnd(c.passed);
        game.OnGameEnd(!c.passed);  // only the first report counts
        // Frames run before the checks, so a second report that took effect late would show in the
        // counts too.
        Seconds(0.1);
        EXPECT_EQ(game.isGamePassed, c.passed);
        EXPECT_FALSE(data.isDoubleCoin) << "the props of this level are used up";
        EXPECT_TRUE(game.isDoubleCoin);
        // A counter that was not reported reads as 0, because the map's [] creates it.
        EXPECT_EQ(counts["Get_Some_3_Star"], c.threeStarTasks);
        EXPECT_EQ(counts["Pass_Any_Level"], c.passTasks);
        EXPECT_EQ(counts["Lose_Many_Times"], c.losses);
        EXPECT_EQ(data.GetLevelState(LevelNumber{103}), c.storedState);
        // A pass reports the star total of the level's own store; a loss must not touch any
        // achievement.
        if (c.passed)
            EXPECT_EQ(achievements["Shop_Total_Stars_1"],
                      data.GetStoreStarsCount(data.GetLevelGameType(LevelNumber{103})));
        else
            EXPECT_TRUE(achievements.empty());
        world.DestroyNow(game.object());
    }
}

TEST_F(RunningLevel, GameEndIsBroadcastOnceAndAnEndlessLevelStoresItsStateEvenWhenLost) {
    Heard(gamecore::GameEvent::Game_End);
    GameLogic& game = Start(125);
    ASSERT_TRUE(game.IsEndless());
    // Star1 with a loss stores nothing on level 103, but here the 1 must be stored.
    game.levelState = LevelState::Star1;
    game.OnGameEnd(false);
    game.OnGameEnd(true);
    Seconds(0.1);
    EXPECT_EQ(heard["Game_End"], 1);
    EXPECT_EQ(data.GetLevelState(LevelNumber{125}), 1);
    EXPECT_TRUE(counts.empty()) << "an endless level counts no pass and no loss";
}

TEST_F(RunningLevel, ALevelLeftBehindIsReplacedWithAnError) {
    GameLogic& old = Start(103);
    // Stands before the second Start, which raises the errors it collects.
    test::ExpectErrors errors;
    GameLogic& fresh = Start(104);
    EXPECT_EQ(GameLogic::current(), &fresh);
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[1].find("103"), std::string::npos);
    (void)old;
    // Once the newer level goes, the current one is null; the place does not fall back to the
    // earlier level.
    world.DestroyNow(fresh.object());
    EXPECT_EQ(GameLogic::current(), nullptr);
}

TEST_F(RunningLevel, PauseHasNoNestingAndFocusLossPausesOnlyARunningUnpausedLevel) {
    GameLogic& game = Start(103);
    auto& panel = game.object().Add<gameplay::GamePanelBase>();
    world.Step(1.0 / 60);
    game.OnPause();
    game.OnPause();
    // One resume undoes two pauses, so pauses are not counted.
    game.OnResume();
    EXPECT_EQ(world.clock().timeScale, 1);

    world.SendFocus(false);
    EXPECT_EQ(world.clock().timeScale, 0) << "focus lost while playing";
    // The clock must run again before the end, or the check below could not tell an old pause from
    // a new one.
    game.OnResume();
    game.OnGameEnd(true);
    world.SendFocus(false);
    EXPECT_EQ(world.clock().timeScale, 1) << "no pause once the level has ended";
    game.OnPause();
    world.DestroyNow(panel);
    EXPECT_EQ(world.clock().timeScale, 1) << "the panel unfreezes the game as it goes";
}

TEST_F(RunningLevel, AnEndlessLevelsPropRunsOutAfterAMinuteANormalLevelsNever) {
    for (int level : {125, 103}) {
        SCOPED_TRACE(level);
        // Set before Start, because the level copies the chosen props as it begins.
        data.isAutoSend = true;
        GameLogic& game = Start(level);
        engine::Object& item = world.CreateObject("auto_send");
        item.Add<gameplay::InUsePropItem>().propType = gamecore::PropType::Auto_Send;
        Seconds(61);
        // The prop still works at 61 seconds and is gone by 62.5 on the endless level 125; on
        // level 103 both the flag and the item stay.
        EXPECT_TRUE(game.isAutoSend);
        Seconds(1.5);
        EXPECT_EQ(game.isAutoSend, level != 125);
        EXPECT_EQ(item.activeSelf(), level != 125);
        world.DestroyNow(item);
        world.DestroyNow(game.object());
    }
}

}  // namespace
