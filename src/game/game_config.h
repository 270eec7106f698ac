#pragma once
// The game's own configuration over the framework's: its name and where its
// network log goes. Linking the game binds it in place of the framework's
// defaults; nothing has to install it.

#include "framework/config/zuv_frame_config.h"

namespace game {

class GameConfig : public framework::ZuvFrameConfig {
public:
    std::string AppName() const override { return "NorvuHall"; }
    std::string BuildName() const override { return {}; }
    // The application's storage folder, which ends in "/", followed by "net/".
    std::string LogFilePath() const override;
};

}  // namespace game
