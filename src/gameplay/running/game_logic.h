#pragma once
// The level being played. It sits on the store's in-game panel, is created
// before everything else there, and is the one record of the play that
// stations, customers and widgets read: props, the cooking flag, pause flags,
// coins earned, stars reached and whether the level has ended. It spends the
// energy point when rush time starts, pauses and resumes the game, and runs
// the end of the level: the `Game_End` broadcast, progress, counters and the
// one result pop-up.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/game_level.h"

#include "engine/render/camera.h"
#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <string_view>

namespace framework::ui {
class PopManager;
}

namespace gameplay {

// What the running level asks of the rest of the game: the energy manager's
// unlimited time and the daily-task and achievement counters (the player
// data's progress managers by default), the way back to the map (until it is
// installed, leaving only stops the sounds) and where result pop-ups stack.
struct RunningLevelHooks {
    std::function<double()> unlimitedEnergyLeft;  // seconds
    std::function<void(std::string_view counter, int amount)>
        addCount;  // "Pass_Any_Level", "Lose_Many_Times"
    std::function<void(std::string_view achievement, int value)> setAchievement;  // "Shop_Total_Stars_1"
    std::function<void()> backHome;  // the map, entered as coming back from a level
    // Where the level's result pop-ups stack; by default the current stage's.
    std::function<framework::ui::PopManager*()> popManager;
};

class GameLogic : public gamecore::GameEventBehaviour {
    COMPONENT(GameLogic, GameEventBehaviour)

public:
    // The running level, or null outside a level's scene.
    static GameLogic* current();
    static RunningLevelHooks& hooks();
    // A flag of the running level, false outside one: Is(&GameLogic::isInstantMake).
    static bool Is(bool GameLogic::* flag) {
        const GameLogic* game = current();
        return game && game->*flag;
    }
    // The running level's definition, or null outside a level.
    static gamecore::GameLevel* CurrentLevel() {
        GameLogic* game = current();
        return game ? game->gameLevel.get() : nullptr;
    }

    // The scene's camera, taken when the level is created.
    engine::Ref<engine::Camera> mainCamera;
    int curCoin = 0;
    bool isPauseCustomerEntry = false;  // the customer limit is used up until a revive
    bool isGameEnded = false;
    bool isGamePassed = false;  // how the level ended, once isGameEnded is set
    std::unique_ptr<gamecore::GameLevel> gameLevel;
    gamecore::LevelState levelState = gamecore::LevelState::Open;
    // The props chosen for this level, copied from the player data when created.
    bool isBuHuiKaoHu = false;
    bool isInstantMake = false;
    bool isDoubleCoin = false;
    bool isAutoSend = false;
    bool isCustomerTimerPaused = false;  // a tutorial step holds the customers' patience
    bool isRushTimeStarted = false;
    bool isGuidePlaying = false;     // a tutorial spotlight shows; burn countdowns wait
    bool isCaiShenSendGift = false;  // the god of wealth's envelope rain has begun
    int caiShenGiftCount = 0;        // coins picked up from red envelopes

    bool isCanCooking() const { return isCanCooking_; }
    // Fires `Is_Can_Cooking_Change` every time, also with an unchanged value.
    void SetIsCanCooking(bool value);

    gamecore::LevelNumber levelIndex() const {
        return gameLevel ? gameLevel->levelIndex : gamecore::kNoLevel;
    }
    bool IsEndless() const { return gameLevel && gameLevel->levelType == gamecore::LevelType::Endless; }

    void AddCoin(int amount) { curCoin += amount; }
    // Adds one to a daily-task or achievement counter ("Make_Many_JianBing").
    static void Count(std::string_view counter, int amount = 1);
    // Calls a station hook of the level ("OnYuMiDone") with the station and
    // the object the hook is about, if any (the pancake that is done), which
    // a tutorial step may point at.
    void StationHook(std::string_view hook, engine::Component& station,
                     engine::Object* object = nullptr) const;

    void OnGameStageLoaded();
    void OnRushTimeStarted();
    using GameEventBehaviour::OnPause;  // the engine's application pause hook stays as it is
    // No nesting: one OnResume undoes any number of OnPause calls.
    void OnPause();
    void OnResume();
    bool IsPaused() const;
    // Only the first call counts; a level ends once.
    void OnGameEnd(bool isPass);
    void StartCaiShenBalanceWinProcess();
    void ShowCaiShenBalanceWin();
    void BackHome();

    // Where the result pop-ups come from.
    static constexpr std::string_view kBalanceBundle = "prefab/game/balance";

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine ReadyToStart();
    engine::Routine GameEndProcess(bool isPass);
    engine::Routine ShowBalanceWin();
    engine::Routine ShowBalanceLose();
    engine::Routine ShowEndlessBalance();
    engine::Routine CaiShenBalanceWinProcess();
    void PopEndlessBalancePanel();
    void PostLevelEvent(std::string_view suffix) const;
    void CountStoreStars() const;

    bool isCanCooking_ = true;
};

}  // namespace gameplay
