// The stall's dishes on the real kitchen: where a done skewer goes (its
// customer first, else the rack while it has room), how the iron plate puts
// meat and egg together, the edamame batch filling every empty place, the
// orders each finished dish matches, and what each costs at each grade.

#include "stores/ShaoKao/shao_kao_kitchen.h"

#include "stores/ShaoKao/stations/items.h"

#include "stores/cooker_checks.h"

namespace {

using shaokao::ShaoKaoMakeState;
using shaokao::ShaoKaoType;
using shaokao::TieBanShaoType;

// Follows dishes from their source to a customer, the rack, a plate or the bin. Tests that need
// upgrades fill the grades map before Open, and the binned list counts what was thrown away.
class ShaoKaoDishes : public test::CookerChecks<test::ShaoKaoKitchen> {
protected:
    // A skewer of `kind` grilled on both sides on the first free place.
    shaokao::MakeShaoKaoItem& Grilled(std::string_view source) {
        // Place 0 must be free at the call, because the result is Place(0) wherever the skewer
        // landed. The waits fit grade 1: the first side is ready within 3.3 s, and 3.6 s more
        // cover the turn and the second side.
        Tap(Find(source));
        Wait(3.3);
        for (kit::Cooker* cooker : Grill().Cookers()) {
            auto& place = *dynamic_cast<shaokao::MakeShaoKaoItem*>(cooker);
            if (place.State() == ShaoKaoMakeState::Wait_Flip) Tap(place.tapArea->object());
        }
        Wait(3.6);
        return Place(0);
    }
    // Looked up at each call, since a plate thrown away is replaced by a fresh one and a kept
    // reference could still mean the old plate.
    shaokao::DoneTieBanShao& Plate(size_t i) { return *IronPlate().Plates().at(i); }
};

TEST_F(ShaoKaoDishes, TheGrillOpensTwoPlacesAGradeAndTheRackThreeToFive) {
    for (int grade : {1, 2, 3}) {
        SCOPED_TRACE(grade);
        // Assigning the whole map leaves a grade on the grill's item alone. Grade 1 then gives 2
        // places, 3 on the rack, 4 locks and a cook time of 6 s; grade 3 gives 6, 5, 0 and 2 s.
        grades = {{756, grade}};
        Open(785);
        EXPECT_EQ(Grill().Cookers().size(), size_t(2 * grade));
        EXPECT_EQ(Rack().OpenSlots(), size_t(2 + grade));
        int locks = 0;
        for (auto& lock : Grill().slotLocks) locks += lock->activeSelf();
        EXPECT_EQ(locks, 6 - 2 * grade);
        EXPECT_FLOAT_EQ(Place(0).cookTime, 8.0f - 2 * grade);
    }
}

TEST_F(ShaoKaoDishes, ADoneSkewerGoesToItsCustomerElseOntoTheRackUntilItIsFull) {
    Open(785);
    engine::Object& corn = Order("need_shao_kao");
    corn.Get<shaokao::NeedShaoKao>()->InitUI(shaokao::ShaoKaoConfig{int(ShaoKaoType::Yu_Mi)});
    // A skewer takes the first free place, so the bean-curd stick lies on place 0 and the corn,
    // the one dish ordered, on place 1.
    Tap(Find("sources/dou_jin"));
    Tap(Find("sources/yu_mi"));
    Wait(3.3);
    Tap(Place(0).tapArea->object());
    Tap(Place(1).tapArea->object());
    Wait(3.6);
    ASSERT_EQ(Place(1).State(), ShaoKaoMakeState::Done);
    Tap(Place(1).tapArea->object());
    EXPECT_TRUE(corn.Get<shaokao::NeedShaoKao>()->flyingFood()) << "the corn flies to its customer";
    EXPECT_EQ(Rack().Count(), 0u);
    Tap(Place(0).tapArea->object());
    EXPECT_EQ(Rack().Count(), 1u) << "nobody wants the bean-curd stick: onto the rack";
    EXPECT_EQ(Place(0).State(), ShaoKaoMakeState::Reset);

    // Two more fill the rack's three places; the next stays on the grill.
    for (int i = 0; i < 2; ++i) Tap(Grilled("sources/dou_jin").tapArea->object());
    // The skewer racked above and the loop's two make 3, the rack's size at grade 1. With any
    // place left, the next skewer would leave the grill and the check below would prove nothing.
    ASSERT_EQ(Rack().Count(), 3u);
    auto& stuck = Grilled("sources/dou_jin");
    Tap(stuck.tapArea->object());
    EXPECT_EQ(stuck.State(), ShaoKaoMakeState::Done) << "the rack is full";
    // The refused tap does not stop the countdown, so the skewer can still burn while it waits for
    // room.
    EXPECT_TRUE(stuck.daoJiShi->IsCounting());

    // A racked skewer leaves by a double tap once it has landed.
    Wait(0.5);
    auto* racked = Find("rack/place_0").GetInChildren<shaokao::DoneShaoKao>();
    ASSERT_NE(racked, nullptr);
    DoubleTap(racked->tapItem->object());
    Frame();
    EXPECT_EQ(Rack().Count(), 2u) << "thrown away, its place is free";
}

TEST_F(ShaoKaoDishes, MeatGoesFirstOntoAPlateWaitingWithItsEggAndOnlyAWholePlateServes) {
    grades = {{774, 2}, {775, 2}};
    Open(785);
    Tap(Find("sources/egg"));
    Wait(7.3);
    // The egg goes onto the first plate; then the second plate empties its
    // turn: a meat prefers the plate with the egg.
    Tap(IronPlate().EggCookers().at(0)->tapArea->object());
    // Egg without meat is the state that draws the next meat to this plate, although plate 1 is
    // empty too.
    ASSERT_TRUE(Plate(0).IsHaveDanNoRou());
    Tap(Find("sources/niu_pai"));
    Wait(7.3);
    Tap(IronPlate().Cookers().at(0)->tapArea->object());
    EXPECT_TRUE(Plate(0).IsCanSend()) << "onto the plate holding the egg";
    EXPECT_FALSE(Plate(1).HasFood());

    // Plate 0 already has its meat, so the squid goes to plate 1, which is left without an egg.
    Tap(Find("sources/you_yu"));
    Wait(7.3);
    Tap(IronPlate().Cookers().at(0)->tapArea->object());
    ASSERT_TRUE(Plate(1).IsHaveRouNoDan());
    engine::Object& steak = Order("need_tie_ban_shao");
    steak.Get<shaokao::NeedTieBanShao>()->InitUI(shaokao::TieBanShaoConfig{int(TieBanShaoType::Niu_Pai)});
    Tap(Plate(1).tapItem->object());
    EXPECT_TRUE(Plate(1).IsHaveRouNoDan()) << "meat alone cannot be served, nor squid for steak";
    DoubleTap(Plate(1).tapItem->object());
    Frame();
    EXPECT_EQ(binned.size(), 1u);
    EXPECT_FALSE(Plate(1).HasFood()) << "a fresh plate in its place";
    DoubleTap(Plate(1).tapItem->object());
    EXPECT_EQ(binned.size(), 1u) << "an empty plate is not thrown away";
    // This plate has both parts and its meat is the one ordered, so a single tap sends it.
    Tap(Plate(0).tapItem->object());
    EXPECT_TRUE(steak.Get<shaokao::NeedTieBanShao>()->flyingFood());
}

TEST_F(ShaoKaoDishes, ABatchOfEdamameFillsEveryEmptyPlaceWhenItEnds) {
    // Grade 2 of this item gives two bowl places, the number a finished batch has to fill.
    grades = {{762, 2}};
    Open(785);
    EXPECT_TRUE(Edamame().isCanGuideMake());
    Tap(Find("maodou/machine"));
    EXPECT_FALSE(Edamame().isCanGuideMake()) << "a batch has been started";
    // The two waits bracket the 5 s batch: no bowl stands at 4.9 s, and both stand at 5.1 s.
    Wait(4.9);
    EXPECT_EQ(Standing(Edamame().itemRoots), 0u);
    Wait(0.2);
    EXPECT_EQ(Standing(Edamame().itemRoots), 2u) << "a bowl on both places after 5 s";
    Tap(Find("maodou/machine"));
    EXPECT_FALSE(Edamame().isInMake) << "no empty place: the tap does nothing";
    DoubleTap(*Find("maodou/bowl_0").children().front());
    EXPECT_EQ(binned.size(), 0u) << "edamame is never thrown away";
    // The meal clears the bowls but not the record of a started batch, so isCanGuideMake stays
    // false even with both places empty.
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(Standing(Edamame().itemRoots), 0u);
    EXPECT_FALSE(Edamame().isCanGuideMake()) << "still, once a batch was started";
}

TEST_F(ShaoKaoDishes, EachDishPaysByTheGradeOfItsOwnItem) {
    struct Case {
        const char* need;
        int kind;
        std::map<int, int> grades;
        int price;
    };
    // Kinds do not follow the item numbers everywhere: skewers 2 and 4 are graded by 752 and 754,
    // but iron-plate kind 2 by 773 and kind 3 by 772. Skewer 5 is priced with no grade set. Beer
    // and edamame have no kind, so their 0 goes unused.
    for (const Case& c : {Case{"need_shao_kao", 4, {{754, 2}}, 12}, Case{"need_shao_kao", 2, {{752, 3}}, 16},
                          Case{"need_shao_kao", 5, {}, 6}, Case{"need_tie_ban_shao", 2, {{773, 2}}, 15},
                          Case{"need_tie_ban_shao", 3, {{772, 3}}, 27},
                          Case{"need_pi_jiu", 0, {{781, 3}}, 16}, Case{"need_mao_dou", 0, {{761, 2}}, 8}}) {
        SCOPED_TRACE(std::string(c.need) + " " + std::to_string(c.kind));
        grades = c.grades;
        Open(785);
        engine::Object& dish = Order(c.need);
        // Get gives null for a component the dish lacks, so beer and edamame skip both branches.
        // The kind is set before the price is read, because the price depends on it.
        if (auto* skewer = dish.Get<shaokao::NeedShaoKao>()) skewer->InitUI(shaokao::ShaoKaoConfig{c.kind});
        if (auto* plate = dish.Get<shaokao::NeedTieBanShao>())
            plate->InitUI(shaokao::TieBanShaoConfig{c.kind});
        EXPECT_EQ(dish.Get<kit::NeedBase>()->GetFoodPrice(), c.price);
    }
}

}  // namespace
