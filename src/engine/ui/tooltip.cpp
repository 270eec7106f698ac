/*
 * Shows a text panel at a screen point, shifts it inside its parent and hides it when its time is
 * up. Show sets the text, activates the object and fixes the hide time before it places the panel;
 * Update compares that time with the real clock and calls Hide.
 */
#include "engine/ui/tooltip.h"

#include "engine/input/raycast.h"
#include "engine/scene/world.h"
#include "engine/ui/label_text.h"

#include <algorithm>

namespace engine {

void Tooltip::Show(std::string_view text, glm::vec2 screenPixel, Alignment anchor, float seconds) {
    if (Graphic* l = label.get()) SetLabelText(*l, text);
    object().SetActive(true);
    if (seconds < 0) seconds = autoHideSeconds;
    hideAt_ = seconds > 0 ? world().clock().realTime + seconds : -1;

    RectTransform* own = rect();
    Object* parent = object().parent();
    if (!own || !parent || !parent->rect()) return;
    // The anchor's fraction of the panel sits on the point (y of the fraction measured from the top).
    glm::vec2 pivot(AlignmentFraction(anchor, 0), 1 - AlignmentFraction(anchor, 1));
    own->SetPivot(pivot);
    glm::vec2 point = ScreenToLocal(*parent, screenPixel);
    // Keep the whole panel inside the parent.
    glm::vec4 area = parent->rect()->rect();
    glm::vec2 size = own->size();
    glm::vec2 low = point - size * pivot, high = low + size;
    glm::vec2 shift(0);
    // The lower edge is checked last and wins when the panel is larger than the area. With an area
    // from 0 to 100 and a panel from 70 to 120, the shift is -20.
    for (int axis = 0; axis < 2; ++axis) {
        float areaLow = area[axis], areaHigh = area[axis] + area[axis + 2];
        if (high[axis] > areaHigh) shift[axis] = areaHigh - high[axis];
        if (low[axis] + shift[axis] < areaLow) shift[axis] = areaLow - low[axis];
    }
    own->SetLocalPosition(glm::vec3(point + shift, own->localPosition().z));
}

void Tooltip::Hide() {
    hideAt_ = -1;
    // A panel that is already hidden raises no second onHidden.
    if (!object().activeSelf()) return;
    object().SetActive(false);
    onHidden();
}

void Tooltip::Update() {
    if (hideAt_ >= 0 && world().clock().realTime >= hideAt_) Hide();
}

DEFINE_COMPONENT(Tooltip);

}  // namespace engine
