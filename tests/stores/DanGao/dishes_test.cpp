// The shop's dishes on the real kitchen: what may go on a plate and in which
// order, the trays between the griddle and the bread, the orders a plate
// matches, what each dish costs at each grade, and the machines' looks.

#include "stores/DanGao/dan_gao_kitchen.h"

#include "stores/DanGao/stations/items.h"

#include "gameplay/kit/poses.h"

#include "engine/anim/skeleton.h"

namespace {

using dangao::DanGaoConfig;
using dangao::MianBaoConfig;
using kit::CommonMakeState;

class Dishes : public test::DanGaoKitchen {
protected:
    kit::Cooker& Griddle(size_t i = 0) { return *Bread().Cookers().at(i); }
    dangao::DoneMianBao& BreadPlate(size_t i = 0) { return *Bread().Plates().at(i); }
    dangao::DoneDanGao& CakePlate(size_t i = 0) { return *Cakes().Plates().at(i); }
};

TEST_F(Dishes, ToppingsGoOnBreadOnlyAndTheTrayKeepsWhatNoPlateTakes) {
    grades = {{412, 2}, {413, 2}};
    Open(424);
    Tap(Find("sources/egg"));
    Tap(Find("sources/bacon"));
    EXPECT_EQ(Griddle(0).curState, CommonMakeState::Making) << "the first idle cooker";
    EXPECT_EQ(Griddle(1).curState, CommonMakeState::Making) << "egg and bacon fry side by side";
    Tap(Find("sources/egg"));  // both busy: used up without effect
    Wait(7.4);
    Tap(Griddle(0).tapArea->object());
    Tap(Griddle(1).tapArea->object());
    EXPECT_EQ(EggTray().canUseCount(), 1u);
    EXPECT_EQ(BaconTray().canUseCount(), 1u);
    EXPECT_EQ(Griddle(0).curState, CommonMakeState::Reset);

    Tap(Find("sources/egg_tray"));
    EXPECT_EQ(EggTray().canUseCount(), 1u) << "no bread yet: the egg stays in its tray";
    Tap(Find("sources/bread"));
    Tap(Find("sources/bread"));
    Tap(Find("sources/bread"));
    EXPECT_TRUE(BreadPlate(0).HasFood() && BreadPlate(1).HasFood()) << "one slice a plate, two plates";
    Tap(Find("sources/bacon_tray"));
    Tap(Find("sources/egg_tray"));
    EXPECT_EQ(BreadPlate(0).GetConfig(), (MianBaoConfig{true, true}))
        << "in either order, on the first plate";
    EXPECT_EQ(BreadPlate(1).GetConfig(), (MianBaoConfig{}));
    EXPECT_EQ(EggTray().canUseCount() + BaconTray().canUseCount(), 0u);
}

TEST_F(Dishes, ADoneCookerWaitsWhileItsTrayIsFull) {
    grades = {{413, 3}};
    Open(424);
    for (int round = 0; round < 4; ++round) {
        Tap(Find("sources/egg"));
        Wait(3.4);
        Tap(Griddle(0).tapArea->object());
    }
    EXPECT_EQ(EggTray().canUseCount(), 3u);
    EXPECT_EQ(Griddle(0).curState, CommonMakeState::Done) << "the fourth egg has nowhere to go";
    Wait(9.2);
    EXPECT_EQ(Griddle(0).curState, CommonMakeState::Hu);
}

TEST_F(Dishes, ACakeGoesOnAnEmptyStandAndCreamAndFruitOnlyOnACake) {
    Open(424);
    auto& landed = Hear(gamecore::GameEvent::Request_Abandon_Food);
    Tap(Find("sources/cream"));
    Tap(Find("sources/cake"));
    Wait(7.3);
    kit::Cooker& oven = *Cakes().Cookers().at(0);
    Tap(oven.tapArea->object());
    EXPECT_EQ(oven.curState, CommonMakeState::Reset);
    ASSERT_TRUE(CakePlate().HasFood());
    EXPECT_EQ(CakePlate().GetConfig(), (DanGaoConfig{})) << "the cream tapped before had nothing to land on";
    Tap(Find("sources/fruit"));
    Tap(Find("sources/cream"));
    Tap(Find("sources/cream"));
    EXPECT_EQ(CakePlate().GetConfig(), (DanGaoConfig{true, true}));
    DoubleTap(CakePlate().object());
    EXPECT_EQ(landed.size(), 1u) << "a whole cake nobody wants goes to the bin";
    Frame();
    EXPECT_FALSE(CakePlate().HasFood()) << "and a fresh stand takes its place";
}

TEST_F(Dishes, APlateMatchesOnlyTheOrderOfExactlyItsToppings) {
    Open(424);
    auto& bread = Order("need_mian_bao");
    auto* need = bread.Get<dangao::NeedMianBao>();
    need->InitUI(MianBaoConfig{true, false});
    Tap(Find("sources/bread"));
    dangao::DoneMianBao& plate = BreadPlate();
    EXPECT_FALSE(need->OnCheckIsCanExec(plate.object())) << "plain bread is not bread with egg";
    plate.AddJianDan();
    EXPECT_TRUE(need->OnCheckIsCanExec(plate.object()));
    plate.AddPeiGen();
    EXPECT_FALSE(need->OnCheckIsCanExec(plate.object())) << "nor is bread with egg and bacon";
}

TEST_F(Dishes, PricesFollowTheGradesOfTheDishAndEachTopping) {
    struct Case {
        const char* order;
        std::map<int, int> grades;
        MianBaoConfig bread;
        DanGaoConfig cake;
        int price;
    };
    const Case cases[] = {
        {"need_mian_bao", {{414, 1}, {415, 3}}, {true, true}, {}, 4 + 4 + 20},
        {"need_mian_bao", {{411, 2}, {414, 1}, {415, 3}}, {true, true}, {}, 8 + 4 + 20},
        {"need_mian_bao", {{411, 3}}, {}, {}, 15},
        {"need_dan_gao", {{434, 2}}, {}, {true, true}, 6 + 6 + 3},
        {"need_dan_gao", {{433, 3}, {434, 2}}, {}, {true, true}, 20 + 6 + 3},
        {"need_dan_gao", {{433, 2}}, {}, {false, true}, 12 + 3},
        {"need_ka_fei", {{421, 2}, {422, 3}}, {}, {}, 8},
        {"need_ka_fei", {{421, 3}}, {}, {}, 15},
        {"need_sha_la", {{441, 2}}, {}, {}, 10},
        {"need_sha_la", {{441, 3}, {442, 1}}, {}, {}, 20},
    };
    Open(424);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        grades = c.grades;
        engine::Object& dish = Order(c.order);
        if (auto* bread = dish.Get<dangao::NeedMianBao>()) bread->InitUI(c.bread);
        if (auto* cake = dish.Get<dangao::NeedDanGao>()) cake->InitUI(c.cake);
        EXPECT_EQ(dish.Get<kit::NeedBase>()->GetFoodPrice(), c.price);
    }
}

