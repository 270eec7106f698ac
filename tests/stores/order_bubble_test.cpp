// A customer's order bubble in each stall, for an order of three dishes
// served one by one: as each dish lands, the bubble is as tall as one made
// for the dishes still wanted, its tail stays where it points, and those
// dishes stand inside it, apart from each other and from the patience bar.

#include "stores/panel_layout.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/kit/need_base.h"

#include <string>
#include <vector>

namespace {

using gameplay::CustomerOrder;
using gameplay::FoodConfig;

class OrderBubble : public test::PanelLayoutFixture {
protected:
    // The height of a fresh bubble for `foods`, with its patience bar.
    float FreshHeight(const std::vector<FoodConfig>& foods) {
        engine::Object& made =
            world.Instantiate(*library.Load<engine::Template>("customers/util/order_bubble"), canvasObject);
        made.Get<CustomerOrder>()->InitOrder(foods, true);
        float height = made.rect()->size().y;
        world.DestroyNow(made);
        return height;
    }

    // The first order of the running level that asks for three dishes.
    int FirstOrderOfThree() const {
        gameplay::GameLevel& level = *game->gameLevel;
        for (int entry = 0; entry < int(level.GetNormalCustomerOrders().size()); ++entry)
            if (level.GetNormalCustomerOrder(entry).size() == 3) return entry;
        return -1;
    }

    static bool Within(const test::Area& inner, const test::Area& outer) {
        return glm::all(glm::greaterThanEqual(inner.low, outer.low)) &&
               glm::all(glm::lessThanEqual(inner.high, outer.high));
    }
};

TEST_F(OrderBubble, FitsTheDishesStillWantedAsEachIsServed) {
    for (const test::StallPanel& stall : test::kStallPanels) {
        SCOPED_TRACE(stall.store);
        engine::Object& panel = OpenPanel(stall, test::kScreenShapes[0], false);
        int entry = FirstOrderOfThree();
        ASSERT_GE(entry, 0) << "level " << stall.level << " orders no three dishes at once";
        auto* row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
        auto* customer =
            world.Instantiate(*library.Load<engine::Template>("customers/util/girl"), &row->object())
                .Get<gameplay::NormalCustomer>();
        customer->entryIndex = entry;
        customer->InitWithSeat(row->customerSeats.front(), row->object().transform());
        for (int frame = 0; frame < 20 * 60 && !customer->isOrderShowing(); ++frame) Frame();
        ASSERT_TRUE(customer->isOrderShowing());

        CustomerOrder& bubble = *customer->order();
        std::vector<FoodConfig> wanted = game->gameLevel->GetNormalCustomerOrder(entry);
        std::vector<kit::NeedBase*> dishes = bubble.Dishes(false);  // the order's last dish first
        ASSERT_EQ(dishes.size(), 3u);
        float tail = bubble.object().rect()->offsetMin().y;
        // The middle dish first, so that dishes stand both above and below the gap it leaves.
        for (size_t served : {1, 0}) {
            SCOPED_TRACE("after the dish in place " + std::to_string(served));
            dishes[served]->DoReceive(world.CreateObject("food", canvasObject, true));
            for (int frame = 0; frame < 60 && !dishes[served]->isReceived; ++frame) Frame();
            ASSERT_TRUE(dishes[served]->isReceived) << "the food flew for a second";
            wanted.erase(wanted.end() - 1 - std::ptrdiff_t(served));
            Frame();  // the column lays its dishes out again, well before the served dish closes

            EXPECT_FLOAT_EQ(bubble.object().rect()->size().y, FreshHeight(wanted)) << "no room is left empty";
            EXPECT_FLOAT_EQ(bubble.object().rect()->offsetMin().y, tail) << "the tail still points at her";
            test::Area outline = AreaOf(bubble.object(), "the bubble's body");
            // The picture's tail takes its left 22 units of 128; the dishes keep right of it.
            outline.low.x += (outline.high.x - outline.low.x) * 22 / 128;
            test::Area bar = DrawnArea(bubble.timerRoot->object(), "the patience bar");
            EXPECT_TRUE(Within(bar, outline)) << bar.Where() << " leaves " << outline.Where();
            std::vector<test::Area> shown;
            for (kit::NeedBase* dish : bubble.Dishes(false))
                if (!dish->isReceived) shown.push_back(AreaOf(dish->object(), dish->object().name()));
            ASSERT_EQ(shown.size(), wanted.size());
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_TRUE(Within(shown[i], outline)) << shown[i].Where() << " leaves " << outline.Where();
                EXPECT_TRUE(shown[i].Apart(bar)) << shown[i].Where() << " covers " << bar.Where();
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_TRUE(shown[i].Apart(shown[j]))
                        << shown[i].Where() << " covers " << shown[j].Where();
            }
        }
        ClosePanel(panel);
    }
}

}  // namespace
