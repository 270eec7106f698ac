#pragma once
// The base of layouts that place the children of their rectangle: padding,
// alignment of the children inside, and whether the layout sets the
// children's sizes. Children that are hidden or ignore layout are skipped.
// A group is also a layout source: its preferred size holds its children.

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class RectTransform;

NAMED_ENUM(Alignment, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight)
// Where along an axis an alignment puts things: 0, 0.5 or 1, measured from the
// left (axis 0) or from the top (axis 1).
float AlignmentFraction(Alignment alignment, int axis);

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    STRUCT_FIELDS(Padding, left, right, top, bottom)

    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    float Start(int axis) const { return axis == 0 ? left : top; }
};

class LayoutGroup : public LayoutController, public LayoutSource {
    COMPONENT(LayoutGroup, LayoutController)

public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    FIELDS(padding, childAlignment)

    void ApplyLayout(bool force) override;
    // Lays out this group's tree now.
    void ForceRebuild();

    float minWidth() const override { return Measure(0).min; }
    float minHeight() const override { return Measure(1).min; }
    float preferredWidth() const override { return Measure(0).preferred; }
    float preferredHeight() const override { return Measure(1).preferred; }
    float flexibleWidth() const override { return Measure(0).flexible; }
    float flexibleHeight() const override { return Measure(1).flexible; }

protected:
    // A child's rectangle from the group's upper-left inner corner, y down.
    struct Placement {
        Ref<Object> child;
        glm::vec2 position{0};
        glm::vec2 size{0};
        bool operator==(const Placement&) const = default;
    };
    // The active children that take part, in order.
    std::vector<Object*> Children() const;
    virtual LayoutSizes Measure(int axis) const = 0;
    virtual std::vector<Placement> Arrange(glm::vec2 size) const = 0;

private:
    std::vector<Placement> last_;
};

// Places a child's rectangle by its upper-left corner in the parent's rectangle.
void PlaceChild(RectTransform& child, glm::vec2 upperLeft, glm::vec2 size);

}  // namespace engine