TEST_F(Dishes, TheMachinesLookAsTheirGradesSay) {
    struct Case {
        int machine, dish;  // grades of the coffee or salad machine and of the dish
        const char* coffeeStandby;
        size_t cupEntry;
        const char *saladStandby, *put, *toss, *dressing;
    };
    const Case cases[] = {
        {1, 1, "kafei1_standby", 0, "sl1_standby", "sl1_put1", "sl1_cooking1", ""},
        {2, 1, "kafei2_standby", 3, "sl2_standby", "sl1_put3", "sl1_cooking2", ""},
        {2, 3, "kafei2_standby", 5, "sl2_standby", "sl3_put2", "sl3_cooking2", "you"},
        {3, 2, "kafei3_standby", 7, "sl3_standby", "sl2_put3", "sl2_cooking3", "cu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine * 10 + c.dish);
        grades = {{422, c.machine}, {421, c.dish}, {442, c.machine}, {441, c.dish}};
        if (kitchen) world.DestroyNow(*kitchen);
        Open(424);
        EXPECT_EQ(Coffee().Cookers().size(), size_t(c.machine)) << "one machine a grade";
        auto* coffee = dynamic_cast<dangao::MakeKaFeiItem*>(Coffee().Cookers().at(0));
        EXPECT_EQ(coffee->standbyAnimName, c.coffeeStandby);
        EXPECT_FLOAT_EQ(coffee->cookTime, c.machine == 1 ? 7 : c.machine == 2 ? 5 : 3);
        coffee->doneItemLocalPos.assign(9, {0, 0});
        coffee->doneItemLocalPos[c.cupEntry] = {11, 22};
        Send(gamecore::GameEvent::Request_Make_Ka_Fei);
        Wait(coffee->cookTime + 0.3);
        ASSERT_EQ(coffee->contentRoot->childCount(), 1u);
        EXPECT_EQ(coffee->contentRoot->children()[0]->transform().localPosition(), glm::vec3(11, 22, 0))
            << "the cup stands where both grades put it";
        EXPECT_EQ(kit::ShownPose(coffee->jiQiAnimation), c.coffeeStandby);

        auto& salad = dynamic_cast<dangao::ShaLaMachine&>(*Salad().machine);
        EXPECT_EQ(salad.standbyAnimName, c.saladStandby);
        Tap(Find("salad/machine"));
        EXPECT_EQ(kit::ShownPose(salad.skeletonAnim), c.put);
        Wait(0.4);
        EXPECT_EQ(kit::ShownPose(salad.skeletonAnim), c.toss);
        EXPECT_EQ(kit::ShownPose(salad.houQiAnim), c.dressing);
    }
}

TEST_F(Dishes, AnInstantSaladIsOnlyLoadedAndAtTenTimesTheSpeed) {
    grades = {{441, 3}, {442, 3}};  // three places; the dressing would show if the machine tossed
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(424);
    auto& salad = dynamic_cast<dangao::ShaLaMachine&>(*Salad().machine);
    auto* body = salad.skeletonAnim->Get<engine::Skeleton>();
    ASSERT_NE(body, nullptr);
    Tap(Find("salad/machine"));
    EXPECT_EQ(kit::ShownPose(salad.skeletonAnim), salad.putAnimName);
    EXPECT_FLOAT_EQ(body->speed, 10);
    Wait(0.15);
    EXPECT_EQ(kit::ShownPose(salad.houQiAnim), "") << "no toss, no dressing";
    EXPECT_EQ(kit::ShownPose(salad.skeletonAnim), salad.standbyAnimName);
    for (auto& place : Salad().itemRoots) EXPECT_EQ(place->childCount(), 1u);
}

TEST_F(Dishes, ABatchOfSaladFillsEveryEmptyPlaceAndALevelWithoutSaladHidesItAll) {
    grades = {{442, 3}};
    Open(424);
    auto& made = Hear(gamecore::GameEvent::Kao_Hu_Le);  // salad never burns
    Tap(Find("salad/machine"));
    Wait(3.36 - 0.1);
    EXPECT_EQ(Salad().itemRoots[0]->childCount(), 0u) << "the batch ends 0.36 s after its making time";
    Wait(0.2);
    for (auto& place : Salad().itemRoots) EXPECT_EQ(place->childCount(), 1u);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(Find("salad_crate").activeSelf());

    world.DestroyNow(*kitchen);
    Open(409);
    EXPECT_FALSE(Find("salad").activeSelf());
    EXPECT_FALSE(Find("salad_crate").activeSelf());
    EXPECT_FALSE(Find("sources/bacon").activeSelf()) << "bacon opens at 416";
    EXPECT_FALSE(Find("sources/fruit").activeSelf()) << "fruit opens at 424";
    EXPECT_TRUE(Find("sources/cream").activeSelf());
}

}  // namespace
