#pragma once
// A material: a shader and the values of its parameters. Materials are assets
// that drawing components share; a component that changes a parameter works
// on its own copy.

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace engine {

NAMED_ENUM(BlendMode, int, Premultiplied, Additive, Opaque)

class Material : public Asset {
public:
    static constexpr std::string_view kKind = "material";

    // Sends what still waits to be drawn with this material first.
    ~Material() override;
    Material() = default;
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Make(std::string shader) {
        auto material = std::make_shared<Material>();
        material->shader = std::move(shader);
        return material;
    }

    std::string shader = "ui/default";  // a shader asset's name
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::set<std::string> keywords;  // defined while compiling the shader
    BlendMode blend = BlendMode::Premultiplied;
    int renderQueue = 3000;

    float Float(std::string_view key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
};

// Compiled once, in asset_fields.cpp, for the many components that hold one.
extern template const FieldOps& OpsFor<std::shared_ptr<const Material>>();

}  // namespace engine
