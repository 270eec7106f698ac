#pragma once
// The game's shell in a world over the game's own bundles: a fresh data folder
// and preference store, the game's texts, a pointer system for the back key,
// and the local backend behind the configuration request, polled every frame
// as the program polls it. Every hook the shell offers starts empty.

#include "framework/ui/ui_fixture.h"
#include "support/temporary_folder.h"

#include "playerdata/data/user_data_mgr.h"
#include "shell/app/game_boot.h"
#include "shell/app/game_system.h"
#include "shell/app/server_config.h"
#include "shell/app/shell_hooks.h"
#include "shell/stages/stages.h"

#include "platform/backend/backend_connection.h"

#include "engine/input/pointer_system.h"
#include "engine/prefs/pref_store.h"
#include "framework/assets/asset_bundle_manager.h"
#include "framework/config/app_context.h"
#include "gamecore/bus/game_driver.h"
#include "gameplay/running/game_logic.h"

#include <memory>
#include <optional>

namespace test {

class ShellWorld : public UiWorld {
protected:
    ShellWorld() {
        framework::SetAppFolders({dataFolder, folder.path() / "cache"});
        OpenStore();
        shell::ServerConfig = {};
        playerdata::UserDataMgr::Instance().ResetTempState();
        framework::AssetBundleManager::SetFolders({GameBundles(), NoUpdates()});
        pollBackend = world.inputPhase.Connect([this] {
            if (backend.web) backend.web->Poll();
        });
    }
    ~ShellWorld() override {
        shell::GameSystemHooks::setMainEntryType = {};
        shell::GameSystemHooks::setLoginEntryType = {};
        gameplay::GameLogic::hooks() = {};
        shell::ServerConfig = {};
        playerdata::UserDataMgr::Instance().ResetTempState();
        playerdata::UserDataMgr::Instance().SetHooks({});
        gamecore::GameDriver::Instance().Clear();
        framework::SetPreferences(nullptr);
    }

    // Closes and opens the store again, as a later run would.
    void OpenStore() {
        framework::SetPreferences(nullptr);
        store.reset();
        store = std::make_unique<engine::PrefStore>(dataFolder);
        framework::SetPreferences(store.get());
    }

    shell::Application& Launch() { return boot.Launch(); }
    shell::LumoGameSystem* System() { return shell::LumoGameSystem::Instance(); }

    template <class Stage>
    bool RunUntilStage(int maxFrames = 900) {
        return RunUntil(
            [] {
                auto* runner = dynamic_cast<framework::ui::StageRunner*>(
                    framework::Services::GetService<framework::ui::IStageRunner>());
                return runner && !runner->loading() && dynamic_cast<Stage*>(runner->CurrentStage());
            },
            maxFrames);
    }

    static std::filesystem::path Made(std::filesystem::path path) {
        std::filesystem::create_directories(path);
        return path;
    }

    TemporaryFolder folder{"shell"};
    std::filesystem::path dataFolder = Made(folder.path() / "data");
    std::unique_ptr<engine::PrefStore> store;
    engine::PointerSystem pointers{world};
    platform::backend::BackendConnection backend =
        platform::backend::ConnectBackend(folder.path() / "no-settings.ini", dataFolder);
    shell::GameBoot boot{world, library, backend, "en"};
    engine::Connection pollBackend;
};

}  // namespace test
