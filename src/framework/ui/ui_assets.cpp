#include "framework/ui/ui_assets.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/text_asset.h"
#include "engine/render/shader.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/ui/ui_scheduler.h"

namespace framework::ui {
namespace {

int& ScenesLoading() {
    static int loading = 0;
    return loading;
}

// Answers come with the delayed calls of the frame, never inside the request.
void Deliver(engine::Ref<engine::Tracked> owner, std::function<void()> deliver) {
    bool owned = bool(owner);
    UiScheduler::After(0, true, [owner, owned, deliver = std::move(deliver)] {
        if (owned && !owner) return;
        deliver();
    });
}

engine::AssetResolver* Resolver() { return engine::World::Current().assets(); }

template <class T>
void Load(std::string_view kind, std::string_view bundle, std::string_view name,
          std::function<void(std::shared_ptr<const T>)> done, engine::Ref<engine::Tracked> owner) {
    std::string resource = UiAssets::ResourceName(bundle, name);
    std::string kindName(kind);
    Deliver(std::move(owner), [resource, kindName, done = std::move(done)] {
        std::shared_ptr<const T> asset;
        if (engine::AssetResolver* assets = Resolver())
            asset = std::dynamic_pointer_cast<const T>(assets->Find(kindName, resource, {}));
        if (!asset) engine::log::Warning("no {} '{}' in the bundles", kindName, resource);
        if (done) done(std::move(asset));
    });
}

}  // namespace

namespace UiAssets {

std::string ResourceName(std::string_view bundle, std::string_view name) {
    if (bundle.empty()) return std::string(name);
    return std::string(bundle) + "|" + std::string(name);
}

void LoadTemplate(std::string_view bundle, std::string_view name, std::function<void(TemplatePtr)> done,
                  engine::Ref<engine::Tracked> owner) {
    Load<engine::Template>(engine::Template::kKind, bundle, name, std::move(done), std::move(owner));
}

void LoadShader(std::string_view bundle, std::string_view name, std::function<void(ShaderPtr)> done,
                engine::Ref<engine::Tracked> owner) {
    // Bundles hold the source; the shader is compiled from it under its resource name.
    std::string resource = ResourceName(bundle, name);
    Load<engine::ShaderSource>(
        engine::ShaderSource::kKind, bundle, name,
        [resource, done = std::move(done)](std::shared_ptr<const engine::ShaderSource> source) {
            if (done) done(source ? engine::Shader::FromSource(resource, source->source) : nullptr);
        },
        std::move(owner));
}

TemplatePtr FindTemplate(std::string_view globalName) {
    engine::AssetResolver* assets = Resolver();
    if (!assets) return nullptr;
    return std::dynamic_pointer_cast<const engine::Template>(
        assets->Find(engine::Template::kKind, globalName, {}));
}

void LoadScene(std::string_view name) {
    ++ScenesLoading();
    std::string scene(name);
    Deliver({}, [scene] {
        --ScenesLoading();
        auto* library = dynamic_cast<engine::AssetLibrary*>(Resolver());
        std::shared_ptr<const engine::Template> source;
        if (library) {
            try {
                source = library->LoadScene(scene);
            } catch (const std::exception& error) {
                engine::log::Error("scene '{}': {}", scene, error.what());
            }
        }
        if (!source) {
            engine::log::Error("scene '{}' could not be loaded", scene);
            return;
        }
        engine::World::Current().LoadScene(*source);
    });
}

bool Loading() { return ScenesLoading() > 0; }

void UnloadUnusedAssets() {
    if (auto* library = dynamic_cast<engine::AssetLibrary*>(Resolver())) library->DropCache();
}

}  // namespace UiAssets
}  // namespace framework::ui
