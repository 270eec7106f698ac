#include "level_entry.h"

#include "gamecore/level/stores.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"
#include "shell/app/game_system.h"
#include "shell/stages/stages.h"

#include "framework/core/services.h"
#include "framework/ui/stage_runner.h"

#include <fmt/format.h>

#include <stdexcept>

namespace playtest {
namespace {

constexpr double kLongestStart = 30;  // seconds of game time for the start-up or a level's loading
constexpr int kSettleFrames = 4;

// Runs frames until `ready` or the time is up; false when it is up.
template <class Ready>
bool RunUntil(Session& session, const Ready& ready) {
    for (int frame = 0; frame < int(kLongestStart * Session::kFramesPerSecond); ++frame) {
        if (ready()) return true;
        session.Frames(1);
    }
    return ready();
}

}  // namespace

void WaitForFirstStage(Session& session) {
    if (!session.running()) throw std::runtime_error("level: the game did not start");
    using State = shell::LumoGameSystem::EntryState;
    // Entered once the first stage has loaded and shows: a level chosen before would wait for it.
    bool entered = RunUntil(session, [] {
        auto* system = shell::LumoGameSystem::Instance();
        auto* runner = framework::Services::GetService<framework::ui::IStageRunner>();
        return system && system->entryState() == State::Entered && runner && runner->CurrentStage() &&
               !framework::ui::StageSwitchRunning();
    });
    if (!entered)
        throw std::runtime_error("level: the game has not entered its first stage (is a dialog open?)");
}

Json EnterLevel(Session& session, int levelNumber) {
    gamecore::LevelNumber number{levelNumber};
    const gamecore::StoreLevels* store = gamecore::StoreOfLevel(number);
    if (!store) throw std::runtime_error(fmt::format("level: {} is no level of a store", levelNumber));
    const shell::ScreenPanel* screen = shell::PanelRepository::StoreScreen(store->number);
    if (!screen) throw std::runtime_error(fmt::format("level: store {} has no screen", store->key));

    // The level is chosen as the map's start panel chooses it, once the game has entered its first stage.
    WaitForFirstStage(session);

    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    data.curChooseLevelIndex = levelNumber;
    data.curChooseGameType = store->number;
    data.curChooseLevelState = data.GetLevelState(number);
    // Held as a handle: the new level may be made where the old one lay.
    engine::Ref<gameplay::GameLogic> before(gameplay::GameLogic::current());
    shell::ShowGameStage();
    bool started = RunUntil(session, [before, number] {
        gameplay::GameLogic* game = gameplay::GameLogic::current();
        return game && game != before.get() && game->levelIndex() == number;
    });
    // The stage sees its panel loaded and starts the level over the next frames.
    session.Frames(kSettleFrames);
    gameplay::GameLogic* game = gameplay::GameLogic::current();
    if (!started || !game || game->levelIndex().value != levelNumber)
        throw std::runtime_error(fmt::format("level: {} did not start on the game stage", levelNumber));
    return {{"level", levelNumber},
            {"store", store->key},
            {"panel", fmt::format("{}|{}", screen->descriptor.Path, screen->descriptor.Name)}};
}

}  // namespace playtest
