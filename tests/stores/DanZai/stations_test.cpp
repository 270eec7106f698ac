// Every station of the stall through its bad moments, as one table: a bun or
// a waffle left in its cooker burns and is thrown into the bin by a double
// tap; a revive brings it back as done food with a fresh countdown; and when
// the story visitor has had its meal every station is empty again, with no
// burnt food, smoke, ring or flash left behind. Milk tea and grass jelly
// never burn. Then what each station does particularly: how the grades open
// its places, what its plate takes and what each dish costs.

#include "stores/DanZai/dan_zai_kitchen.h"

#include "stores/DanZai/stations/items.h"
#include "stores/cooker_checks.h"

namespace {

using danzai::DanZaiConfig;
using danzai::ShaoXianCaoConfig;
using danzai::ZZBConfig;
using State = kit::CommonMakeState;

struct DanZaiCase {
    const char* name;
    const char* station;
    const char* source;  // what starts cooking; empty: the machines fill by themselves
    double cookSeconds;  // from the start to done food, at grade 1
    bool burns;
};

const DanZaiCase kDanZaiCases[] = {
    {"cream bun", "buns", "sources/cream_bun", 7, true},
    {"chocolate bun", "buns", "sources/choc_bun", 7, true},
    {"waffle", "waffles", "sources/batter", 7.16, true},
    {"milk tea", "tea", "", 7.2, false},
    {"grass jelly", "jelly", "jelly/board", 7, false},
};

class DessertStations : public test::CookerChecks<test::DanZaiKitchen> {
protected:
    // A fresh kitchen where every station and topping stands and burning
    // breaks no rule, with the case's first dish made.
    void FirstDish(const DanZaiCase& c) {
        Reopen(734);
        Make(c);
        Wait(c.cookSeconds + 0.2);
    }
    void Make(const DanZaiCase& c) {
        if (*c.source)
            Tap(Find(c.source));
        else
            Send(gamecore::GameEvent::Request_Make_NaiCha);
    }
    // What the station holds for the customers: the rack and the plate, plates, cups.
    std::function<size_t()> Waiting(std::string_view station) {
        return [this, station] {
            if (station == "buns") return Rack().size() + (Buns().Plate() && Buns().Plate()->HasFood());
            if (station == "waffles") return WithFood(Waffles().Plates());
            if (station == "tea") return InMachines(Tea());
            return Standing(Jelly().itemRoots);
        };
    }
};

TEST_F(DessertStations, BunsAndWafflesBurnAreRevivedBinnedAndClearedByTheVisitorsMeal) {
    for (const DanZaiCase& c : kDanZaiCases) {
        if (!c.burns) continue;
        SCOPED_TRACE(c.name);
        FirstDish(c);
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9));

        // One moved on to the rack or a plate and the next burnt beside it:
        // the visitor's meal leaves nothing of either.
        Make(c);
        Wait(c.cookSeconds + 0.2);
        Tap(cooker->tapArea->object());
        Make(c);
        Wait(c.cookSeconds + 9.4);
        ASSERT_EQ(Waiting(c.station)(), 1u) << "the first went on";
        TheMealTakesTheBurntFood(*cooker, Waiting(c.station));
    }
}

TEST_F(DessertStations, MilkTeaAndJellyNeverBurnAndTheVisitorsMealClearsThem) {
    for (const DanZaiCase& c : kDanZaiCases) {
        if (c.burns) continue;
        SCOPED_TRACE(c.name);
        FirstDish(c);
        NeverBurnsAndTheMealClears(Waiting(c.station));
    }
}

TEST_F(DessertStations, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(734);
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(*FirstCooker("buns"), "sources/cream_bun", 0.25));
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(*FirstCooker("waffles"), "sources/batter", 0.3));
}

