#pragma once
// A material: a shader and the values of its parameters. Materials are assets
// that drawing components share; a component that changes a parameter works
// on its own copy.

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine {

class Material : public Asset {
public:
    static constexpr std::string_view kKind = "material";

    std::string shader = "ui/default";  // a shader asset's name
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    int renderQueue = 3000;
};

}  // namespace engine
