/*
 * Lays children out in a line, with one set of code for rows and columns that indexes vectors by
 * main and cross axis. Measure totals what the children ask for, and Arrange turns those totals
 * and the actual size into one rectangle per child. Both go through ChildSizes, so they agree on
 * what a child needs.
 */
#include "engine/ui/linear_layout.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace engine {

LayoutSizes LinearLayout::ChildSizes(const Object& child, int axis) const {
    LayoutSizes sizes = LayoutSizesOf(child, axis);
    // A child whose size is not controlled asks for exactly its current size, leaving nothing to
    // shrink.
    if (!Controls(axis)) sizes.min = sizes.preferred = child.rect()->size()[axis];
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayout::Measure(int axis) const {
    auto children = Children();
    LayoutSizes total;
    bool along = axis == MainAxis();
    for (Object* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // Sizes add up along the line, but the largest child counts across it. The empty check keeps
    // the unsigned size() - 1 from wrapping.
    float gaps = along && !children.empty() ? spacing * float(children.size() - 1) : 0;
    total.min += padding.Along(axis) + gaps;
    total.preferred += padding.Along(axis) + gaps;
    return total;
}

std::vector<LayoutGroup::Placement> LinearLayout::Arrange(glm::vec2 size) const {
    auto children = Children();
    std::vector<Placement> out(children.size());
    for (size_t i = 0; i < children.size(); ++i) out[i].child.Reset(children[i]);
    if (children.empty()) return out;

    int main = MainAxis(), cross = 1 - main;
    // Along the line: shrink from preferred towards minimum, or hand out what is left.
    LayoutSizes total = Measure(main);
    float room = size[main];  // the totals include the padding and the gaps
    // Every child gives way by the same fraction. Two controlled children with min 50 and
    // preferred 100, spacing 10 and no padding total 110 and 210; a room of 200 gives 0.9, so each
    // gets 95 and the second starts at 105.
    float towardsPreferred = total.preferred > total.min
                                 ? std::clamp((room - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
                                 : 1.0f;
    float extra = std::max(0.0f, room - total.preferred);
    float position = padding.Start(main);
    // With no flexible child to take the spare room, the whole line is shifted by the alignment
    // instead.
    if (extra > 0 && total.flexible <= 0) position += extra * AlignmentFraction(childAlignment, main);

    float crossRoom = size[cross] - padding.Along(cross);
    for (size_t i = 0; i < children.size(); ++i) {
        Object& child = *children[i];
        LayoutSizes s = ChildSizes(child, main);
        float slot = s.min + (s.preferred - s.min) * towardsPreferred;
        // Spare room is shared by weight: 40 over flexible sizes 1 and 3 gives 10 and 30.
        if (extra > 0 && total.flexible > 0) slot += extra * s.flexible / total.flexible;
        // A child that keeps its own size is aligned inside its slot, and the next one starts
        // after the slot, not after the child.
        float length = Controls(main) ? slot : child.rect()->size()[main];
        out[i].position[main] = position + (slot - length) * AlignmentFraction(childAlignment, main);
        out[i].size[main] = length;
        position += slot + spacing;

        LayoutSizes c = ChildSizes(child, cross);
        float breadth = child.rect()->size()[cross];
        if (Controls(cross)) {
            // A flexible child fills the breadth; others stop at their preferred size. The minimum
            // wins even when it overflows the room.
            breadth = c.flexible > 0 ? std::max(crossRoom, c.min)
                                     : std::max(c.min, std::min(c.preferred, crossRoom));
        }
        out[i].position[cross] =
            padding.Start(cross) + (crossRoom - breadth) * AlignmentFraction(childAlignment, cross);
        out[i].size[cross] = breadth;
    }
    return out;
}

DEFINE_COMPONENT(LinearLayout);
DEFINE_COMPONENT(HorizontalLayout);
DEFINE_COMPONENT(VerticalLayout);

}  // namespace engine
