/*
 * Finds where a UI element lies in the viewport by converting its lower left and upper right
 * corners. ToViewport projects through the canvas's camera, or goes through screen pixels when
 * there is none.
 */
#include "framework/ui/canvas_utils.h"

#include "engine/input/input_events.h"
#include "engine/scene/object.h"
#include "framework/ui/pointer_gestures.h"

#include <glm/vec4.hpp>

namespace framework::ui::CanvasUtils {

namespace {

glm::vec2 ToViewport(const engine::Canvas& canvas, glm::vec3 corner) {
    if (engine::Camera* camera = canvas.camera.get()) {
        // The projection depends on the size drawn to, so a camera with a target texture is
        // measured by that texture instead of the screen.
        glm::ivec2 target = camera->targetTexture
                                ? glm::ivec2(camera->targetTexture->width(), camera->targetTexture->height())
                                : engine::Input().screenSize;
        glm::vec4 clip = camera->ViewProjection(target) * glm::vec4(corner, 1);
        glm::vec2 ndc = clip.w != 0 ? glm::vec2(clip) / clip.w : glm::vec2(clip);
        return (ndc + 1.0f) * 0.5f;
    }
    glm::vec2 pixel = canvas.WorldToScreen(glm::vec2(corner));
    glm::vec2 screen(UIEventListenerMgr::ScreenWidth(), UIEventListenerMgr::ScreenHeight());
    // On a screen 1080 high, pixel row 270 from the top becomes 0.75 from the bottom.
    return {pixel.x / screen.x, 1.0f - pixel.y / screen.y};  // screen pixels count from the top
}

}  // namespace

glm::vec4 RectTransformToViewportSpace(engine::RectTransform& element, engine::Canvas* canvas) {
    if (!canvas) canvas = element.object().GetInParent<engine::Canvas>(true);
    auto corners = element.WorldCorners();
    // With no canvas given or found above the element, the rectangle is returned in world units,
    // not fractions.
    if (!canvas)
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    glm::vec2 lowerLeft = ToViewport(*canvas, corners[0]);
    glm::vec2 upperRight = ToViewport(*canvas, corners[2]);
    return {lowerLeft, upperRight - lowerLeft};
}

void FillRectTransform(engine::RectTransform& target) { target.FillParent(); }

}  // namespace framework::ui::CanvasUtils