TEST_F(DessertStations, GradesOpenTheirPlacesAndSetTheTimes) {
    struct Case {
        int grade;
        std::vector<size_t> steamers, rack, irons, cups, machines;
    };
    for (const Case& c :
         {Case{1, {1, 2}, {0, 1}, {1}, {1}, {0}}, Case{2, {0, 1, 2}, {0, 1, 2}, {0, 1}, {0, 1}, {0, 1}},
          Case{3, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}}) {
        SCOPED_TRACE(c.grade);
        for (int item : {711, 712, 721, 722, 731, 741}) grades[item] = c.grade;
        Open(734);
        EXPECT_EQ(ShownIndices(Buns().makeItemsRoot), c.steamers);
        EXPECT_EQ(ShownIndices(Buns().srcShuZzbsRoot), c.rack);
        EXPECT_EQ(ShownIndices(Waffles().makeItemsRoot), c.irons);
        EXPECT_EQ(ShownIndices(Jelly().itemRoots), c.cups) << "the board starts from the middle place";
        EXPECT_EQ(ShownIndices(Tea().itemRoots), c.machines);
        EXPECT_FLOAT_EQ(Jelly().makeTime, float(9 - 2 * c.grade));
    }
    EXPECT_FLOAT_EQ(Jelly().ChopInterval(), 0.2f);
}

TEST_F(DessertStations, BunsGoFromTheSteamerToTheRackAndFromThereOntoThePlate) {
    Open(734);
    auto cookers = Buns().Cookers();
    ASSERT_EQ(cookers.size(), 2u);
    Tap(Find("sources/choc_bun"));
    Tap(Find("sources/choc_bun"));
    Tap(Find("sources/cream_bun"));
    EXPECT_EQ(cookers[0]->curState, State::Making);
    EXPECT_EQ(cookers[1]->curState, State::Making) << "both steamers, each with a chocolate bun";
    Wait(7.2);
    for (kit::Cooker* cooker : cookers) Tap(cooker->tapArea->object());
    ASSERT_EQ(Rack().size(), 2u);
    EXPECT_TRUE(Rack()[0]->isQiaoKeLiBao);

    // With the rack full a third bun waits, and can burn, in its steamer.
    Tap(Find("sources/cream_bun"));
    Wait(7.2);
    Tap(cookers[0]->tapArea->object());
    EXPECT_EQ(cookers[0]->curState, State::Done);
    DoubleTap(cookers[0]->tapArea->object());
    EXPECT_EQ(cookers[0]->curState, State::Done) << "a double tap on a done bun does nothing";

    // A bun on the rack goes onto the plate once; the second is refused and stays.
    danzai::DoneZzb& plate = *Buns().Plate();
    Tap(Rack()[0]->object());
    Frame();
    EXPECT_TRUE(plate.GetConfig().haveQiaoKeLiBao);
    ASSERT_EQ(Rack().size(), 1u);
    Tap(Rack()[0]->object());
    Frame();
    EXPECT_EQ(Rack().size(), 1u) << "the plate holds one chocolate bun at most";
    Wait(0.3);
    DoubleTap(Rack()[0]->object());
    Frame();
    EXPECT_EQ(binned.size(), 1u) << "a double tap bins a bun from the rack";
}

TEST_F(DessertStations, ThePlateTakesItsPartsOnceAndIsServedOnlyWithABun) {
    Open(734);
    danzai::DoneZzb& plate = *Buns().Plate();
    DoubleTap(plate.object());
    EXPECT_TRUE(binned.empty()) << "an empty plate ignores a double tap";
    Tap(Find("sources/cookie"));
    EXPECT_TRUE(plate.HasFood());
    EXPECT_FALSE(plate.IsWhole()) << "a cookie alone is not served";
    EXPECT_TRUE((plate.GetConfig() == ZZBConfig{false, false, true, false}));
    Wait(0.3);
    DoubleTap(plate.object());
    EXPECT_EQ(binned.size(), 1u) << "but it can be thrown away";

    // A cream bun with a cookie is "71*1010" and nothing else.
    Frame();
    ASSERT_NE(Buns().Plate(), &plate) << "a fresh plate stands in its place";
    danzai::DoneZzb& fresh = *Buns().Plate();
    fresh.AddNaiYouBao();
    fresh.AddQuQi();
    EXPECT_FALSE(fresh.AddQuQi()) << "each part once";
    auto& exact = *Order("need_zzb").Get<danzai::NeedZzb>();
    exact.InitUI(level->ParseFoodConfig("71*1010").config.get());
    auto& more = *Order("need_zzb", {0, 0}).Get<danzai::NeedZzb>();
    more.InitUI(level->ParseFoodConfig("71*1110").config.get());
    EXPECT_TRUE(exact.OnCheckIsCanExec(fresh.object()));
    EXPECT_FALSE(more.OnCheckIsCanExec(fresh.object()));
}

