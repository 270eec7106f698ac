#pragma once
// Children in cells of one size, filled row by row (or column by column),
// with as many columns as fit or a fixed number of columns or rows. The block
// of used cells is aligned inside the padded rectangle.

#include "engine/ui/layout_group.h"

namespace engine {

NAMED_ENUM(GridAxis, int, Horizontal, Vertical)
NAMED_ENUM(GridConstraint, int, Flexible, FixedColumnCount, FixedRowCount)

class GridLayout : public LayoutGroup {
    COMPONENT(GridLayout, LayoutGroup)

public:
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    GridAxis startAxis = GridAxis::Horizontal;  // fill rows first, or columns
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    FIELDS(cellSize, spacing, startAxis, constraint, constraintCount)

    // Columns and rows for `count` children in a rectangle of `size`.
    glm::ivec2 GridShape(size_t count, glm::vec2 size) const;

protected:
    LayoutSizes Measure(int axis) const override;
    std::vector<Placement> Arrange(glm::vec2 size) const override;

private:
    // How many cells fit along an axis of this length.
    int Fitting(float length, int axis) const;
};

}  // namespace engine
