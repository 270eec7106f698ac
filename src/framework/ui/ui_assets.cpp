/*
 * Sends each request down one of two routes: to the asset service when the lookup yields one,
 * otherwise to the current world's resolver. The choice is made afresh on every call. Template and
 * shader loads share one helper that wraps the caller's callback in an owner check, while scene
 * loads without a service wait in the scheduler and are counted until they run.
 */
#include "framework/ui/ui_assets.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/text_asset.h"
#include "engine/render/shader.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_bundle_manager.h"
#include "framework/assets/asset_service.h"
#include "framework/assets/resource_util.h"
#include "framework/ui/ui_scheduler.h"

namespace framework::ui {
namespace {

IAssetService* Service() { return Services::GetService<IAssetService>(); }

engine::AssetResolver* Resolver() { return engine::World::Current().assets(); }

// A count rather than a flag, so overlapping requests add up: two pending scenes give 2, and it is
// back at 0 only when both deferred calls have run.
int& ScenesLoading() {
    static int loading = 0;
    return loading;
}

template <class T>
void Load(std::string_view bundle, std::string_view name, std::function<void(std::shared_ptr<const T>)> done,
          const UiAssets::LoadOwner& owner) {
    // Noted now because an empty reference later could mean either that no owner was given or that
    // the owner has gone, and only the second may silence the callback.
    bool owned = bool(owner.alive);
    auto answer = [alive = owner.alive, owned, done = std::move(done)](std::shared_ptr<const T> asset) {
        if (owned && !alive) return;
        if (done) done(std::move(asset));
    };
    if (IAssetService* service = Service()) {
        AssetLoadCallback<T> callback = [answer](std::shared_ptr<const T> asset, const std::string&) {
            answer(std::move(asset));
        };
        if (owner.holder) {
            ResourceUtil::LoadAssetToReleaseList<T>(bundle, name, std::move(callback), owner.holder);
        } else if (auto loaded = service->LoadAsset<T>(bundle, name, std::move(callback), false)) {
            // One reference for the run, however often it is asked for: shared
            // templates such as the tip and the blur object stay loaded.
            ExtendRefCounter::Retain(*loaded);
            // From a count of 0 the retain gives 1, which stays; from 1 it gives 2 and the release
            // brings it back to 1.
            if (loaded->RefCount() > 1) ExtendRefCounter::Release(*loaded);
        }
        return;
    }
    // Before the asset service has started (tools, early start-up): the world's library.
    std::string resource = UiAssets::ResourceName(bundle, name);
    // Captures an owned string, since the views passed in may be gone by the time this runs. A
    // missing resolver, an unknown name and an asset of another type all end as a null pointer,
    // which is still handed on after the warning.
    UiScheduler::After(0, true, [resource, answer] {
        std::shared_ptr<const T> asset;
        if (engine::AssetResolver* assets = Resolver())
            asset = std::dynamic_pointer_cast<const T>(assets->Find(T::kKind, resource, {}));
        if (!asset) engine::log::Warning("no {} '{}' in the bundles", T::kKind, resource);
        answer(std::move(asset));
    });
}

void LoadSceneFromLibrary(std::string scene) {
    // A resolver that is absent or not an AssetLibrary leaves the source empty and ends in the
    // second error below.
    auto* library = dynamic_cast<engine::AssetLibrary*>(Resolver());
    std::shared_ptr<const engine::Template> source;
    try {
        if (library) source = library->LoadScene(scene);
    } catch (const std::exception& error) {
        engine::log::Error("scene '{}': {}", scene, error.what());
        return;
    }
    if (!source) {
        engine::log::Error("scene '{}' could not be loaded", scene);
        return;
    }
    engine::World::Current().LoadScene(*source);
}

}  // namespace

namespace UiAssets {

std::string ResourceName(std::string_view bundle, std::string_view name) {
    return std::string(bundle) + "|" + std::string(name);
}

void LoadTemplate(std::string_view bundle, std::string_view name, std::function<void(TemplatePtr)> done,
                  const UiAssets::LoadOwner& owner) {
    Load<engine::Template>(bundle, name, std::move(done), owner);
}

void LoadShader(std::string_view bundle, std::string_view name, std::function<void(ShaderPtr)> done,
                const UiAssets::LoadOwner& owner) {
    // Bundles hold the source; the shader is compiled from it under its resource name.
    std::string resource = ResourceName(bundle, name);
    // The owner check runs before this lambda, so no shader is compiled for an owner that has
    // gone. A missing source reaches the caller as null.
    Load<engine::ShaderSource>(
        bundle, name,
        [resource, done = std::move(done)](const std::shared_ptr<const engine::ShaderSource>& source) {
            if (done) done(source ? engine::Shader::FromSource(resource, source->source) : nullptr);
        },
        owner);
}

void LoadScene(std::string_view name) {
    std::string scene(name);
    if (IAssetService* service = Service()) {
        service->loadLevel("scene/" + scene, scene);
        return;
    }
    ++ScenesLoading();
    UiScheduler::After(0, true, [scene] {
        // Lowered before the load, so the count stays balanced when the scene is missing or its
        // loading throws.
        --ScenesLoading();
        LoadSceneFromLibrary(scene);
    });
}

bool Loading() {
    if (IAssetService* service = Service()) return service->Loading();
    return ScenesLoading() > 0;
}

bool HasBundle(std::string_view bundle) {
    if (Service()) return AssetBundleManager::CheckAssetBundleExist(bundle);
    auto* library = dynamic_cast<engine::AssetLibrary*>(Resolver());
    return library && library->manifest().Find(bundle);
}

// Without a service the setting is dropped, not remembered for a later one.
void SetLoadConcurrency(bool on) {
    if (IAssetService* service = Service()) service->SetLoadConcurrency(on);
}

void UnloadUnusedLoadedAssets() {
    if (IAssetService* service = Service()) service->UnloadUnusedLoadedAsset();
}

void UnloadUnusedAssets() {
    if (IAssetService* service = Service()) {
        service->RequestUnloadEngineUnusedAsset();
    } else if (auto* library = dynamic_cast<engine::AssetLibrary*>(Resolver())) {
        library->DropCache();
    }
}

}  // namespace UiAssets
}  // namespace framework::ui
