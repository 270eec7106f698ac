// The picture of a dish by its kind: one picture a kind, or a table of them
// by two values, and the place that holds them hidden while none shows.

#include "gameplay/kit/kinds.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pictures = std::vector<engine::Ref<engine::Object>>;

Pictures MakePictures(engine::World& world, engine::Object& place, int count) {
    Pictures pictures;
    for (int i = 0; i < count; ++i)
        pictures.emplace_back(&world.CreateObject("picture" + std::to_string(i), &place));
    return pictures;
}

// The index of the one picture shown, -1 for none, -2 for more than one.
int ShownIndex(const Pictures& pictures) {
    int shown = -1;
    for (int i = 0; i < int(pictures.size()); ++i)
        if (pictures[i]->activeSelf()) shown = shown == -1 ? i : -2;
    return shown;
}

TEST(ShowKindAt, ShowsThePictureOfBothValuesOrNone) {
    struct Case {
        int row, column;
        int shown;  // -1: none, and the place hidden
    };
    // Three rows of three, as a lolly's shapes by its dips.
    const Case cases[] = {
        {0, 0, 0},   {0, 2, 2}, {1, 0, 3}, {2, 1, 7}, {2, 2, 8}, {-1, 0, -1},  // no first value
        {0, -1, -1},                                                           // no second value
        {0, 3, -1},  // a second value past its row does not spill into the next
        {3, 0, -1},  // past the last row
    };
    for (const Case& c : cases) {
        engine::World world;
        engine::Object& place = world.CreateObject("place");
        Pictures pictures = MakePictures(world, place, 9);
        kit::ShowKindAt(place, 1, 1, 3, pictures);  // another picture shown first, to be hidden
        kit::ShowKindAt(place, c.row, c.column, 3, pictures);
        EXPECT_EQ(ShownIndex(pictures), c.shown) << c.row << "," << c.column;
        EXPECT_EQ(place.activeSelf(), c.shown >= 0) << c.row << "," << c.column;
    }
}

TEST(ShowKind, ShowsTheKindCountedFromOneAndNoneForZero) {
    engine::World world;
    engine::Object& place = world.CreateObject("place");
    Pictures pictures = MakePictures(world, place, 3);
    kit::ShowKindIn(place, 2, pictures[0], pictures[1], pictures[2]);
    EXPECT_EQ(ShownIndex(pictures), 1);
    EXPECT_TRUE(place.activeSelf());
    kit::ShowKindIn(place, 0, pictures[0], pictures[1], pictures[2]);
    EXPECT_EQ(ShownIndex(pictures), -1);
    EXPECT_FALSE(place.activeSelf());
}

}  // namespace
