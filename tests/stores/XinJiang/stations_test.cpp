// Every station of the grill stall through its bad moments, as one table:
// noodles left in the wok and skewers left on the grill burn, wait burnt
// through a single tap, come back with a revive and go to the bin on a double
// tap; the naan pit burns as one batch and is emptied the same way; milk tea
// and soup never burn. When the story visitor has had its meal every station
// is empty again, with no burnt food, smoke or ring left behind.

#include "stores/XinJiang/xin_jiang_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

using xinjiang::DoneKaoBaoZiState;
using xinjiang::KaoBaoZiGroupState;
using xinjiang::MakeKaoBaoZiState;
namespace GameEvent = gamecore::GameEvent;

// Every dish and topping stands, and neither burning nor the bin breaks a rule.
constexpr int kWholeStall = 940;

enum class Kind { Cooker, Pit, NeverBurns };

struct XinJiangCase {
    const char* name;
    const char* station;
    const char* source;  // what starts it; empty: the dispensers fill by themselves
    double cookSeconds;  // from the tap to done food, at grade 1
    Kind kind;
};

const XinJiangCase kCases[] = {
    {"naan", "naan", "sources/dough", 7.5, Kind::Pit},
    {"noodles", "noodles", "sources/noodles", 7.1, Kind::Cooker},
    {"skewers", "skewers", "sources/skewers", 7.1, Kind::Cooker},
    {"milk tea", "tea", "", 7.5, Kind::NeverBurns},
    {"soup", "soup", "soup/machine", 7.5, Kind::NeverBurns},
};

class XinJiangStations : public test::CookerChecks<test::XinJiangKitchen> {
protected:
    void Start(const XinJiangCase& c) {
        if (c.kind == Kind::Pit)
            FillAndBake();
        else if (*c.source)
            Tap(Find(c.source));
        else
            Send(GameEvent::Request_Fill_Jiang_Nai_Cha);
        if (c.kind != Kind::Pit) Wait(c.cookSeconds);
    }
    size_t Waiting(std::string_view station) {
        if (station == "noodles") return WithFood(Noodles().Plates());
        if (station == "skewers") return WithFood(Skewers().Plates());
        if (station == "tea") return InMachines(Tea());
        if (station == "soup") return Standing(Soup().itemRoots);
        return size_t(Groups(KaoBaoZiGroupState::Done)) + size_t(Groups(KaoBaoZiGroupState::Hu));
    }

    // The pit's own round: one countdown for the whole batch, one double tap
    // for the whole burnt pit, and the visitor's meal taking a burnt batch.
    void PitBurnReviveAndBin() {
        xinjiang::MakeKaoBaoZi& pit = Pit();
        ASSERT_EQ(pit.curState(), MakeKaoBaoZiState::Done);
        Wait(9.2);
        ASSERT_EQ(pit.curState(), MakeKaoBaoZiState::Hu) << "the baked batch burns after nine seconds";
        EXPECT_EQ(Groups(KaoBaoZiGroupState::Hu), xinjiang::kGroupCount);
        ASSERT_EQ(burnt.size(), 1u);
        TapPit();
        EXPECT_EQ(pit.curState(), MakeKaoBaoZiState::Hu) << "a single tap does nothing to the burnt pit";
        Wait(0.3);
        TapPit();
        EXPECT_EQ(pit.curState(), MakeKaoBaoZiState::Hu) << "nor do two taps 0.3 seconds apart";

        Send(GameEvent::Revive_No_Kao_Hu);
        EXPECT_EQ(pit.curState(), MakeKaoBaoZiState::Done) << "a revive brings the batch back";
        EXPECT_EQ(Groups(KaoBaoZiGroupState::Done), xinjiang::kGroupCount);
        EXPECT_TRUE(pit.daoJiShi->IsCounting());
        Wait(9.2);
        ASSERT_EQ(pit.curState(), MakeKaoBaoZiState::Hu) << "with a fresh countdown";

        Wait(0.3);
        DoubleTap(pit.tapArea->object());
        EXPECT_EQ(pit.curState(), MakeKaoBaoZiState::Wait_Fill);
        EXPECT_EQ(Groups(KaoBaoZiGroupState::Wait_Fill), xinjiang::kGroupCount);
        ASSERT_EQ(binned.size(), 1u) << "the burnt pit goes to the bin";
    }

    void PitMealTakesTheBurntBatch() {
        xinjiang::MakeKaoBaoZi& pit = Pit();
        ASSERT_EQ(pit.curState(), MakeKaoBaoZiState::Hu);
        Send(GameEvent::NPC_All_Food_Received);
        Frame();
        EXPECT_EQ(pit.curState(), MakeKaoBaoZiState::Wait_Fill);
        EXPECT_EQ(Groups(KaoBaoZiGroupState::Wait_Fill), xinjiang::kGroupCount);
        EXPECT_FALSE(pit.daoJiShi->object().activeSelf()) << "the ring is gone with the reset";
        for (auto* part : {&pit.smokeNormal, &pit.smokeMake, &pit.smokeHu})
            EXPECT_FALSE((*part)->activeSelf());
        EXPECT_FALSE(pit.huItem->object().activeSelf()) << "and the burnt cover";
        EXPECT_EQ(Tray(1)->curState, DoneKaoBaoZiState::Reset);
    }
};

