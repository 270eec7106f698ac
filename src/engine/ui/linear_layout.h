#pragma once
// Children in one row (HorizontalLayout) or one column (VerticalLayout), with
// spacing between them. When the layout controls the children's size, they
// get between their minimum and preferred size as room allows, and room left
// over goes to flexible children (all of them when expanding).

#include "engine/ui/layout_group.h"

namespace engine {

class LinearLayout : public LayoutGroup {
    COMPONENT(LinearLayout, LayoutGroup)

public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool expandChildWidth = false;
    bool expandChildHeight = false;
    FIELDS(spacing, controlChildWidth, controlChildHeight, expandChildWidth, expandChildHeight)

protected:
    // 0 for a row, 1 for a column.
    virtual int MainAxis() const = 0;
    LayoutSizes Measure(int axis) const override;
    std::vector<Placement> Arrange(glm::vec2 size) const override;

private:
    bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    bool Expands(int axis) const { return axis == 0 ? expandChildWidth : expandChildHeight; }
    LayoutSizes ChildSizes(const Object& child, int axis) const;
};

class HorizontalLayout : public LinearLayout {
    COMPONENT(HorizontalLayout, LinearLayout)

protected:
    int MainAxis() const override { return 0; }
};

class VerticalLayout : public LinearLayout {
    COMPONENT(VerticalLayout, LinearLayout)

protected:
    int MainAxis() const override { return 1; }
};

}  // namespace engine
