#pragma once
// Effect components change the materials of the drawables they drive. Each
// drawable then works on a copy of its own, so that other drawables sharing the
// asset keep their look. Effect shaders take their main colour as "_Color".
#include "engine/render/drawable.h"

#include <memory>
#include <vector>

namespace effects {

inline constexpr const char* kMainColor = "_Color";

// Gives the drawable a copy of its material (of the default one when it has
// none) that only it uses, and returns that copy.
std::shared_ptr<engine::Material> MakeOwnMaterial(engine::Drawable& drawable);

// The enabled drawables on an object and below it that are active, each given its own material.
std::vector<std::shared_ptr<engine::Material>> OwnMaterialsBelow(engine::Object& root);

}  // namespace effects
