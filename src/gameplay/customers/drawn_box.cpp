/*
 * Measures objects in screen pixels by mapping the world corners of their rectangles through the
 * canvas. The caller owns the optional box: it stays empty until a first corner is added, and
 * handing the same box to several calls gives one box round them all.
 */
#include "gameplay/customers/drawn_box.h"

#include "gameplay/customers/customer.h"
#include "gameplay/panel/in_use_prop_ui.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <glm/common.hpp>

namespace gameplay {

using framework::ui::PixelBox;

namespace {

void AddMappedRect(const engine::Object& object, const engine::Canvas::ScreenMapping& toScreen,
                   std::optional<PixelBox>& box) {
    const engine::RectTransform* rect = object.rect();
    if (!rect) return;
    for (const glm::vec3& corner : rect->WorldCorners()) {
        glm::vec2 pixel = toScreen(glm::vec2(corner));
        // The first corner makes a box of no size at its own pixel; starting from zero would
        // stretch the box to the screen's origin.
        if (!box) box = PixelBox{pixel, pixel};
        // Taken per axis, so turned or mirrored rectangles work too: corners (10, 40) and (30, 20)
        // give low (10, 20) and high (30, 40).
        box->low = glm::min(box->low, pixel);
        box->high = glm::max(box->high, pixel);
    }
}

void AddMappedDrawn(const engine::Object& object, const engine::Canvas::ScreenMapping& toScreen,
                    std::optional<PixelBox>& box) {
    // An inactive object ends the descent for its whole branch, while one whose graphic is merely
    // disabled still has its children visited.
    if (!object.activeInHierarchy()) return;
    if (const auto* graphic = object.Get<engine::Graphic>(); graphic && graphic->enabled())
        AddMappedRect(object, toScreen, box);
    for (const auto& child : object.children()) AddMappedDrawn(*child, toScreen, box);
}

}  // namespace

void AddRect(const engine::Object& object, const engine::Canvas& canvas, std::optional<PixelBox>& box) {
    AddMappedRect(object, canvas.WorldToScreenMapping(), box);
}

void AddDrawn(const engine::Object& object, const engine::Canvas& canvas, std::optional<PixelBox>& box) {
    // The mapping is made once and passed down the whole tree.
    AddMappedDrawn(object, canvas.WorldToScreenMapping(), box);
}

const engine::Object* FaceOf(const CustomerBase& customer) {
    return customer.walkAnim ? customer.walkAnim->object().Find("slots/head") : nullptr;
}

std::vector<engine::Object*> PropButtons(const InUsePropUI& bar) {
    std::vector<engine::Object*> buttons;
    for (engine::Object* button :
         {bar.buKaoHu.get(), bar.liKeShu.get(), bar.doubleCoin.get(), bar.autoSend.get()})
        if (button) buttons.push_back(button);
    // This one is held as a component, so its object is taken.
    if (bar.danGaoBtn) buttons.push_back(&bar.danGaoBtn->object());
    return buttons;
}

}  // namespace gameplay
