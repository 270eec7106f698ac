// Double-skin milk comes in batches that fill every empty bowl; the sweet
// drink fills itself. Each takes its one topping on the first dish without
// it, and only a topped one can be thrown away.

#include "stores/XueGao/xue_gao_kitchen.h"

#include "gameplay/kit/tap_item.h"

namespace {

class MilkAndDrink : public test::XueGaoKitchen {
protected:
    template <class Done>
    std::vector<Done*> Dishes(const std::vector<engine::Ref<engine::Object>>& places) {
        std::vector<Done*> found;
        for (auto& place : places)
            if (place && place->activeSelf())
                if (auto* dish = place->GetInChildren<Done>()) found.push_back(dish);
        return found;
    }
};

TEST_F(MilkAndDrink, ABatchFillsEveryBowlAndTheBeansGoOnTheFirst) {
    AllAt(3);
    Open(1070);  // milk with its beans, and the drink with its jelly
    Tap(Milk().machine->object());
    Wait(3.2);
    auto bowls = Dishes<xuegao::DoneShuangPiNai>(Milk().itemRoots);
    ASSERT_EQ(bowls.size(), 3u);
    Tap(Find("sources/beans"));
    EXPECT_TRUE(bowls[0]->GetConfig().haveP1);
    EXPECT_FALSE(bowls[1]->GetConfig().haveP1);
}

TEST_F(MilkAndDrink, TheDispensersFillAtRushTimeAndTakeTheJelly) {
    AllAt(3);
    Open(1070);
    Send(gamecore::GameEvent::Rush_Time_Started);
    Wait(3.5);
    auto cups = Dishes<xuegao::DoneTianTong>(Drink().itemRoots);
    ASSERT_EQ(cups.size(), 3u);
    EXPECT_TRUE(cups[0]->CanTap());
    Tap(Find("sources/jelly"));
    EXPECT_TRUE(cups[0]->GetConfig().haveP1);
}

}  // namespace
