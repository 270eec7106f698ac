// Draws the item book and the carousel offscreen and keeps the pictures.

#include "actions/action_ticker.h"
#include "engine/input/input_events.h"
#include "engine/input/pointer_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "framework/plugins/object_lists.h"
#include "framework/ui/special_list.h"
#include "framework/ui/table_group.h"

#include <nlohmann/json.hpp>

namespace {

// The tests compare drawn pixels with these values for equality, so sample points must lie well
// inside a flat area, away from edges.
constexpr uint32_t kCream = 0xfffaf0ff, kWood = 0xd99a5bff, kOutline = 0x4a2a1aff;
constexpr uint32_t kPalette[] = {0xd9483bff, 0xffa53dff, 0xffc233ff, 0x7cc04fff, 0x6fb7a4ff, 0x4f8fc0ff};

// Lays out on a screen of 800 by 400 whose origin is the centre with y upwards, so x runs from
// -400 to 400 and y from -200 to 200, both for boxes and for the points that At reads.
class WidgetsDrawingTest : public test::UiTest {
protected:
    void SetUp() override { SetScreen(800, 400); }

    // A square with a dark outline, as things to touch are drawn.
    engine::Object& Tile(engine::Object& parent, glm::vec2 at, float size, uint32_t fill) {
        // The fill is 8 smaller than the outline, which leaves a border of 4 on each side. The
        // outline is the parent, so moving or scaling the returned object takes the fill along.
        engine::Image& outline = Box(parent, at, {size, size}, kOutline);
        Box(outline.object(), {0, 0}, {size - 8, size - 8}, fill);
        return outline.object();
    }
};

TEST_F(WidgetsDrawingTest, TheBookShowsOnlyItsCurrentPage) {
    engine::Object& canvas = MakeCanvas();
    Box(canvas, {0, 0}, {800, 400}, kWood);
    engine::Object& book = world.CreateObject("book", &canvas, true);
    book.rect()->SetSizeDelta({600, 320});
    auto& group = book.Add<framework::ui::TableGroup>();
    group.InitTemplates(
        engine::Template::FromJson(
            "page", {{"name", "page"}, {"size", {600, 320}}, {"TablePage", engine::Json::object()}}),
        engine::Template::FromJson("item", {{"name", "item"}, {"size", {110, 110}}}));
    // With 8 items to a page, 19 items need three pages, and page 2 is left with items 16, 17 and
    // 18.
    group.InitCount(8, 19);
    auto show = [](engine::Object& page, int) { page.SetActive(true); };
    auto hide = [](engine::Object& page, int) { page.SetActive(false); };
    group.InitDelegate(
        [this](engine::Object& item, int index) {
            // Four columns and two rows: item 13 is fifth on its page counting from 0, so it gets
            // row 1, column 1 and stands at (-65, -65).
            int row = index % 8 / 4, column = index % 4;
            item.rect()->SetAnchoredPosition({-195.0f + 130.0f * float(column), 65.0f - 130.0f * float(row)});
            // An item that already has its tile keeps it, so calling this again for the same
            // object does not stack a second one.
            if (item.childCount() == 0) Tile(item, {0, 0}, 110, kPalette[index % 6]);
        },
        show, show, show, hide);
    auto handle = group.StartRoutine(group.ShowPage(0));
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    for (int p : group.CreatedPages()) {
        engine::Object& page = group.GetPage(p)->object();
        // As first sibling the backing is drawn behind the page's items; left as the last child it
        // would cover them.
        Box(page, {0, 0}, {600, 320}, kCream).object().SetAsFirstSibling();
    }
    handle = group.StartRoutine(group.ShowPage(2));
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    DrawFrame();
    Keep("item_book");
    // Page 2 holds the last three items; the rest of its page is bare.
    EXPECT_EQ(At(-195, 65 - 40), kPalette[16 % 6]);
    EXPECT_EQ(At(195, -65), kCream);
    EXPECT_EQ(At(380, 180), kWood);
}

TEST_F(WidgetsDrawingTest, TheCarouselGrowsItemsTowardsTheMiddle) {
    world.CreateObject("ticker").Add<actions::ZuvActionBehaviour>();
    engine::Object& canvas = MakeCanvas();
    Box(canvas, {0, 0}, {800, 400}, kWood);
    engine::Object& carousel = world.CreateObject("carousel", &canvas, true);
    engine::Object& items = world.CreateObject("items", &carousel, true);
    engine::Object& slots = world.CreateObject("slots", &carousel, true);
    // The slots mirror each other around the third, which is the nearest and the only one at full
    // scale.
    const float z[] = {0, -50, -100, -50, 0};
    const float scale[] = {0.55f, 0.75f, 1, 0.75f, 0.55f};
    for (int i = 0; i < 5; ++i) {
        engine::Object& slot = world.CreateObject("slot", &slots, true);
        slot.transform().SetLocalPosition({-300.0f + 150.0f * float(i), 0, z[i]});
        slot.transform().SetLocalScale(scale[i]);
    }
    carousel.Add<framework::plugins::GameObjectList>().GameObjectLst = {engine::Ref<engine::Object>(&items),
                                                                        engine::Ref<engine::Object>(&slots)};
    auto& list = carousel.Add<framework::ui::SpecialList>();
    std::vector<engine::Object*> tiles;
    tiles.reserve(5);
    for (int i = 0; i < 5; ++i) tiles.push_back(&Tile(canvas, {0, 0}, 160, kPalette[i]));
    list.SetItem(tiles, 0);
    DrawFrame();
    Keep("carousel");
    // At full scale the fill reaches 76 from the centre, so 70 hits it. At 0.55 the whole tile
    // reaches only 44, so the same height shows the background.
    EXPECT_EQ(At(0, 70), kPalette[2]) << "the middle item is full size";
    EXPECT_EQ(At(-300, 70), kWood) << "the end items are smaller";
    EXPECT_EQ(At(-300, 0), kPalette[0]);
}

}  // namespace
