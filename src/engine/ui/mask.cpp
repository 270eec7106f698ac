#include "engine/ui/mask.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <glm/common.hpp>

namespace engine {

glm::vec4 RectMask::WorldClip() const {
    RectTransform* r = rect();
    if (!r) return glm::vec4(0);
    glm::vec4 area = r->rect();
    glm::vec2 low(area.x + padding.x, area.y + padding.y);
    glm::vec2 high(area.x + area.z - padding.z, area.y + area.w - padding.w);
    glm::vec2 worldLow(1e30f), worldHigh(-1e30f);
    for (glm::vec2 corner : {low, high, glm::vec2(low.x, high.y), glm::vec2(high.x, low.y)}) {
        glm::vec2 p(r->TransformPoint({corner, 0}));
        worldLow = glm::min(worldLow, p);
        worldHigh = glm::max(worldHigh, p);
    }
    return {worldLow, worldHigh};
}

}  // namespace engine