TEST_F(XinJiangStations, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const XinJiangCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Reopen(kWholeStall);
        Start(c);
        if (c.kind == Kind::NeverBurns) {
            NeverBurnsAndTheMealClears([&] { return Waiting(c.station); });
            continue;
        }
        if (c.kind == Kind::Pit) {
            ASSERT_NO_FATAL_FAILURE(PitBurnReviveAndBin());
            FillAndBake();
            Wait(9.2);
            PitMealTakesTheBurntBatch();
            continue;
        }
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9));
        Start(c);
        Wait(9.4);
        TheMealTakesTheBurntFood(*cooker, [&] { return Waiting(c.station); });
    }
}

TEST_F(XinJiangStations, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(kWholeStall);
    for (const char* station : {"noodles", "skewers"}) {
        SCOPED_TRACE(station);
        ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(
            *FirstCooker(station),
            station == std::string_view("noodles") ? "sources/noodles" : "sources/skewers", 0.3));
    }
}

// A visitor's finished meal resets a tray still sliding back from the pit:
// the end of the slide must not turn the emptied tray into a full dish.
TEST_F(XinJiangStations, AResetDuringTheTraysSlideBackLeavesItEmpty) {
    Open(kWholeStall);
    FillAndBake();
    xinjiang::DoneKaoBaoZi* tray = Tray(1);
    ASSERT_NE(tray, nullptr);
    for (int group = 0; group < xinjiang::kGroupCount && tray->curState != DoneKaoBaoZiState::Moving_Out;
         ++group) {
        TapPit();
        for (int frame = 0; frame < 40 && tray->curState != DoneKaoBaoZiState::Moving_Out; ++frame) Frame();
    }
    ASSERT_EQ(tray->curState, DoneKaoBaoZiState::Moving_Out);
    Send(GameEvent::NPC_All_Food_Received);
    Wait(0.3);
    EXPECT_EQ(tray->curState, DoneKaoBaoZiState::Reset);
    EXPECT_TRUE(tray->tapImage->raycastTarget) << "its touches come back";
    EXPECT_TRUE(tray->CanTap());
    EXPECT_EQ(tray->kaoBaoZiRoot->transform().localPosition(), glm::vec3(0));
}

// A burn while the tray slides in keeps it burnt, so a revive restores it
// and the restored pit's groups fill it up.
TEST_F(XinJiangStations, ABurnDuringTheTraysSlideInStaysForTheRevive) {
    Open(kWholeStall);
    FillAndBake();
    xinjiang::DoneKaoBaoZi* tray = Tray(1);
    TapPit();
    ASSERT_EQ(tray->curState, DoneKaoBaoZiState::Moving_In);
    Pit().KaoHuLe();
    Wait(0.2);
    EXPECT_EQ(tray->curState, DoneKaoBaoZiState::Hu) << "the end of the slide leaves the burn";
    Send(GameEvent::Revive_No_Kao_Hu);
    EXPECT_EQ(tray->curState, DoneKaoBaoZiState::Filling);
    for (int group = 1; group < xinjiang::kGroupCount; ++group) {
        TapPit();
        Wait(0.1);
    }
    Wait(0.8);
    EXPECT_EQ(tray->curState, DoneKaoBaoZiState::Wait_Pei_Cai) << "the revived tray fills up";
    EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Wait_Fill);
}

// Once the level has ended nothing in the pit goes on: neither a bake nor a
// group filling.
TEST_F(XinJiangStations, TheLevelsEndStopsTheBakeAndTheGroups) {
    Open(kWholeStall);
    for (int i = 0; i < xinjiang::kGroupCount; ++i) {
        Tap(Find("sources/dough"));
        Frame();
    }
    Wait(0.5);
    ASSERT_EQ(Pit().curState(), MakeKaoBaoZiState::Making);
    Send(GameEvent::Game_End);
    Wait(Pit().cookTime + 1);
    EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Making) << "the bake stops where it was";
    EXPECT_EQ(Groups(KaoBaoZiGroupState::Making), xinjiang::kGroupCount);

    Reopen(kWholeStall);
    Tap(Find("sources/dough"));
    Frame();
    ASSERT_EQ(Groups(KaoBaoZiGroupState::Filling), 1);
    Send(GameEvent::Game_End);
    Wait(1);
    EXPECT_EQ(Groups(KaoBaoZiGroupState::Filling), 1) << "the group's filling stops too";
}

}  // namespace
