#pragma once
// How the stages, panels and pop-ups get their object templates, shaders and
// scenes from the bundles. A load never answers inside the call: its callback
// runs at the next delivery point, after the updates of the frame, with the
// asset or with nothing when there is none of that name.

#include "engine/scene/ref.h"
#include "engine/scene/template.h"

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

// "bundle|name", or a global name when `bundle` is empty.
std::string ResourceName(std::string_view bundle, std::string_view name);

// The callback is skipped when `owner` is given and is gone by then.
void LoadTemplate(std::string_view bundle, std::string_view name, std::function<void(TemplatePtr)> done,
                  engine::Ref<engine::Tracked> owner = {});
void LoadShader(std::string_view bundle, std::string_view name, std::function<void(ShaderPtr)> done,
                engine::Ref<engine::Tracked> owner = {});
// A template straight away, or nothing; for templates the code names by their
// global name ("prefabs/StageObject").
TemplatePtr FindTemplate(std::string_view globalName);

// Loads the scene `name` from its bundle "scene/<name>" at the next delivery
// point; Loading() is true until then. A missing scene is logged.
void LoadScene(std::string_view name);
bool Loading();

// Drops what the loader keeps of assets nobody holds any more.
void UnloadUnusedAssets();

}  // namespace UiAssets
}  // namespace framework::ui
