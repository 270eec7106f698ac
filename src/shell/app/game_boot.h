#pragma once
// What the game's shell needs to start in a world besides the world itself:
// the game's texts, the backend client behind the configuration request, and
// the application object that carries the start-up. The program keeps one
// while its frame loop runs; so does a test that starts the real game.

#include "playerdata/localization/localization.h"
#include "shell/app/application.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_connection.h"

#include <string_view>

namespace engine {
class AssetLibrary;
class World;
}  // namespace engine

namespace shell {

class GameBoot {
public:
    // Throws platform::StartupError naming the texts that cannot be read.
    GameBoot(engine::World& world, engine::AssetLibrary& library,
             platform::backend::BackendConnection& backend,
             std::string_view language = playerdata::SystemLanguage());
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    // Makes the persistent application object; it starts over the next frames.
    Application& Launch();
    playerdata::Localization& texts() { return texts_; }
    platform::backend::BackendClient& client() { return client_; }

private:
    engine::World& world_;
    playerdata::Localization texts_;
    platform::backend::BackendClient client_;
};

}  // namespace shell
