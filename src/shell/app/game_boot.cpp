#include "shell/app/game_boot.h"

#include "playerdata/data/user_data_mgr.h"
#include "shell/app/backend_config.h"
#include "shell/app/game_system.h"
#include "shell/app/server_config.h"
#include "shell/net/http_mgr.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/kit/grades.h"

#include "platform/startup_error.h"

#include <fmt/format.h>

namespace shell {
namespace {

// English and the player's language now; the others when the player picks one.
playerdata::Localization OpenTexts(engine::AssetLibrary& library, std::string_view language) {
    try {
        return playerdata::Localization(playerdata::Localization::ReaderOf(library), language);
    } catch (const std::exception& e) {
        throw platform::StartupError(fmt::format("the game's texts cannot be read: {}", e.what()));
    }
}

}  // namespace

GameBoot::GameBoot(engine::World& world, engine::AssetLibrary& library,
                   platform::backend::BackendConnection& backend, std::string_view language)
    : world_(world),
      texts_(OpenTexts(library, language)),
      client_(*backend.web, backend.endpoints, backend.phrases, StoredPhraseName, Build::Version) {
    texts_.MakeActive();
    LumoGameSystem::requestConfig = ConfigurationFrom(client_);
    HttpMgr::UseClient(&client_);
    // Levels are read from the game's bundles, and the kitchen cooks at the grades the player bought.
    gamecore::LevelFactory::UseLibrary(&library);
    kit::InstallGradeReader([](gamecore::UpgradeItem item) {
        return playerdata::UserDataMgr::Instance().GetUpgradeItemGrade(item);
    });
}

GameBoot::~GameBoot() {
    LumoGameSystem::requestConfig = {};
    HttpMgr::UseClient(nullptr);
    gamecore::LevelFactory::UseLibrary(nullptr);
    kit::InstallGradeReader(nullptr);
}

Application& GameBoot::Launch() { return Application::Create(world_); }

}  // namespace shell
