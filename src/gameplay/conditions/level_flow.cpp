#include "gameplay/conditions/level_flow.h"

#include "gameplay/bus/game_driver.h"
#include "gameplay/bus/game_event.h"
#include "gameplay/kit/running_level.h"

#include "engine/scene/world.h"
#include "framework/audio/audio_play_manager.h"

namespace gameplay::level_flow {

namespace {

LevelState& StoredStarState() {
    static LevelState state = LevelState::Open;
    return state;
}

}  // namespace

GameLevel* Level() { return kit::RunningLevel::Current().level; }

bool HasEnded() { return kit::RunningLevel::Current().isGameEnded; }

void Pause(engine::World& world) {
    world.clock().timeScale = 0;
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->PauseAllEffect();
}

void Resume(engine::World& world) {
    world.clock().timeScale = 1;
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->ResumeAllEffect();
}

void End(engine::World& world, bool isPass) {
    kit::RunningLevel& running = kit::RunningLevel::Current();
    if (running.isGameEnded) return;
    Resume(world);
    running.isGameEnded = true;
    GameDriver::Instance().ExecHandlers(GameEvent::Game_End, isPass);
}

LevelState StarState() { return StoredStarState(); }

void SetStarState(LevelState state) { StoredStarState() = state; }

bool IsTimeRunOut() { return GameDriver::Instance().ExecHandlers(GameEvent::Check_Level_Time_Run_Out); }

bool IsCounting() { return !HasEnded() && !IsTimeRunOut(); }

}  // namespace gameplay::level_flow
