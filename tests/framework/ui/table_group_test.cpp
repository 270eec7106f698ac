/*
 * Checks a paged table whose pages are built by routines over several frames: how items are split,
 * which pages get built, and in what order page events arrive. The fixture sets the callbacks; a
 * test adds templates and counts, in either order, then runs ShowPage or UpdateAllPages and reads
 * the events, each noted as a name and page number such as view0.
 */
#include "framework/ui/table_group.h"

#include "engine/scene/world.h"
#include "support/expect_errors.h"
#include "support/ui_fixture.h"

#include <nlohmann/json.hpp>

namespace {

using framework::ui::TableGroup;

std::shared_ptr<engine::Template> PageTemplate() {
    // The TablePage entry is what makes this usable as a page; the item template lacks it, and the
    // last test uses that.
    return engine::Template::FromJson(
        "page", {{"name", "page"}, {"size", {600, 400}}, {"TablePage", engine::Json::object()}});
}
std::shared_ptr<engine::Template> ItemTemplate() {
    return engine::Template::FromJson("item", {{"name", "item"}, {"size", {100, 100}}});
}

// A group whose owner records every item filled and every page event.
class TableGroupTest : public test::UiFixture {
protected:
    TableGroupTest() {
        // Makes one recorder per event. Only the pointer to the name is captured, which is fine
        // for string literals since they live as long as the program.
        auto event = [this](const char* what) {
            return [this, what](engine::Object&, int page) { events.push_back(what + std::to_string(page)); };
        };
        group.InitDelegate(
            [](engine::Object& item, int index) { item.SetName("item" + std::to_string(index)); },
            event("in"), event("out"), event("view"), event("gone"));
    }

    // The handle is held until all frames have run. The default leaves time for building and
    // turning pages; tests of early failures pass fewer frames.
    void Run(engine::Routine routine, int frames = 200) {
        auto handle = group.StartRoutine(std::move(routine));
        for (int i = 0; i < frames; ++i) Frame();
    }

    engine::Object& groupObject = Box("book", {0, 0}, {600, 400}, nullptr, false);
    TableGroup& group = groupObject.Add<TableGroup>();
    std::vector<std::string> events;
};

TEST_F(TableGroupTest, PagesSplitTheItemsAndTheLastHoldsTheRest) {
    // 23 items at 10 a page make 10 + 10 + 3, so 3 pages, while 20 fill exactly 2 with no empty
    // third.
    EXPECT_EQ(TableGroup::GetMaxPageCount(23, 10), 3);
    EXPECT_EQ(TableGroup::GetMaxPageCount(20, 10), 2);
    EXPECT_EQ(TableGroup::GetMaxPageCount(5, 0), 0) << "no division by an empty page";
    group.InitTemplates(PageTemplate(), ItemTemplate());
    group.InitCount(10, 23);
    Run(group.ShowPage(0));
    EXPECT_EQ(group.CreatedPages(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(group.GetPage(2)->GetPageItemsCount(), 3);
    // Item 21 is on page 21 / 10 = 2 at place 21 % 10 = 1. GetItemIndex answers with the place on
    // the page, not the overall index.
    engine::Object* item = group.GetItemGo(21);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), "item21");
    EXPECT_EQ(group.GetPage(2)->GetItemGo(1), item);
    EXPECT_EQ(group.GetItemIndex(*item), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"view0", "gone1", "gone2"}));
    // Lower pages lie above higher ones.
    EXPECT_GT(group.GetPage(0)->object().siblingIndex(), group.GetPage(2)->object().siblingIndex());

    test::ExpectErrors errors;
    EXPECT_EQ(group.GetPageItemsCount(3), 0);
    EXPECT_EQ(group.GetPage(5), nullptr);
    Run(group.ShowPage(3), 3);
    // One error each for GetPageItemsCount(3), GetPage(5) and ShowPage(3), as the valid pages are
    // 0 to 2.
    EXPECT_EQ(errors.messages.size(), 3u);
    EXPECT_EQ(errors.messages.back(), "TableGroup :: ShowPage : ((index >= maxPageCount))");
}

