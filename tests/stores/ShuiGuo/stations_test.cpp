// Every station of the fruit stall through its bad moments, as one table: the
// dough and the shaved ice left done in their pots burn, wait burnt through a
// single tap, come back with a revive and go to the bin on a double tap; the
// fountain burns when it is left without syrup; drinks never burn. When the
// story visitor has had its meal every station is empty again, with no
// burnt food, smoke, ring or ice swirl left behind.

#include "stores/ShuiGuo/shui_guo_kitchen.h"

#include "stores/cooker_checks.h"

#include "engine/scene/shown.h"

namespace {

using shuiguo::PenQuanMakeState;
namespace GameEvent = gamecore::GameEvent;

enum class Kind { Pot, Fountain, NeverBurns };

struct ShuiGuoCase {
    const char* name;
    const char* station;  // the pot, the fountain or the drink station
    double cookSeconds;   // from the tap to done food, at grade 1
    Kind kind;
};

const ShuiGuoCase kCases[] = {
    {"dough pot", "rice/pot", 7.2, Kind::Pot},
    {"shaved-ice pot", "bowls/ice_pot", 6.2, Kind::Pot},
    {"syrup fountain", "fountain", 3.2, Kind::Fountain},
    {"fruit drinks", "drinks", 7.6, Kind::NeverBurns},
};

class ShuiGuoStations : public test::CookerChecks<test::ShuiGuoKitchen> {
protected:
    void Start(const ShuiGuoCase& c) {
        if (c.kind == Kind::Pot) Tap(Find(c.station));
        if (c.kind == Kind::Fountain) Tap(Find("sources/syrup"));
        if (c.kind == Kind::NeverBurns) Send(GameEvent::Request_Make_YinLiaoS5);
        Wait(c.cookSeconds);
    }
    shuiguo::DonePenQuan& Plate() {
        return *Fountain().doneItemRoot->instance()->Get<shuiguo::DonePenQuan>();
    }

    // A fountain of three servings rolls its fruits until the syrup is gone;
    // left empty it burns, and stays burnt through a single tap and through
    // the fruit that waited for room on the plate landing there.
    void FountainBurnsEmptyReviveAndBin() {
        shuiguo::PenQuanMachine& fountain = Fountain();
        ASSERT_EQ(fountain.curState, PenQuanMakeState::Wait_Fruit);
        for (int i = 0; i < 3; ++i) {
            Tap(Find("sources/fountain_1"));
            Wait(1.2);
        }
        ASSERT_EQ(fountain.curTangCanUseCount, 0);
        EXPECT_EQ(fountain.curState, PenQuanMakeState::Outing)
            << "the third fruit waits for room on the plate";
        EXPECT_TRUE(fountain.daoJiShi->IsCounting()) << "an empty fountain starts to burn";
        Wait(9.2);
        ASSERT_EQ(fountain.curState, PenQuanMakeState::Hu);
        ASSERT_EQ(burnt.size(), 1u);
        Tap(fountain.tapItem->object());
        EXPECT_EQ(fountain.curState, PenQuanMakeState::Hu) << "a single tap does nothing to the burnt pot";

        Wait(0.3);
        DoubleTap(Plate().object());
        Wait(0.6);
        EXPECT_EQ(Plate().Types(), std::vector<int>{1}) << "the waiting fruit lands on the fresh plate";
        EXPECT_EQ(fountain.curState, PenQuanMakeState::Hu) << "and the pot stays burnt, to be thrown away";
        ASSERT_NE(fountain.Burnt(), nullptr);

        Send(GameEvent::Revive_No_Kao_Hu);
        EXPECT_EQ(fountain.curState, PenQuanMakeState::Wait_Tang) << "a revive brings the pot back, empty";
        EXPECT_EQ(fountain.Burnt(), nullptr);
        EXPECT_TRUE(fountain.daoJiShi->IsCounting()) << "with a fresh countdown";
        Wait(9.2);
        ASSERT_EQ(fountain.curState, PenQuanMakeState::Hu);
        binned.clear();
        DoubleTap(fountain.tapItem->object());
        EXPECT_EQ(fountain.curState, PenQuanMakeState::Wait_Tang);
        EXPECT_EQ(binned.size(), 1u) << "the burnt pot goes to the bin";
    }

    void FountainMealClears() {
        shuiguo::PenQuanMachine& fountain = Fountain();
        ASSERT_EQ(fountain.curState, PenQuanMakeState::Hu);
        engine::Ref<engine::Object> burntPot(fountain.Burnt());
        Send(GameEvent::NPC_All_Food_Received);
        Frame();
        EXPECT_EQ(fountain.curState, PenQuanMakeState::Wait_Tang);
        EXPECT_TRUE(!burntPot || burntPot->destroying()) << "the burnt pot is gone with the reset";
        EXPECT_FALSE(fountain.daoJiShi->object().activeSelf());
        EXPECT_FALSE(kit::Shown(fountain.smokeHu));
        EXPECT_FALSE(Plate().HasFruit());
    }
};

TEST_F(ShuiGuoStations, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const ShuiGuoCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Reopen(test::kWholeStall);
        Start(c);
        if (c.kind == Kind::NeverBurns) {
            NeverBurnsAndTheMealClears([&] { return InMachines(Drinks()); });
            for (kit::Cooker* machine : Drinks().Cookers())
                EXPECT_FALSE(kit::Shown(static_cast<shuiguo::MakeYinLiaoS5Item*>(machine)->snowAnim));
            continue;
        }
        if (c.kind == Kind::Fountain) {
            ASSERT_NO_FATAL_FAILURE(FountainBurnsEmptyReviveAndBin());
            Send(GameEvent::Revive_No_Kao_Hu);  // an emptied pot that has worked counts down again
            Wait(9.4);
            FountainMealClears();
            continue;
        }
        kit::Cooker* pot = FirstCooker(c.station);
        ASSERT_NE(pot, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*pot, 9));
        Start(c);
        Wait(9.4);
        TheMealTakesTheBurntFood(*pot, [] { return size_t(0); });
    }
}

// Pouring drinks swirl their ice; the visitor's meal mid-pour stops it.
TEST_F(ShuiGuoStations, TheMealStopsAPourAndItsIceSwirl) {
    Open(test::kWholeStall);
    Send(GameEvent::Request_Make_YinLiaoS5);
    Wait(1);
    auto* machine = static_cast<shuiguo::MakeYinLiaoS5Item*>(Drinks().Cookers().at(0));
    ASSERT_TRUE(kit::Shown(machine->snowAnim));
    Send(GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_FALSE(kit::Shown(machine->snowAnim));
    Wait(8);
    EXPECT_EQ(InMachines(Drinks()), 0u) << "the cut pour puts no cup in";
}

}  // namespace
