#pragma once
// The warm light round lit lanterns: one picture over the lantern table and
// its basket, drawn with a glow material of its own that lights up to four
// places: the lantern lit at the table, and each of the basket's three slots.

#include "engine/assets/text_asset.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

#include <glm/vec2.hpp>

#include <memory>

namespace n2 {

class HuaDengMask : public engine::Component {
    COMPONENT(HuaDengMask, engine::Component)

public:
    std::shared_ptr<const engine::ShaderSource> glow;  // the glow's shader
    engine::Ref<engine::Image> maskImg;                // drawn with the glow
    engine::Ref<engine::Object> staticAnchor;          // where the lantern lit at the table stands
    float radius = 70;                                 // of one lantern's light, in the picture's units
    FIELDS(glow, maskImg, staticAnchor, radius)

    // The lantern lit at the table glows, or no longer.
    void UpdatePosStatic(bool isShow);
    // The lantern in basket slot `index` (1 to 3) glows at a world position;
    // the origin puts its light out. Any other index is ignored.
    void UpdatePosDynamic(int index, glm::vec2 world);
    // What the material holds for centre `n` (1 to 4), in the picture's units.
    glm::vec4 Center(int n) const;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void SetCenter(int n, glm::vec2 world, bool lit);
    std::shared_ptr<engine::Material> materialInstance;
};

}  // namespace n2
