// A dish landing in an order bubble: a burst plays over it, a coin for a
// customer who pays and a heart for a visitor who eats for free, and goes by
// itself when its clip is done; the dish hides and closes half a second later.

#include "stores/kitchen_fixture.h"
#include "support/expect_errors.h"

#include "gameplay/kit/customer_side.h"
#include "gameplay/kit/need_base.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The customer that ordered the dishes; like the real one, it takes its
// bubble away as soon as the last dish has landed.
class Eater : public engine::Component, public kit::FoodReceiver {
    COMPONENT(Eater, engine::Component)

public:
    bool pays = true;
    engine::Ref<engine::Object> bubble;

    void OneFoodReceived(kit::NeedBase&) override {
        for (kit::NeedBase* dish : object().GetAllInChildren<kit::NeedBase>(true))
            if (!dish->isReceived) return;
        bubble->SetActive(false);
    }
    bool PaysForFood() const override { return pays; }
};
DEFINE_COMPONENT(Eater);

class ReceiveBurst : public test::KitchenFixture {
protected:
    // A customer with a bubble of `count` corn dishes in a column.
    std::vector<kit::NeedBase*> Customer(bool pays, int count) {
        engine::Object& customer = Box("customer", {0, 100}, {200, 300}, nullptr, false);
        auto& eater = customer.Add<Eater>();
        eater.pays = pays;
        engine::Object& bubble = Box("bubble", {100, 150}, {128, 300}, &customer, false);
        eater.bubble.Reset(&bubble);
        engine::Object& column = Box("dishes", {0, 0}, {74, 280}, &bubble, false);
        std::vector<kit::NeedBase*> dishes;
        for (int i = 0; i < count; ++i) {
            engine::Object& dish = world.Instantiate(
                *library.Load<engine::Template>("stores/JianBing/kitchen/need_yu_mi"), &column);
            dish.transform().SetLocalPosition({0, 90.0f * float(i - 1), 0});
            dishes.push_back(dish.Get<kit::NeedBase>());
        }
        Frame();
        return dishes;
    }

    // Lands a food on the dish at once; its burst comes at the next frame's delayed calls.
    void Land(kit::NeedBase& dish) { dish.foodMoveFinished(world.CreateObject("food", canvasObject, true)); }

    // Sends a food to the dish and waits for it to land.
    void Serve(kit::NeedBase& dish) {
        dish.DoReceive(world.CreateObject("food", canvasObject, true));
        for (int frame = 0; frame < 60 && !dish.isReceived; ++frame) Frame();
        ASSERT_TRUE(dish.isReceived);
    }

    std::vector<engine::Skeleton*> Bursts() const {
        std::vector<engine::Skeleton*> found = canvasObject->GetAllInChildren<engine::Skeleton>(true);
        std::erase_if(found,
                      [](engine::Skeleton* s) { return s->object().name() != kit::NeedBase::kBurstName; });
        return found;
    }

    static float Alpha(const kit::NeedBase& dish) {
        auto* group = dish.object().Get<engine::CanvasGroup>();
        return group ? group->alpha : 1;
    }
};

TEST_F(ReceiveBurst, EachDishLandsWithItsOwnBurstThatGoesWhenItsClipEnds) {
    struct Case {
        bool pays;
        std::string clip;
    };
    for (const Case& c : {Case{true, "coin"}, Case{false, "heart"}}) {
        SCOPED_TRACE(c.clip);
        std::vector<kit::NeedBase*> dishes = Customer(c.pays, 3);
        size_t most = 0;
        for (kit::NeedBase* dish : dishes) {
            Serve(*dish);
            glm::vec3 landed = dish->transform().position();
            std::vector<engine::Skeleton*> bursts = Bursts();
            ASSERT_FALSE(bursts.empty());
            engine::Skeleton& burst = *bursts.back();
            EXPECT_EQ(burst.CurrentClip(), c.clip);
            EXPECT_TRUE(burst.object().activeInHierarchy()) << "it shows, even over the last dish";
            EXPECT_NEAR(glm::distance(burst.transform().position(), landed), 0, 0.01f);
            float column = dish->transform().parent()->lossyScale().x;
            EXPECT_NEAR(burst.transform().lossyScale().x, kit::NeedBase::kBurstScale * column, 1e-4f);
            EXPECT_EQ(Alpha(*dish), 0) << "the dish gives way to its burst";
            EXPECT_TRUE(dish->object().activeSelf());
            most = std::max(most, bursts.size());
            Wait(0.3);
        }
        EXPECT_EQ(most, 2u) << "a burst outlives the next serve by a moment, no longer";
        Wait(0.3);
        EXPECT_TRUE(Bursts().empty()) << "every burst went once it had played";
        for (kit::NeedBase* dish : dishes) EXPECT_FALSE(dish->object().activeSelf()) << "closed";
        world.DestroyNow(dishes[0]->object().GetInParent<Eater>(true)->object());
    }
}

TEST_F(ReceiveBurst, ADishGoneBeforeItsBurstArrivesShowsNone) {
    std::vector<kit::NeedBase*> dishes = Customer(true, 2);
    Land(*dishes[0]);
    world.DestroyNow(dishes[0]->object());
    Wait(0.1);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(ReceiveBurst, WithoutItsBurstADishStillHidesAndCloses) {
    std::vector<kit::NeedBase*> dishes = Customer(true, 2);
    Land(*dishes[0]);
    {
        test::ExpectErrors errors;
        world.SetAssets(nullptr);
        Frame();
        world.SetAssets(&library);
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_NE(errors.messages[0].find("receive_food_bomb"), std::string::npos) << errors.messages[0];
    }
    EXPECT_EQ(Alpha(*dishes[0]), 0);
    Wait(0.6);
    EXPECT_FALSE(dishes[0]->object().activeSelf());
    EXPECT_TRUE(dishes[1]->object().activeSelf());
}

}  // namespace
