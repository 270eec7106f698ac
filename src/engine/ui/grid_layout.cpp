/*
 * Works out how many columns and rows a set of equal cells needs, and from that both the size the
 * group asks for and the place of each child. GridShape() is the shared step: Measure() calls it
 * with the current rectangle and Arrange() with the size it is given. A flexible grid therefore
 * depends on that size, while a fixed one depends only on the child count and the constraint.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/object.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Division rounded up: 7 children in lines of 3 need 3 lines, and no children need none.
int CeilDiv(size_t a, int b) { return b <= 0 ? 0 : int((a + size_t(b) - 1) / size_t(b)); }

}  // namespace

int GridLayout::Fitting(float length, int axis) const {
    // One spacing is added because n cells have only n - 1 gaps: 320 with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. The small extra keeps rounding from losing an exact fit.
    float room = length - padding.Along(axis) + spacing[axis] + 0.001f;
    return std::max(1, int(std::floor(room / (cellSize[axis] + spacing[axis]))));
}

glm::ivec2 GridLayout::GridShape(size_t count, glm::vec2 size) const {
    int fixed = std::max(1, constraintCount);
    int columns, rows;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    } else if (startAxis == GridAxis::Horizontal) {
        columns = Fitting(size.x, 0);
        rows = CeilDiv(count, columns);
    } else {
        rows = Fitting(size.y, 1);
        columns = CeilDiv(count, rows);
    }
    return {columns, rows};
}

LayoutSizes GridLayout::Measure(int axis) const {
    size_t count = Children().size();
    glm::vec2 size = rect() ? rect()->size() : glm::vec2(0);
    int cells = GridShape(count, size)[axis];
    if (constraint == GridConstraint::Flexible && axis == (startAxis == GridAxis::Horizontal ? 0 : 1)) {
        cells = std::min<int>(cells, int(count));  // along the filling axis, no wider than the children
    }
    float length =
        padding.Along(axis) + float(cells) * cellSize[axis] + float(std::max(0, cells - 1)) * spacing[axis];
    float least = padding.Along(axis) + cellSize[axis];
    // Without children the length is the padding alone, which is less than one cell, so the
    // minimum is capped to it.
    return {std::min(least, length), length, 0};
}

std::vector<LayoutGroup::Placement> GridLayout::Arrange(glm::vec2 size) const {
    auto children = Children();
    std::vector<Placement> out(children.size());
    glm::ivec2 shape = GridShape(children.size(), size);
    int along = startAxis == GridAxis::Horizontal ? 0 : 1;
    int perLine = std::max(1, shape[along]);
    // The cells actually used, for aligning the block.
    glm::ivec2 used;
    // A line with room for 5 but only 2 children counts as 2 wide, so alignment centres what is
    // there and not the empty cells.
    used[along] = std::clamp(perLine, 1, std::max<int>(1, int(children.size())));
    used[1 - along] = std::max(1, CeilDiv(children.size(), perLine));
    glm::vec2 block = glm::vec2(used) * cellSize + glm::vec2(used - 1) * spacing;
    glm::vec2 start;
    for (int axis = 0; axis < 2; ++axis) {
        float room = size[axis] - padding.Along(axis);
        start[axis] = padding.Start(axis) + (room - block[axis]) * AlignmentFraction(childAlignment, axis);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        glm::ivec2 cell;
        // Filling by rows with 3 per line, child 4 lands in column 1 of row 1; filling by columns
        // swaps the two.
        cell[along] = int(i) % perLine;
        cell[1 - along] = int(i) / perLine;
        out[i].child.Reset(children[i]);
        out[i].position = start + glm::vec2(cell) * (cellSize + spacing);
        out[i].size = cellSize;
    }
    return out;
}

DEFINE_COMPONENT(GridLayout);

}  // namespace engine
