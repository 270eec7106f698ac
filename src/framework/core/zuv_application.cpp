#include "framework/core/zuv_application.h"

#include "engine/scene/log.h"
#include "framework/assets/asset_bundle_manager.h"
#include "framework/config/app_context.h"
#include "framework/config/zuv_frame_config.h"

#include <SDL.h>

namespace framework {

std::string ZuvApplication::StoragePath() { return ZuvFrameConfig::Instance().AppStoragePath(); }

std::filesystem::path ZuvApplication::AssetPath() { return AssetBundleManager::Folders().builtIn; }

std::filesystem::path ZuvApplication::DataPath() { return GetAppFolders().persistentData; }

void ZuvApplication::Quit(int exitCode) {
    if (QuitHandle) {
        QuitHandle(exitCode);
        return;
    }
    // The frame loop ends on the same request as the window's close button.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (SDL_PushEvent(&quit) < 0)
        engine::log::Error("the program could not be asked to quit: {}", SDL_GetError());
}

DEFINE_COMPONENT(ZuvApplication);

}  // namespace framework
