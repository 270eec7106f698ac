// A customer's order bubble in each stall, for an order of three dishes
// served one by one: as each dish lands, the bubble is as tall as one made
// for the dishes still wanted, its tail stays where it points, and those
// dishes stand inside it, apart from each other and from the patience bar.
// The tallest order of each store keeps under the top bar on every screen shape.

#include "stores/panel_layout.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"
#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/customers/normal_customer_timer.h"
#include "gameplay/kit/need_base.h"

#include "engine/anim/skeleton.h"

#include <map>
#include <string>
#include <vector>

namespace {

using gamecore::FoodConfig;
using gameplay::CustomerOrder;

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
        gamecore::GameLevel& level = *game->gameLevel;
        for (int entry = 0; entry < int(level.GetNormalCustomerOrders().size()); ++entry)
            if (level.GetNormalCustomerOrder(entry).size() == 3) return entry;
        return -1;
    }

    // A customer at the first seat showing the order of `entry`.
    gameplay::NormalCustomer* OrderingCustomer(engine::Object& panel, int entry) {
        auto* row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
        auto* customer =
            world.Instantiate(*library.Load<engine::Template>("customers/util/girl"), &row->object())
                .Get<gameplay::NormalCustomer>();
        customer->entryIndex = entry;
        customer->InitWithSeat(row->customerSeats.front(), row->object().transform());
        for (int frame = 0; frame < 20 * 60 && !customer->isOrderShowing(); ++frame) Frame();
        EXPECT_TRUE(customer->isOrderShowing());
        return customer;
    }

    // Of all the orders of the store's levels, and of the first draws of its
    // endless level, the one that makes the tallest bubble.
    std::vector<FoodConfig> TallestOrder(std::string_view storeKey) {
        const gamecore::StoreLevels* store = gamecore::StoreByKey(storeKey);
        std::vector<FoodConfig> tallest;
        float most = 0;
        std::map<std::vector<gamecore::FoodType>, float> measured;
        for (int number = store->first.value; number <= store->last.value; ++number) {
            auto level = gamecore::LevelFactory::CreateLevelConfig(gamecore::LevelNumber{number});
            if (!level) continue;
            int orders = number == store->last.value ? 40 : int(level->GetNormalCustomerOrders().size());
            for (int entry = 0; entry < orders; ++entry) {
                std::vector<FoodConfig> order = level->GetNormalCustomerOrder(entry);
                std::vector<gamecore::FoodType> dishes;
                dishes.reserve(order.size());
                for (const FoodConfig& food : order) dishes.push_back(food.type);
                auto [at, isNew] = measured.try_emplace(dishes, 0.0f);
                if (isNew) at->second = FreshHeight(order);
                if (at->second > most) most = at->second, tallest = order;
            }
        }
        return tallest;
    }

    static bool Within(const test::Area& inner, const test::Area& outer) {
        return glm::all(glm::greaterThanEqual(inner.low, outer.low)) &&
               glm::all(glm::lessThanEqual(inner.high, outer.high));
    }
};

TEST_F(OrderBubble, FitsTheDishesStillWantedAsEachIsServed) {
    for (const test::StallPanel& stall : StallPanels()) {
        SCOPED_TRACE(stall.store);
        engine::Object& panel = OpenPanel(stall, test::kScreenShapes[0], false);
        int entry = FirstOrderOfThree();
        ASSERT_GE(entry, 0) << "level " << stall.level << " orders no three dishes at once";
        gameplay::NormalCustomer* customer = OrderingCustomer(panel, entry);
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
            // The like sign sits on the bubble's top corner on purpose: the bar is measured
            // without it, and the sign only keeps off the dishes.
            auto* timer = bubble.timerRoot->object().GetInChildren<gameplay::NormalCustomerTimer>();
            engine::Object* like = timer ? timer->zanIcon.get() : nullptr;
            const bool liked = like && like->activeSelf();
            if (liked) like->SetActive(false);
            test::Area bar = DrawnArea(bubble.timerRoot->object(), "the patience bar");
            if (liked) like->SetActive(true);
            test::Area likeSign = liked ? DrawnArea(*like, "the like sign") : test::Area("the like sign");
            EXPECT_TRUE(Within(bar, outline)) << bar.Where() << " leaves " << outline.Where();
            std::vector<test::Area> shown;
            for (kit::NeedBase* dish : bubble.Dishes(false))
                if (!dish->isReceived) shown.push_back(AreaOf(dish->object(), dish->object().name()));
            ASSERT_EQ(shown.size(), wanted.size());
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_TRUE(Within(shown[i], outline)) << shown[i].Where() << " leaves " << outline.Where();
                EXPECT_TRUE(shown[i].Apart(bar)) << shown[i].Where() << " covers " << bar.Where();
                EXPECT_TRUE(shown[i].Apart(likeSign)) << shown[i].Where() << " covers " << likeSign.Where();
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_TRUE(shown[i].Apart(shown[j]))
                        << shown[i].Where() << " covers " << shown[j].Where();
            }
        }
        ClosePanel(panel);
    }
}

