// The stall's dishes on the real kitchen: which pot takes each ingredient and
// when, the rice's slide onto its plate, the orders a dish matches, what each
// dish costs at each grade, the batches and the dispensers' cups.

#include "stores/HuoGuo/huo_guo_kitchen.h"

#include "stores/HuoGuo/stations/items.h"

#include "gameplay/kit/poses.h"

#include "gameplay/kit/cooker.h"

namespace {

using huoguo::BaoZaiFanConfig;
using huoguo::DoneHuoGuoStep;
using huoguo::HuoGuoConfig;
using huoguo::MakeBaoZaiFanStep;

// Plates are fetched anew at each call, since a served plate is replaced by another object and a
// kept reference would point at the old one. Stove names no pot; the kitchen picks the one that
// waits for it.
class HotpotDishes : public test::HuoGuoKitchen {
protected:
    huoguo::DoneBaoZaiFan& RicePlate(size_t i = 0) { return *Claypots().Plates().at(i); }
    void Stove() { Tap(Find("sources/stove")); }
};

// Grade 2 of item 611 gives two pots, so a tap on a source shows which pot was chosen. Each
// ingredient is tapped once more than needed or too early, to show that it is lost and not stored
// for later.
TEST_F(HotpotDishes, EachIngredientGoesToTheFirstPotThatWaitsForIt) {
    grades = {{611, 2}};
    Open(628);
    Tap(Find("sources/hotpot_veg"));
    EXPECT_EQ(Pot(0).curStep, DoneHuoGuoStep::Wait_Guo_Di) << "no pot takes vegetables before its soup";
    Tap(Find("sources/soup_base"));
    Tap(Find("sources/soup_base"));
    Tap(Find("sources/soup_base"));  // no empty pot left: used up
    EXPECT_EQ(Pot(1).curStep, DoneHuoGuoStep::Wait_Cai);
    Tap(Find("sources/hotpot_veg"));
    EXPECT_EQ(Pot(0).curStep, DoneHuoGuoStep::Zhu);
    EXPECT_EQ(Pot(1).curStep, DoneHuoGuoStep::Wait_Cai);
    // Two readings close in on the cooking time of 4.2 seconds: at 4.1 the pot still cooks, and at
    // 4.3 it waits for its stove.
    Wait(0.2 + 4 - 0.1);
    EXPECT_EQ(Pot(0).curStep, DoneHuoGuoStep::Zhu) << "grade 2 cooks for 0.2 + 4 seconds";
    Wait(0.2);
    ASSERT_EQ(Pot(0).curStep, DoneHuoGuoStep::Wait_Deng);
    Stove();
    EXPECT_EQ(Pot(0).curStep, DoneHuoGuoStep::Add_Deng);
    // The two parts last 0.9 seconds together but run 1.414 times as fast, which is about 0.64
    // seconds; 0.05 is added as a margin.
    Wait((0.3 + 0.6) / 1.414 + 0.05);
    ASSERT_EQ(Pot(0).curStep, DoneHuoGuoStep::Done);
    EXPECT_EQ(Pot(0).guoAnim->transform().localPosition(), glm::vec3(0)) << "the pot sits on its stove";

    Tap(Find("sources/tofu_skin"));
    Tap(Find("sources/tofu_skin"));  // the only done pot has tofu skin: lost
    Tap(Find("sources/noodles"));
    EXPECT_EQ(Pot(0).GetConfig(), (HuoGuoConfig{true, true}));
    EXPECT_TRUE(kit::Shown(Pot(0).youDie) && kit::Shown(Pot(0).mian));
    // The second pot has soup but no vegetables yet, so it must not have caught the surplus tofu
    // skin.
    EXPECT_EQ(Pot(1).GetConfig(), (HuoGuoConfig{}));
}

// Refusal and serving are told apart by the pot's identity: a refused pot stays the same object, a
// served one gives way to a new one. The order wants tofu skin without noodles, so a pot with too
// little and a pot with too much are both tried.
TEST_F(HotpotDishes, AServedPotIsReplacedAndOnlyTheOrderedOptionsAreAccepted) {
    Open(628);
    auto& hotpot = Order("need_huo_guo");
    hotpot.Get<huoguo::NeedHuoGuo>()->InitUI(HuoGuoConfig{true, false});
    EXPECT_TRUE(kit::Shown(hotpot.Get<huoguo::NeedHuoGuo>()->youDie));
    EXPECT_FALSE(kit::Shown(hotpot.Get<huoguo::NeedHuoGuo>()->mian));
    CookHotpot();
    Stove();
    Wait(1);
    engine::Ref<engine::Object> first(&Pot().object());
    Tap(*first);
    EXPECT_EQ(&Pot().object(), first.get()) << "a plain pot is refused";
    Tap(Find("sources/tofu_skin"));
    Tap(Find("sources/noodles"));
    // Time passes so that this tap is not taken as the second half of a double tap begun by the
    // refused one.
    Frame(0.3);
    Tap(Pot().guoTapItem->object());
    EXPECT_EQ(&Pot().object(), first.get()) << "so is one with noodles too";

    // A fresh pot for a customer who wants tofu skin alone: the pot itself serves.
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(Pot().curStep, DoneHuoGuoStep::Wait_Guo_Di) << "the visitor's meal empties the pot";
    CookHotpot();
    Stove();
    Wait(1);
    Tap(Find("sources/tofu_skin"));
    Frame(0.3);
    Tap(Pot().guoTapItem->object());
    ASSERT_EQ(Hotpots().Pots().size(), 1u);
    EXPECT_NE(&Pot().object(), first.get()) << "a fresh empty pot stands in the served one's place";
    EXPECT_EQ(Pot().curStep, DoneHuoGuoStep::Wait_Guo_Di);
    // It takes its ingredients at once, in the very frame it was made.
    Tap(Find("sources/soup_base"));
    // No Frame or Wait may be put between the serving tap and these two, or the test would no
    // longer show that a pot works in the frame it was made. Soup has to come before vegetables.
    Tap(Find("sources/hotpot_veg"));
    EXPECT_EQ(Pot().curStep, DoneHuoGuoStep::Zhu);
}

TEST_F(HotpotDishes, RiceSlidesOntoThePlateWhereSoupAndEggGoOnlyOverRice) {
    Open(628);
    Tap(Find("sources/soup"));
    EXPECT_FALSE(kit::Shown(RicePlate().tang)) << "no soup before the rice";
    CookRice();
    Tap(Find("sources/meat"));
    Tap(Find("sources/meat"));  // the only pot has its meat: lost
    Tap(Find("sources/greens"));
    // The stages add up to 3.84 seconds, with 0.1 as a margin.
    Wait(0.5 + 0.4 + 0.34 + 2.6 + 0.1);
    ASSERT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Done);
    EXPECT_TRUE(kit::Shown(Claypot().fanShu2) && kit::Shown(Claypot().rouShu) &&
                kit::Shown(Claypot().caiShu));
    Tap(Claypot().tapArea->object());
    // The pot is free for new rice at the tap itself, while the old rice is still on its way.
    // During the slide the plate has food but is not whole, and it already accepts the egg.
    EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Wait_Mi);
    ASSERT_TRUE(RicePlate().HasFood());
    EXPECT_FALSE(RicePlate().IsWhole()) << "still sliding over";
    Tap(Find("sources/egg"));
    Wait(0.15);
    EXPECT_TRUE(RicePlate().IsWhole());
    EXPECT_TRUE(kit::Shown(RicePlate().cover));
    // The soup tapped before the rice has left no trace; the egg tapped during the slide counts.
    EXPECT_EQ(RicePlate().GetConfig(), (BaoZaiFanConfig{false, true}));

    auto& order = Order("need_bao_zai_fan");
    order.Get<huoguo::NeedBaoZaiFan>()->InitUI(BaoZaiFanConfig{false, true});
    engine::Ref<engine::Object> plate(&RicePlate().object());
    Tap(*plate);
    EXPECT_NE(&RicePlate().object(), plate.get()) << "served, and a fresh plate stands there";
    EXPECT_FALSE(RicePlate().HasFood());
}

