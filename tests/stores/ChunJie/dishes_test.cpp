// What the fair's stations set out by grade, and which plate each order
// takes: a kind, a sauce or a side dish that differs is refused, and the
// price follows the grade of the dish's own item.

#include "stores/ChunJie/chun_jie_kitchen.h"

namespace {

// Plays the stations of an opened level by taps and reads back what they show, hold and charge. A
// test sets grades by item number, opens a level, and then looks at active objects, plates or
// placed orders. A tap on a source starts cooking, further taps ready the plate, and a tap on the
// plate offers the dish to the waiting orders. The waits between these taps are needed because
// cooking and serving run on game time.
class FairDishes : public test::ChunJieKitchen {
protected:
    static int Shown(const std::vector<engine::Ref<engine::Object>>& places) {
        return int(std::count_if(places.begin(), places.end(), [](auto& p) { return p && p->activeSelf(); }));
    }
    static int Shown(const kit::PlateHolders& holders) {
        return int(std::count_if(holders.begin(), holders.end(),
                                 [](auto& h) { return h && h->object().activeSelf(); }));
    }
};

TEST_F(FairDishes, EachGradeSetsOutItsCookersAndPlates) {
    for (int grade : {1, 2, 3}) {
        SCOPED_TRACE(grade);
        for (int item : {361, 371, 372, 383, 391}) grades[item] = grade;
        // The stations standing now were opened with the grade of the round before, so their
        // kitchen goes before the next one opens; the first round has none.
        if (kitchen) world.DestroyNow(*kitchen);
        Open(380);
        // Steamers and boards share four places: grade 1 gives 2 and 2, grade 3 gives 4 and 0.
        EXPECT_EQ(Shown(RiceCakes().nianGaoRoots), grade + 1) << "one steamer more than the grade";
        EXPECT_EQ(Shown(RiceCakes().boardItemsRoot), 3 - grade) << "boards where no steamer stands";
        EXPECT_EQ(Shown(StirFry().makeItemsRoot), grade);
        // The count alone would pass with any wok. At grade 1 the single active wok has to be
        // index 1, while the single plate has to be index 0.
        EXPECT_EQ(StirFry().makeItemsRoot[1]->activeSelf(), true) << "the middle wok comes first";
        EXPECT_EQ(Shown(StirFry().doneItemsRoot), grade);
        EXPECT_EQ(StirFry().doneItemsRoot[0]->object().activeSelf(), true) << "plates from the first";
        EXPECT_EQ(Shown(Board().doneItemsRoot), grade);
        EXPECT_EQ(Shown(Chickens().makeItemsRoot), 2) << "two roasters whatever the grade";
        EXPECT_EQ(Shown(Chickens().doneItemsRoot), 2);
    }
}

TEST_F(FairDishes, StationsOfDishesTheLevelDoesNotOpenStayAway) {
    Open(352);
    EXPECT_FALSE(Find("chao_cai").activeSelf());
    EXPECT_FALSE(Find("la_rou").activeSelf());
    EXPECT_FALSE(Find("kao_ji").activeSelf());
    EXPECT_TRUE(Find("nian_gao").activeSelf());
    EXPECT_FALSE(Find("sources/nian_gao_2").activeSelf()) << "the second kind opens on 360";
    EXPECT_FALSE(Find("sources/jiang_1").activeSelf());
}

TEST_F(FairDishes, OrdersTakeOnlyTheKindSauceAndSideDishTheyAskFor) {
    Open(380);
    auto& served = Hear(gamecore::GameEvent::Food_Receive_Finished);
    // A kind-2 stir-fry: the kind-1 order refuses it, the kind-2 order takes it.
    auto& wantsGreens = Order("need_chun_jie_chao_cai", {-300, 250});
    wantsGreens.Get<chunjie::NeedChunJieChaoCai>()->InitUI(chunjie::ChunJieChaoCaiConfig{1});
    // Both orders wait at once, so the plate has a wrong taker and a right one before it; the
    // single served event and the two isReceived flags tell which took it.
    auto& wantsPork = Order("need_chun_jie_chao_cai", {0, 250});
    wantsPork.Get<chunjie::NeedChunJieChaoCai>()->InitUI(chunjie::ChunJieChaoCaiConfig{2});
    Tap(Find("sources/chao_cai_2"));
    Wait(7.1);
    Tap(StirFry().Cookers()[0]->tapArea->object());
    Wait(0.3);
    auto plates = StirFry().Plates();
    ASSERT_FALSE(plates.empty());
    ASSERT_TRUE(plates[0]->HasFood());
    EXPECT_EQ(plates[0]->GetConfig().type, 2);
    Tap(plates[0]->object());
    Wait(1);
    ASSERT_EQ(served.size(), 1u);
    EXPECT_TRUE(wantsPork.Get<chunjie::NeedChunJieChaoCai>()->isReceived);
    EXPECT_FALSE(wantsGreens.Get<chunjie::NeedChunJieChaoCai>()->isReceived);

    // Cured meat with sauce 2 only is refused by an order for both sauces.
    auto& wantsBoth = Order("need_la_rou", {300, 250});
    wantsBoth.Get<chunjie::NeedLaRou>()->InitUI(chunjie::LaRouConfig{true, true});
    Tap(Find("la_rou"));
    Wait(7.4);
    Tap(Find("sources/jiang_2"));
    Wait(0.3);
    auto meat = Board().Plates();
    ASSERT_TRUE(meat[0]->HasFood());
    // The refused meat stays on its plate, so the same plate can take sauce 1 afterwards and then
    // match both flags of the order.
    Tap(meat[0]->object());
    Wait(0.5);
    EXPECT_FALSE(wantsBoth.Get<chunjie::NeedLaRou>()->isReceived);
    Tap(Find("sources/jiang_1"));
    Wait(0.3);
    Tap(meat[0]->object());
    Wait(1);
    EXPECT_TRUE(wantsBoth.Get<chunjie::NeedLaRou>()->isReceived);
}

TEST_F(FairDishes, TheSideDishGoesOnlyOntoAChickenAndOnePerPlate) {
    Open(380);
    auto& side = Find("sources/pei_cai");
    Tap(side);
    Wait(0.3);
    for (auto* plate : Chickens().Plates()) EXPECT_FALSE(plate->HasFood()) << "no chicken, no side dish";
    Tap(Find("sources/kao_ji"));
    Wait(7.1);
    Tap(Chickens().Cookers()[0]->tapArea->object());
    Wait(0.3);
    Tap(side);
    Wait(0.3);
    // Plate 0 has its side dish by now and plate 1 has no chicken, so this tap must change
    // nothing.
    Tap(side);
    Wait(0.3);
    auto plates = Chickens().Plates();
    EXPECT_TRUE(plates[0]->GetConfig().havePeiCai);
    EXPECT_FALSE(plates[1]->HasFood()) << "the second tap finds no plate";
}

TEST_F(FairDishes, PricesFollowTheGradeOfTheDishesOwnItem) {
    Open(380);
    struct Case {
        const char* order;
        int grade;  // of every item
        int price;
    };
    for (const Case& c : {Case{"36*1", 1, 3}, Case{"36*2", 3, 12}, Case{"37*1", 2, 6}, Case{"37*2", 3, 20},
                          Case{"37*3", 1, 5}, Case{"38*00", 1, 5}, Case{"38*10", 2, 12}, Case{"38*11", 3, 24},
                          Case{"39*0", 3, 24}, Case{"39*1", 3, 26}, Case{"39*1", 1, 8}}) {
        SCOPED_TRACE(std::string(c.order) + " at grade " + std::to_string(c.grade));
        // The grades change while the kitchen stays open, so a price has to come from the grade in
        // force now and not from the one at opening.
        for (int item : {362, 363, 373, 374, 375, 381, 392}) grades[item] = c.grade;
        gamecore::FoodConfig food = level->ParseFoodConfig(c.order);
        const char* need = food.type == gamecore::FoodType::NianGao          ? "need_nian_gao"
                           : food.type == gamecore::FoodType::ChunJieChaoCai ? "need_chun_jie_chao_cai"
                           : food.type == gamecore::FoodType::LaRou          ? "need_la_rou"
                                                                             : "need_kao_ji";
        auto* dish = Order(need).Get<kit::NeedBase>();
        dish->InitUI(food.config.get());
        EXPECT_EQ(dish->GetFoodPrice(), c.price);
    }
    // A rice cake of kind 1 is priced by its own kind's grade.
    grades[362] = 1;
    // In the loop above both kinds share one grade, so a lookup under the wrong item would pass.
    // With 1 and 3 apart, kind 1 must still cost 3, as "36*1" does at grade 1.
    grades[363] = 3;
    auto* cake = Order("need_nian_gao").Get<chunjie::NeedNianGao>();
    cake->InitUI(chunjie::NianGaoConfig{1});
    EXPECT_EQ(cake->GetFoodPrice(), 3);
}

}  // namespace
