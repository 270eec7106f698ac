#include "actions/effects/particle_clip_masks.h"

#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

#include <glm/mat4x4.hpp>

namespace effects {

glm::vec4 ScreenClipRect(const engine::Object& object) {
    auto* canvas = object.GetInParent<engine::Canvas>(true);
    auto* rect = object.rect();
    if (!canvas || !rect) return {-1, -1, 1, 1};
    // The canvas projects its world straight to clip space, with or without a
    // camera; fitted first, since a mask may start before the first drawing.
    engine::Canvas& root = canvas->rootCanvas();
    if (!root.camera) root.FitScreen();
    glm::mat4 projection = root.ViewProjection();
    auto corners = rect->WorldCorners();
    glm::vec4 low = projection * glm::vec4(corners[0], 1);
    glm::vec4 high = projection * glm::vec4(corners[2], 1);
    return {low.x / low.w, low.y / low.w, high.x / high.w, high.y / high.w};
}

void PushClipRect(engine::Object& root, glm::vec4 clip) {
    for (auto* drawable : root.GetAllInChildren<engine::Drawable>(true)) {
        if (!drawable->material || !drawable->material->keywords.contains(kClippableKeyword)) continue;
        // Each drawable works on its own copy, so masks elsewhere keep theirs.
        auto own = std::make_shared<engine::Material>(*drawable->material);
        own->vectors["_ClipRect"] = clip;
        drawable->material = own;
    }
}

void ClipRectPusher::Push(engine::Object& mask) {
    if (auto* rect = mask.rect()) size_ = rect->size();
    PushClipRect(mask, ScreenClipRect(mask));
}

void ClipRectPusher::PushIfResized(engine::Object& mask) {
    auto* rect = mask.rect();
    if (rect && rect->size() != size_) Push(mask);
}

DEFINE_COMPONENT(MaskEx);
DEFINE_COMPONENT(RectMask2dEx);

}  // namespace effects
