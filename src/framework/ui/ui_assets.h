#pragma once
// How the stages, panels and pop-ups get their object templates, shaders and
// scenes from the bundles: through the asset service once it has started,
// else straight from the world's asset library. A load never answers inside
// the call: its callback runs at the next delivery point, with the asset or
// with nothing when there is none of that name.

#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "framework/core/ref_counting.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Shader;
}

namespace framework::ui {

using TemplatePtr = std::shared_ptr<const engine::Template>;
using ShaderPtr = std::shared_ptr<const engine::Shader>;

namespace UiAssets {

// "bundle|name".
std::string ResourceName(std::string_view bundle, std::string_view name);

// Where the loaded asset's reference goes: the holder's release list, which
// gives it back when the holder goes; without one the asset is not cached
// and its reference is kept for the run.
struct LoadOwner {
    engine::Ref<engine::Tracked> alive;  // the callback is skipped once this is gone
    IReleaseList* holder = nullptr;
};
void LoadTemplate(std::string_view bundle, std::string_view name, std::function<void(TemplatePtr)> done,
                  const LoadOwner& owner = {});
void LoadShader(std::string_view bundle, std::string_view name, std::function<void(ShaderPtr)> done,
                const LoadOwner& owner = {});

// Loads the scene `name` from its bundle "scene/<name>" at the next delivery
// point; Loading() is true until then. A missing scene is logged.
void LoadScene(std::string_view name);
bool Loading();
// Whether the package or a resource update holds the bundle.
bool HasBundle(std::string_view bundle);

// Lets the asset service serve its queue (a stage switches it on while it loads).
void SetLoadConcurrency(bool on);
// Gives back what nobody holds: the asset service's unused loads, then the engine's.
void UnloadUnusedLoadedAssets();
void UnloadUnusedAssets();

}  // namespace UiAssets
}  // namespace framework::ui