// The first round fills the one plate and frees the pot, which lets the second round cook at all.
// The second tap then finds no free plate and must leave the rice where it is.
TEST_F(HotpotDishes, AFinishedClaypotWithNoFreePlateKeepsItsRiceAndBurns) {
    Open(628);
    for (int round = 0; round < 2; ++round) {
        CookRice();
        Tap(Find("sources/meat"));
        Tap(Find("sources/greens"));
        Wait(0.5 + 0.4 + 0.34 + 2.6 + 0.1);
        Tap(Claypot().tapArea->object());
    }
    EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Done) << "the one plate holds the first rice";
    // With the 0.1 margin of the last round the rice has now stood done for about 9.3 seconds.
    Wait(9.2);
    EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Hu);
}

TEST_F(HotpotDishes, PricesFollowEachPartsGrade) {
    // A row fills in the config of its own dish and leaves the other empty. Prices are written as
    // sums, one number per part: 6 + 3 + 5 is a hotpot with item 612 at grade 2, item 613 not
    // raised, and noodles at grade 2.
    struct Case {
        const char* order;
        std::map<int, int> grades;
        HuoGuoConfig hotpot;
        BaoZaiFanConfig rice;
        int price;
    };
    const Case cases[] = {
        {"need_huo_guo", {}, {}, {}, 3 + 3},
        {"need_huo_guo", {{612, 3}, {613, 3}, {614, 3}, {615, 3}}, {true, true}, {}, 12 + 12 + 10 + 10},
        {"need_huo_guo", {{612, 2}, {615, 2}}, {false, true}, {}, 6 + 3 + 5},
        {"need_bao_zai_fan", {}, {}, {}, 6 + 2},
        {"need_bao_zai_fan", {{624, 3}, {623, 2}, {625, 2}, {626, 3}}, {}, {true, true}, 14 + 5 + 5 + 10},
        {"need_soda", {{631, 3}}, {}, {}, 3},
        {"need_soda", {{632, 2}, {631, 1}}, {}, {}, 6},
        {"need_bo_zai_gao", {{641, 3}}, {}, {}, 5},
        {"need_bo_zai_gao", {{642, 3}}, {}, {}, 16},
    };
    Open(628);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // The kitchen stays open while the grades change, so a price has to follow the present
        // grades and not those at opening. The whole map is replaced, so no grade carries over
        // from the row before.
        grades = c.grades;
        engine::Object& dish = Order(c.order);
        // Soda and bowl cakes have neither component, so both lookups give null and their orders
        // are priced without options.
        if (auto* hotpot = dish.Get<huoguo::NeedHuoGuo>()) hotpot->InitUI(c.hotpot);
        if (auto* rice = dish.Get<huoguo::NeedBaoZaiFan>()) rice->InitUI(c.rice);
        EXPECT_EQ(dish.Get<kit::NeedBase>()->GetFoodPrice(), c.price);
    }
}

