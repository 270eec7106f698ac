#pragma once
// The service that loads a stage's scene. A scene named "lane" lives in the
// bundle "scene/lane"; the asset service does the loading and the loader
// tells its listeners each time the engine has put a new scene in place.

#include "engine/scene/signal.h"
#include "framework/core/services.h"

#include <string_view>

namespace framework {

class IAssetService;

class ISceneLoad : public IService {
public:
    // Starts loading the scene; it is in place some frames later.
    virtual void LoadScene(std::string_view scene) = 0;
    // True while the asset service is loading; false without one.
    virtual bool Loading() const = 0;

    // Told, with the loader, after each scene the engine has loaded.
    engine::Signal<ISceneLoad&> SceneLoadEndHandler;
};

class SceneLoader : public ServiceBehaviour, public ISceneLoad {
    COMPONENT(SceneLoader, ServiceBehaviour)

public:
    void LoadScene(std::string_view scene) override;
    bool Loading() const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    engine::Routine BindService() override;

private:
    IAssetService* assets() const;

    engine::Ref<engine::Component> assetService_;
    engine::Connection sceneLoaded_;
};

}  // namespace framework
