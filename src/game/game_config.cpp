#include "game/game_config.h"

#include "framework/core/zuv_application.h"

namespace game {

std::string GameConfig::LogFilePath() const { return framework::ZuvApplication::StoragePath() + "net/"; }

}  // namespace game

// The game's binding: the highest tag, so it beats every other layer's.
std::unique_ptr<framework::ZuvFrameConfig> framework::ZuvFrameConfig::bindConfig(Priority5) {
    return std::make_unique<game::GameConfig>();
}
