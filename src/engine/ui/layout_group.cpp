/*
 * Applies the placements that a derived layout works out in Arrange, and skips the work when they
 * equal the last ones applied.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/object.h"

namespace engine {

float AlignmentFraction(Alignment alignment, int axis) {
    int index = static_cast<int>(alignment);
    // The enum runs row by row, three to a row: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across
    // and 7 / 3 = 2 gives 1 down.
    return 0.5f * float(axis == 0 ? index % 3 : index / 3);
}

std::vector<Object*> LayoutGroup::Children() const {
    std::vector<Object*> out;
    for (auto& child : object().children()) {
        if (child->activeInHierarchy() && child->rect() && !IgnoresLayout(*child)) out.push_back(child.get());
    }
    return out;
}

void LayoutGroup::ApplyLayout(bool force) {
    RectTransform* own = rect();
    if (!own) return;
    auto placements = Arrange(own->size());
    if (!force && placements == last_) return;
    for (auto& p : placements) {
        if (Object* child = p.child.get()) PlaceChild(*child->rect(), p.position, p.size);
    }
    last_ = std::move(placements);
}

void LayoutGroup::ForceRebuild() { LayoutRebuilder::ForceRebuild(object()); }

void PlaceChild(RectTransform& child, glm::vec2 upperLeft, glm::vec2 size) {
    // With both anchors on the parent's upper-left corner, the size delta is the size itself. The
    // position is that of the pivot with y up: corner (10, 20), size (100, 40) and a centred pivot
    // give (60, -40).
    child.SetAnchors({0, 1}, {0, 1});
    glm::vec2 pivot = child.pivot();
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({upperLeft.x + size.x * pivot.x, -(upperLeft.y + size.y * (1 - pivot.y))});
}

DEFINE_COMPONENT(LayoutGroup);

}  // namespace engine
