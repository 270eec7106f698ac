/*
 * Decides whether a point may reach what lies under a mask: Mask asks the shapes of its object's
 * graphics, RectMask a padded rectangle in world space.
 */
#include "engine/ui/mask.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"

#include <glm/common.hpp>

namespace engine {

bool Mask::AllowsHit(glm::vec2 worldPoint) const {
    bool shaped = false;
    for (const Graphic* graphic : object().GetAll<Graphic>()) {
        if (!graphic->enabled()) continue;
        if (graphic->IsHit(worldPoint)) return true;
        shaped = true;
    }
    // With no enabled graphic there is no shape to test against, so every point is let through.
    return !shaped;
}

glm::vec4 RectMask::WorldClip() const {
    RectTransform* r = rect();
    if (!r) return glm::vec4(0);
    glm::vec4 area = r->rect();
    glm::vec2 low(area.x + padding.x, area.y + padding.y);
    glm::vec2 high(area.x + area.z - padding.z, area.y + area.w - padding.w);
    glm::vec2 worldLow(1e30f), worldHigh(-1e30f);
    // All four corners are needed because rotation can make any of them the extreme one; the
    // result is the enclosing upright box, as low and high corners rather than position and size.
    for (glm::vec2 corner : {low, high, glm::vec2(low.x, high.y), glm::vec2(high.x, low.y)}) {
        glm::vec2 p(r->TransformPoint({corner, 0}));
        worldLow = glm::min(worldLow, p);
        worldHigh = glm::max(worldHigh, p);
    }
    return {worldLow, worldHigh};
}

bool RectMask::AllowsHit(glm::vec2 worldPoint) const {
    glm::vec4 clip = WorldClip();
    return worldPoint.x >= clip.x && worldPoint.x <= clip.z && worldPoint.y >= clip.y &&
           worldPoint.y <= clip.w;
}

DEFINE_COMPONENT(Mask);
DEFINE_COMPONENT(RectMask);

}  // namespace engine