// One place is emptied before the last batch starts and another while it runs. Three cakes at the
// end show that the free places are looked up when the batch ends and not when it begins.
TEST_F(HotpotDishes, ABatchFillsEveryPlaceEmptyWhenItEnds) {
    grades = {{641, 3}};
    Open(628);
    Tap(Find("bowl_cakes/machine"));
    Wait(0.2 + 3 + 0.1);
    EXPECT_EQ(CakesStanding(), 3u);
    Tap(Find("bowl_cakes/machine"));
    EXPECT_FALSE(BowlCakes().isInMake) << "every place holds a cake";
    // The cake is removed directly, so no customer or order is needed to free its place.
    world.DestroyNow(*BowlCakes().itemRoots[0]->children().front());
    Frame(0.3);  // a single tap, not the second of two
    Tap(Find("bowl_cakes/machine"));
    world.DestroyNow(*BowlCakes().itemRoots[2]->children().front());
    Wait(3.3);
    EXPECT_EQ(CakesStanding(), 3u) << "the place emptied during the batch is filled too";
}

// The two grades differ on purpose for the checks: with equal ones, a cup placed by the wrong
// item's grade could go unnoticed.
TEST_F(HotpotDishes, TheSodaCupStandsByBothGradesAndAServedCupRefillsEveryIdleDispenser) {
    grades = {{631, 2}, {632, 3}};
    Open(628);
    Send(gamecore::GameEvent::Rush_Time_Started);
    Wait(0.2 + 5 + 0.1);
    // Cookers hands out the general cooker type; the animation name and the cup positions belong
    // to the soda machine.
    auto* machine = dynamic_cast<huoguo::MakeSodaItem*>(Soda().Cookers().at(0));
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->standbyAnimName, "2_standby");
    ASSERT_EQ(machine->contentRoot->childCount(), 1u);
    EXPECT_EQ(glm::vec2(machine->contentRoot->children().front()->transform().localPosition()),
              machine->doneItemLocalPos[5]);
    // The customer's order must exist before the cup is tapped, or nobody would take it. No second
    // rush start is sent, so the refill comes from the serving alone.
    Order("need_soda");
    Tap(*machine->contentRoot->children().front());
    Frame();
    EXPECT_EQ(machine->curState, kit::CommonMakeState::Making) << "the served dispenser fills again";
}

// The prop is set before the level opens. What remains are short lead-ins, 0.2 seconds for the
// hotpot and 0.34 for the rice, instead of the full cooking times.
TEST_F(HotpotDishes, WithTheInstantPropEveryStationIsQuick) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(628);
    CookHotpot(0.2);
    EXPECT_EQ(Pot().curStep, DoneHuoGuoStep::Wait_Deng);
    Stove();
    // Read straight after the tap, with no Wait between, so any delay at the stove would fail
    // here.
    EXPECT_EQ(Pot().curStep, DoneHuoGuoStep::Done) << "the stove takes no time";
    CookRice(0.34);
    EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Wait_Pei_Liao);
    Tap(Find("bowl_cakes/machine"));
    Wait(0.25);
    ASSERT_EQ(CakesStanding(), 1u) << "a batch takes its 0.2 second lead-in";
}

}  // namespace
