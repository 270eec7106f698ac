/*
 * Passes each request on to the running GameLogic, looked up afresh on every call, so nothing here
 * holds state. Without one, the commands do nothing and StarState reads Open.
 */
#include "gameplay/conditions/level_flow.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/running/game_logic.h"

namespace gameplay::level_flow {

gamecore::GameLevel* Level() { return GameLogic::CurrentLevel(); }

bool HasEnded() { return GameLogic::Is(&GameLogic::isGameEnded); }

void Pause() {
    if (GameLogic* game = GameLogic::current()) game->OnPause();
}

void Resume() {
    if (GameLogic* game = GameLogic::current()) game->OnResume();
}

void End(bool isPass) {
    if (GameLogic* game = GameLogic::current()) {
        // Resumed first, so a level that ends while paused does not keep its clock stopped.
        game->OnResume();
        game->OnGameEnd(isPass);
    }
}

gamecore::LevelState StarState() {
    GameLogic* game = GameLogic::current();
    return game ? game->levelState : gamecore::LevelState::Open;
}

void SetStarState(gamecore::LevelState state) {
    // Stores the state as given, even a lower one; callers compare first if it must not fall.
    if (GameLogic* game = GameLogic::current()) game->levelState = state;
}

bool IsTimeRunOut() {
    return gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Check_Level_Time_Run_Out);
}

bool IsCounting() { return !HasEnded() && !IsTimeRunOut(); }

}  // namespace gameplay::level_flow