TEST_F(DessertStations, WafflesFillThePlatesInOrderAndToppingsTheFirstThatLacksThem) {
    grades = {{721, 2}, {722, 2}};
    Open(734);
    Tap(Find("sources/batter"));
    Tap(Find("sources/batter"));
    Tap(Find("sources/batter"));
    auto irons = Waffles().Cookers();
    ASSERT_EQ(irons.size(), 2u) << "a third tap with both irons busy does nothing";
    Wait(5.3);
    for (kit::Cooker* iron : irons) Tap(iron->tapArea->object());
    auto plates = Waffles().Plates();
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_TRUE(plates[0]->HasFood() && plates[1]->HasFood());
    for (int i = 0; i < 3; ++i) Tap(Find("sources/ice_cream"));
    EXPECT_TRUE(plates[0]->GetConfig().haveBingQiLin && plates[1]->GetConfig().haveBingQiLin);
    Tap(Find("sources/fruit"));
    EXPECT_TRUE((plates[0]->GetConfig() == DanZaiConfig{true, true}));
    EXPECT_TRUE((plates[1]->GetConfig() == DanZaiConfig{true, false}));
}

TEST_F(DessertStations, OneCuttingFillsEveryEmptyCupAndToppingsGoToTheFirstWithout) {
    grades = {{731, 3}};
    Open(734);
    Tap(Find("jelly/board"));
    Wait(3.1);
    ASSERT_EQ(Cups().size(), 3u);
    Tap(Find("sources/pearls"));
    Tap(Find("sources/pearls"));
    EXPECT_TRUE((Cups()[1]->GetConfig() == ShaoXianCaoConfig{false, true}));
    Tap(Find("sources/beans"));
    EXPECT_TRUE((Cups()[0]->GetConfig() == ShaoXianCaoConfig{true, true}));
    DoubleTap(Cups()[2]->object());
    EXPECT_TRUE(binned.empty()) << "a plain cup is never thrown away";
    Wait(0.3);
    DoubleTap(Cups()[1]->object());
    EXPECT_EQ(binned.size(), 1u) << "a cup with pearls is";
    Frame();
    Tap(Find("jelly/board"));
    Wait(3.1);
    EXPECT_EQ(Cups().size(), 3u) << "the emptied place is filled again";
}

TEST_F(DessertStations, TheVisitorsMealStopsACuttingAndEmptiesEveryMachine) {
    grades = {{741, 3}};
    Open(734);
    Send(gamecore::GameEvent::Rush_Time_Started);
    Wait(3.3);
    EXPECT_EQ(InMachines(Tea()), 3u) << "one rush start fills all three machines";
    Tap(Find("jelly/board"));
    Wait(2);
    EXPECT_TRUE(Jelly().isInMake);
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_FALSE(Jelly().isInMake);
    EXPECT_EQ(InMachines(Tea()), 0u);
    Wait(8);
    EXPECT_TRUE(Cups().empty()) << "the stopped cutting places nothing";
    EXPECT_EQ(InMachines(Tea()), 0u) << "no fill starts before the next call";
}

TEST_F(DessertStations, PricesFollowTheGradesOfEachPart) {
    Open(746);
    ExpectPrices({{{}, "need_zzb", "71*1111", 10},
                  {{{713, 3}, {714, 3}, {715, 3}, {716, 3}}, "need_zzb", "71*1111", 44},
                  {{{714, 2}}, "need_zzb", "71*1000", 6},
                  {{{723, 3}, {724, 3}}, "need_dan_zai", "73*00", 6},
                  {{{723, 2}, {724, 3}}, "need_dan_zai", "73*11", 24},
                  {{}, "need_shao_xian_cao", "74*00", 5},
                  {{}, "need_shao_xian_cao", "74*01", 7},
                  {{{732, 3}, {733, 3}}, "need_shao_xian_cao", "74*11", 25},
                  {{{742, 1}}, "need_nai_cha", "72", 4},
                  {{{742, 3}}, "need_nai_cha", "72", 16}});
}

}  // namespace
