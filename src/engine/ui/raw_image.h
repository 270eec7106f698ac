#pragma once
// Shows a whole texture, or the part of it that uvRect names (x, y, width,
// height as fractions from its lower left): a render texture, a photo, a
// texture edited in code.

#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
    COMPONENT(RawImage, Graphic)

public:
    glm::vec4 uvRect{0, 0, 1, 1};
    FIELDS(uvRect)

    std::shared_ptr<Texture> texture;
    void SetTexture(std::shared_ptr<Texture> value);

    void PopulateMesh(MeshBuilder& mesh) override;
    Texture* mainTexture() const override { return texture.get(); }

protected:
    size_t MeshKey() const override;
};

}  // namespace engine
