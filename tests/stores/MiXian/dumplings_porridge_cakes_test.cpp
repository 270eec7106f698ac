// Fried dumplings, porridge and steamed cakes on the real kitchen: what the
// grades stand and how long they take, sauce on the plates, the batch
// machines filling only their empty places, the empty bowls waiting under
// the porridge places, and the instant-cook prop.

#include "stores/MiXian/mi_xian_kitchen.h"

#include "gameplay/kit/poses.h"

#include "engine/anim/skeleton.h"

namespace {

using kit::CommonMakeState;

// Plays the three stations by taps and waits, setting grades before Open so that the kitchen is
// built with them. Dumplings go from source to pan to plate, take sauce there and are then served
// to a matching order. Porridge and cakes are made in batches that fill the places in itemRoots,
// so the tests count the children of those places to see what has been made, served or refilled.
// Instant cooking is a flag in the shared player data and is switched on before the kitchen opens.
class DumplingsPorridgeAndCakes : public test::MiXianKitchen {};

TEST_F(DumplingsPorridgeAndCakes, SauceGoesOnTheFirstPlateOfFoodAndTheDishIsServedByItsSauce) {
    grades[231] = 2;
    grades[232] = 2;
    grades[234] = 2;
    Open(224);
    auto& hooks = Hear(gamecore::GameEvent::Kao_Hu_Le);  // none expected
    // The plain order is placed first, so the sauced plate reaching the second one shows that the
    // sauce decides, not the order in which the customers came.
    auto* plain = Order("need_jian_jiao", {-300, 250}).Get<mixian::NeedJianJiao>();
    plain->InitUI(mixian::JianJiaoConfig{false});
    auto* sauced = Order("need_jian_jiao", {300, 250}).Get<mixian::NeedJianJiao>();
    sauced->InitUI(mixian::JianJiaoConfig{true});
    EXPECT_EQ(sauced->GetFoodPrice(), 16);

    kit::Cooker& pan = *Dumplings().Cookers().at(0);
    EXPECT_EQ(pan.object().parent()->name(), "pan_1") << "grade 1 pans: the middle one";
    // Tapped before anything is fried, this sauce must be refused; the same tap further down works
    // because a plate then holds food.
    Tap(Find("sources/sauce"));
    EXPECT_FALSE(Dumplings().Plates()[0]->HasFood()) << "no sauce on an empty plate";
    Tap(Find("sources/dumplings"));
    EXPECT_EQ(kit::ShownPose(pan.object().Find("food")), "baozi_fang") << "grade 2 fries buns";
    Wait(7.6);
    ASSERT_EQ(pan.curState, CommonMakeState::Done);
    Tap(pan.tapArea->object());
    ASSERT_EQ(pan.curState, CommonMakeState::Reset);
    auto* plate = Dumplings().Plates()[0];
    ASSERT_TRUE(plate->HasFood());
    Tap(Find("sources/sauce"));
    EXPECT_TRUE(plate->GetConfig().haveJiang);
    Tap(plate->object());
    Wait(0.5);
    EXPECT_FALSE(plain->isReceived);
    EXPECT_TRUE(sauced->isReceived);
    EXPECT_TRUE(hooks.empty());
}

TEST_F(DumplingsPorridgeAndCakes, BatchMachinesFillOnlyTheirEmptyPlacesByGrade) {
    struct Case {
        int grade;
        double seconds;  // from the tap to the dishes
        size_t places;
        const char* close;
        glm::vec2 lid;
    };
    for (const Case& c : std::vector<Case>{{1, 7.5, 1, "guo1_close_2", {-2.9f, 37.3f}},
                                           {3, 3.5, 3, "guo3_close_2", {-3.5f, 39.3f}}}) {
        SCOPED_TRACE(c.grade);
        // The second round needs a kitchen built with the new grades. The old one is destroyed
        // first, so that Find and the station helpers cannot land on its objects; in the first
        // round there is none yet.
        if (kitchen) world.DestroyNow(*kitchen);
        grades[222] = grades[242] = c.grade;
        grades[221] = 2;
        Open(224);
        auto placesFull = [&](kit::BatchStation& s) {
            size_t n = 0;
            // A place counts when it is open and holds exactly one dish, so a second dish stacked
            // on a full place would lower the count and fail the test.
            for (auto& place : s.itemRoots) n += place->activeSelf() && place->childCount() == 1;
            return n;
        };
        size_t bowls = 0;
        // boardRoots and itemRoots run in parallel: the bowl at index i belongs to the place at
        // index i and is shown only when that place is open.
        for (size_t i = 0; i < Porridge().boardRoots.size(); ++i) {
            bool open = Porridge().itemRoots[i]->activeSelf();
            EXPECT_EQ(Porridge().boardRoots[i]->activeSelf(), open)
                << "an empty bowl waits under place " << i;
            bowls += open;
        }
        EXPECT_EQ(bowls, c.places);
        Tap(Find("porridge"));
        Tap(Find("cakes/machine"));
        EXPECT_EQ(kit::ShownPose(Porridge().guoAnim), c.close);
        Wait(0.35);
        EXPECT_NEAR(Find("cakes/machine/lid").transform().localPosition().x, c.lid.x, 0.01);
        EXPECT_NEAR(Find("cakes/machine/lid").transform().localPosition().y, c.lid.y, 0.01);
        // Together with the 0.35 seconds above, this stops 0.2 seconds before the batch is due,
        // and the next wait ends 0.1 after it. For a batch of 7.5 seconds the looks fall at 7.3
        // and 7.6, so both an early and a late batch fail.
        Wait(c.seconds - 0.55);
        EXPECT_EQ(placesFull(Porridge()), 0u);
        Wait(0.3);
        EXPECT_EQ(placesFull(Porridge()), c.places);
        EXPECT_EQ(placesFull(Cakes()), c.places);
        // Refilling a single gap can only be told from filling everything when there are several
        // places, so the one-place round ends here.
        if (c.places < 3) continue;

        // One bowl served: the next batch fills that place alone.
        auto* need = Order("need_zhou").Get<mixian::NeedZhou>();
        // The middle bowl is taken, leaving full places on both sides. The count goes from 3 to 2
        // and back to 3, and a full place given a second bowl would not be counted.
        Tap(*Porridge().itemRoots[1]->children()[0]);
        Wait(0.5);
        EXPECT_TRUE(need->isReceived);
        EXPECT_EQ(placesFull(Porridge()), 2u);
        Tap(Find("porridge"));
        Wait(c.seconds + 0.1);
        EXPECT_EQ(placesFull(Porridge()), 3u);
    }
}

TEST_F(DumplingsPorridgeAndCakes, TheInstantCookPropFillsEveryPlaceAtOnceWithItsFlash) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    // This grade opens every cake place; the loop below relies on it, as it walks all of itemRoots
    // without asking which are active.
    grades[242] = 3;
    Open(224);
    Tap(Find("porridge"));
    auto* pot = Porridge().guoAnim->Get<engine::Skeleton>();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(kit::ShownPose(Porridge().guoAnim), Porridge().closeAnimName);
    EXPECT_FLOAT_EQ(pot->speed, 10) << "the lid keeps up with the instant batch";
    Tap(Find("cakes/machine"));
    // Far shorter than any normal batch, yet the pot must already have gone from its closing pose
    // to its opening one and the cakes must be out.
    Wait(0.15);
    EXPECT_EQ(kit::ShownPose(Porridge().guoAnim), Porridge().openAnimName);
    EXPECT_FLOAT_EQ(pot->speed, 10);
    for (auto& place : Cakes().itemRoots) {
        ASSERT_EQ(place->childCount(), 1u);
        EXPECT_EQ(place->children()[0]->childCount(), 1u) << "each cake shows the flash";
    }
    // A double tap is what throws burnt food into the bin at other stations, so the cake has to
    // still be in its place afterwards.
    DoubleTap(*Cakes().itemRoots[0]->children()[0]);
    EXPECT_EQ(Cakes().itemRoots[0]->childCount(), 1u) << "a cake is never thrown away";
}

}  // namespace
