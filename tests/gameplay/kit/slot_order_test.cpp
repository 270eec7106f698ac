// Which slots each grade opens, for each way a row of slots fills.

#include "gameplay/kit/station.h"

#include <gtest/gtest.h>

namespace {

using kit::ShownSlots;
using kit::SlotOrder;
using Slots = std::vector<size_t>;

TEST(SlotOrders, EachGradeOpensItsSlots) {
    struct Case {
        SlotOrder order;
        // May fall outside the row: under FromLast, 5 of 3 slots shows all three, and 0 still
        // shows the last one. All ignores it, so 1 of 2 shows both.
        int count;
        size_t slots;
        // Indices in ascending order, not opening order, since the vectors compare element by
        // element: MiddleFirst opens slot 1 first, yet a count of 2 expects {0, 1}.
        Slots shown;
    };
    const Case cases[] = {
        {SlotOrder::MiddleFirst, 1, 3, {1}},
        {SlotOrder::MiddleFirst, 2, 3, {0, 1}},
        {SlotOrder::FromFirst, 1, 3, {0}},
        {SlotOrder::FromFirst, 3, 3, {0, 1, 2}},
        {SlotOrder::FromLast, 4, 8, {4, 5, 6, 7}},
        {SlotOrder::FromLast, 8, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
        {SlotOrder::FromLast, 5, 3, {0, 1, 2}},
        {SlotOrder::FromLast, 0, 3, {2}},
        {SlotOrder::All, 1, 2, {0, 1}},
        {SlotOrder::All, 3, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownSlots(c.order, c.count, c.slots), c.shown) << c.count;
}

}  // namespace
