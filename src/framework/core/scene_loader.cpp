/*
 * Passes scene requests to the asset service and relays the engine's scene-loaded signal to this
 * service's listeners. The signal is connected in OnCreate and cut in OnDestroy, as its lambda
 * captures this.
 */
#include "framework/core/scene_loader.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_service.h"

#include <string>

namespace framework {

void SceneLoader::OnCreate() {
    Super::OnCreate();
    sceneLoaded_ = world().sceneLoaded.Connect([this](engine::Scene&) { SceneLoadEndHandler(*this); });
}

void SceneLoader::OnDestroy() {
    sceneLoaded_.Disconnect();
    Super::OnDestroy();
}

engine::Routine SceneLoader::BindService() {
    // Looked up once, so the asset service must have registered before this runs. The reference
    // needs a Component, hence the cast here and the cast back in assets().
    assetService_.Reset(dynamic_cast<engine::Component*>(Services::GetService<IAssetService>()));
    Services::AddService<ISceneLoad>(*this);
    co_return;
}

IAssetService* SceneLoader::assets() const { return dynamic_cast<IAssetService*>(assetService_.get()); }

void SceneLoader::LoadScene(std::string_view scene) {
    auto* service = assets();
    if (!service) {
        engine::log::Error("scene {} cannot be loaded: there is no asset service", scene);
        return;
    }
    service->loadLevel("scene/" + std::string(scene), scene);
}

bool SceneLoader::Loading() const {
    auto* service = assets();
    return service && service->Loading();
}

DEFINE_COMPONENT(SceneLoader);

}  // namespace framework