TEST_F(TableGroupTest, ShowingAPageBuildsThreeNeighboursEachSideAndTurnsThePages) {
    group.InitTemplates(PageTemplate(), ItemTemplate());
    // 80 items at 4 a page make 20 pages, so page 10 has three full neighbours on both sides.
    group.InitCount(4, 4 * 20);
    Run(group.ShowPage(0));
    EXPECT_EQ(group.CreatedPages(), (std::vector<int>{0, 1, 2, 3}));
    events.clear();
    Run(group.ShowPage(10));
    // Pages 0 to 3 are kept from the first call, and 4 to 6 are skipped because they lie outside 7
    // to 13.
    EXPECT_EQ(group.CreatedPages(), (std::vector<int>{0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(group.GetCurrPageIndex(), 10);
    // Forward from 0 to 10: pages that exist come into view, turn out, then all but 10 leave the view.
    std::vector<std::string> expected = {"view0", "view1", "view2",  "view3", "view7",
                                         "view8", "view9", "view10", "out0",  "out1",
                                         "out2",  "out3",  "out7",   "out8",  "out9"};
    // The leaving order is not ascending: first the pages from the earlier call, then 10 and
    // upwards, then 9 downwards. Page 10 itself stays in view.
    for (int p : {0, 1, 2, 3, 10, 11, 12, 13, 9, 8, 7}) {
        if (p != 10) expected.push_back("gone" + std::to_string(p));
    }
    EXPECT_EQ(events, expected);

    events.clear();
    Run(group.ShowPage(9));
    // Turning back brings a page in, where turning forward sent pages out, so in9 takes the place
    // of the out events.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
              (std::vector<std::string>{"view10", "view9", "in9"}));
}

TEST_F(TableGroupTest, RoutinesWaitForTheTemplatesAndForARefill) {
    test::ExpectErrors errors;
    Run(group.ShowPage(0), 2);
    EXPECT_EQ(errors.messages,
              (std::vector<std::string>{
                  "TableGroup :: ShowPage : Please do 'InitRes' and 'InitCount' and 'InitDelegate' first!"}));
    group.InitCount(2, 5);
    auto page = PageTemplate();
    auto item = ItemTemplate();
    group.InitTemplates(page, nullptr);  // the item template is still on its way
    auto handle = group.StartRoutine(group.ShowPage(0));
    for (int i = 0; i < 10; ++i) Frame();
    // A missing item template makes ShowPage wait without an error, and no page is built until it
    // arrives.
    EXPECT_TRUE(group.CreatedPages().empty());
    group.InitTemplates(page, item);
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(group.CreatedPages(), (std::vector<int>{0, 1, 2}));

    // A refill with fewer items per page; a page shown meanwhile waits for it.
    group.InitCount(3, 5);
    // Five items at 3 a page need 2 pages, so page 1 keeps items 3 and 4, and page 2, built when
    // there were 2 a page, is no longer needed.
    group.SetPageItemsCount(3);
    auto refill = group.StartRoutine(group.UpdateAllPages());
    events.clear();
    // Started with no frame in between, while the refill is still under way.
    auto show = group.StartRoutine(group.ShowPage(1));
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(group.GetPage(1)->GetPageItemsCount(), 2);
    EXPECT_EQ(group.GetItemGo(4)->name(), "item4");
    EXPECT_FALSE(group.GetPage(2)->object().activeSelf()) << "a page beyond the new count is hidden";
    EXPECT_EQ(events.front(), "view0");
    // Still the single error from the very first call, so neither waiting nor refilling logged
    // anything.
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(TableGroupTest, APageTemplateWithoutPageIsReported) {
    group.InitTemplates(ItemTemplate(), ItemTemplate());
    group.InitCount(2, 2);
    test::ExpectErrors errors;
    Run(group.ShowPage(0), 20);
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_EQ(errors.messages.front(), "TableGroup :: CreatePage : (page == null)");
}

}  // namespace