TEST_F(OrderBubble, TheTallestOrderKeepsUnderTheTopBarOnEveryShape) {
    for (const test::StallPanel& stall : StallPanels()) {
        std::vector<FoodConfig> tallest = TallestOrder(stall.store);
        ASSERT_EQ(tallest.size(), 3u) << stall.store;
        for (glm::vec2 shape : test::kScreenShapes) {
            SCOPED_TRACE(stall.store + " at " + test::ShapeName(shape));
            engine::Object& panel = OpenPanel(stall, shape, false);
            engine::Object& goals = *panel.Find("layer/conditions/bar");
            goals.rect()->SetAnchoredPosition({0, -52});  // where the row comes to rest
            std::vector<test::Area> topBar{AreaOf(goals, "the goal row"),
                                           AreaOf(*panel.Find("layer/common/pause"), "the pause button")};
            auto* row = panel.Find("customers")->Get<gameplay::CustomerMgr>();
            for (const auto* seat : {&row->customerSeats.front(), &row->customerSeats.back()}) {
                engine::Object& made =
                    world.Instantiate(*library.Load<engine::Template>("customers/util/girl"), &row->object());
                auto* customer = made.Get<gameplay::NormalCustomer>();
                made.transform().SetLocalPosition({seat->targetPosX, customer->entryExitPosY, 0});
                customer->orderRoot->object().SetActive(true);
                customer->orderRoot->CheckInstance();
                customer->order()->InitOrder(tallest, true);
                // A window resized from this shape to a wide one moves the screen's top edge down.
                std::vector<glm::vec2> shown{shape};
                if (shape.y > 750) shown.push_back(test::kScreenShapes[2]);
                for (glm::vec2 size : shown) {
                    canvasObject->rect()->SetSizeDelta(size);
                    Frame();
                    test::Area bubble = AreaOf(customer->order()->object(), "the bubble");
                    for (const test::Area& bar : topBar)
                        EXPECT_TRUE(bubble.Apart(bar)) << bubble.Where() << " runs under " << bar.Where();
                    test::Area body = AreaOf(made, "her");
                    EXPECT_TRUE(bubble.low.y > body.low.y && bubble.low.y < body.high.y)
                        << "the tail of " << bubble.Where() << " points past " << body.Where();
                }
                world.DestroyNow(made);
            }
            ClosePanel(panel);
        }
    }
}

// Two dishes served at once land in the same frame: the first to land shrinks
// the bubble round the other, and the other's landing takes the bubble away;
// each burst still pops where its dish stood as the food arrived, at the size
// of the first dish's burst.
TEST_F(OrderBubble, DishesLandingTogetherBurstWhereTheyStood) {
    engine::Object& panel = OpenPanel(StallPanels().front(), test::kScreenShapes[0], false);
    int entry = FirstOrderOfThree();
    ASSERT_GE(entry, 0);
    gameplay::NormalCustomer* customer = OrderingCustomer(panel, entry);
    ASSERT_TRUE(customer->isOrderShowing());
    std::vector<kit::NeedBase*> dishes = customer->order()->Dishes(false);
    ASSERT_EQ(dishes.size(), 3u);
    auto bursts = [this] {
        std::vector<engine::Object*> found;
        for (engine::Skeleton* s : canvasObject->GetAllInChildren<engine::Skeleton>(true))
            if (s->object().name() == kit::NeedBase::kBurstName) found.push_back(&s->object());
        return found;
    };
    dishes[0]->DoReceive(world.CreateObject("food", canvasObject, true));
    for (int frame = 0; frame < 60 && !dishes[0]->isReceived; ++frame) Frame();
    Frame();
    ASSERT_EQ(bursts().size(), 1u);
    float size = bursts()[0]->transform().lossyScale().x;
    Wait(0.8);

    for (size_t i : {1, 2}) dishes[i]->DoReceive(world.CreateObject("food", canvasObject, true));
    std::vector<glm::vec3> stood(3);
    for (int frame = 0; frame < 60 && !dishes[2]->isReceived; ++frame) {
        for (size_t i : {1, 2}) stood[i] = dishes[i]->transform().position();
        Frame();
    }
    ASSERT_TRUE(dishes[1]->isReceived && dishes[2]->isReceived) << "both flew the same way in one frame";
    ASSERT_FALSE(customer->isOrderShowing());
    Frame();
    std::vector<engine::Object*> popped = bursts();
    ASSERT_EQ(popped.size(), 2u);
    for (size_t i : {1, 2}) {
        engine::Object& burst = *popped[i - 1];
        EXPECT_TRUE(burst.activeInHierarchy());
        EXPECT_NEAR(glm::distance(glm::vec2(burst.transform().position()), glm::vec2(stood[i])), 0, 0.5f)
            << "dish " << i;
        EXPECT_NEAR(burst.transform().lossyScale().x, size, 1e-4f) << "dish " << i;
    }
    ClosePanel(panel);
}

}  // namespace
