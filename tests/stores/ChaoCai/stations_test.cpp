// Every station of the stall through its bad moments, as one table: a wok's
// tofu or fish and a pot's wontons left too long burn, are revived with a
// fresh countdown and go to the bin by a double tap; when the story visitor
// has had its meal every station is empty again, with no burnt food, smoke,
// steam or ring left behind, an emptied bowl included. Juice and steamed eggs
// never burn. Then what each station does particularly: how the grades open
// its places, what the trays, the plate, the cups and the bowls take, and
// what each dish costs.

#include "stores/ChaoCai/chao_cai_kitchen.h"

#include "stores/ChaoCai/stations/items.h"
#include "stores/cooker_checks.h"

#include "engine/ui/image.h"

namespace {

using chaocai::ChaoCaiConfig;
using chaocai::ChaoShouConfig;
using State = kit::CommonMakeState;

// A level with every station and topping and no rule that burning breaks.
constexpr int kChaoCaiInFull = 832;

struct ChaoCaiCase {
    const char* name;
    const char* station;
    const char* source;  // what starts cooking; empty: the dispensers fill by themselves
    double cookSeconds;  // from the start to done food, at grade 1
    bool burns;
};

const ChaoCaiCase kChaoCaiCases[] = {
    {"tofu", "woks", "sources/tofu", 7, true},           {"fish", "woks", "sources/fish", 7, true},
    {"wontons", "wontons", "sources/wonton", 7.2, true}, {"orange juice", "juice", "", 7.2, false},
    {"steamed egg", "eggs", "eggs/machine", 7, false},
};

class StirFryStations : public test::CookerChecks<test::ChaoCaiKitchen> {
protected:
    void FirstDish(const ChaoCaiCase& c) {
        Reopen(kChaoCaiInFull);
        Make(c);
        Wait(c.cookSeconds + 0.2);
    }
    void Make(const ChaoCaiCase& c) {
        if (*c.source)
            Tap(Find(c.source));
        else
            Send(gamecore::GameEvent::Request_Make_Cheng_Zhi);
    }
    // What the station holds for the customers: filled trays and the plate, bowls, cups, eggs.
    std::function<size_t()> Waiting(std::string_view station) {
        return [this, station]() -> size_t {
            if (station == "woks") {
                size_t n = Plate().HasFood();
                for (auto kind : {"doufu", "yu", "qingcai", "paigu"}) n += Tray(kind).canUseCount() > 0;
                return n;
            }
            if (station == "wontons") return WithFood(Wontons().Plates());
            if (station == "juice") return InMachines(Juice());
            return Standing(Eggs().itemRoots);
        };
    }
};

TEST_F(StirFryStations, WoksAndPotsBurnAreRevivedBinnedAndClearedByTheVisitorsMeal) {
    for (const ChaoCaiCase& c : kChaoCaiCases) {
        if (!c.burns) continue;
        SCOPED_TRACE(c.name);
        FirstDish(c);
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, chaocai::kBurnSeconds));

        // One batch moved on to its tray or bowl and the next burnt beside it
        // (a full tray or the only bowl refuses it): the meal leaves nothing.
        Make(c);
        Wait(c.cookSeconds + 0.2);
        Tap(cooker->tapArea->object());
        Make(c);
        Wait(c.cookSeconds + 0.2);
        Tap(cooker->tapArea->object());
        EXPECT_EQ(cooker->curState, State::Done) << "nowhere to go, the batch stays in the wok or pot";
        Wait(chaocai::kBurnSeconds + 0.2);
        ASSERT_EQ(Waiting(c.station)(), 1u) << "the first went on";
        TheMealTakesTheBurntFood(*cooker, Waiting(c.station));
    }
}

TEST_F(StirFryStations, JuiceAndEggsNeverBurnAndTheVisitorsMealClearsThem) {
    for (const ChaoCaiCase& c : kChaoCaiCases) {
        if (c.burns) continue;
        SCOPED_TRACE(c.name);
        FirstDish(c);
        NeverBurnsAndTheMealClears(Waiting(c.station));
    }
}

TEST_F(StirFryStations, AnEmptiedBowlStopsSteaming) {
    Open(kChaoCaiInFull);
    Tap(Find("sources/wonton"));
    Wait(7.4);
    Tap(FirstCooker("wontons")->tapArea->object());
    chaocai::DoneChaoShou& bowl = *Wontons().Plates().at(0);
    ASSERT_TRUE(bowl.HasFood());
    EXPECT_TRUE(bowl.smoke->activeSelf()) << "fresh wontons steam";
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_FALSE(bowl.HasFood());
    EXPECT_FALSE(bowl.smoke->activeSelf()) << "the reset takes the steam away with the wontons";
}

TEST_F(StirFryStations, TheInstantCookPropCooksAWokAtOnce) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(kChaoCaiInFull);
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(*FirstCooker("woks"), "sources/tofu"));
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(*FirstCooker("wontons"), "sources/wonton", 0.3));
}

TEST_F(StirFryStations, GradesOpenTheirPlacesAndSetTheTimes) {
    struct Case {
        int grade;
        std::vector<size_t> woks, dispensers, pots, bowls, eggs;
    };
    for (const Case& c : {Case{1, {1}, {1}, {1}, {1}, {0}}, Case{2, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
                          Case{3, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}}) {
        SCOPED_TRACE(c.grade);
        for (int item : {811, 821, 831, 832, 841}) grades[item] = c.grade;
        Open(kChaoCaiInFull);
        EXPECT_EQ(ShownIndices(Woks().makeItemsRoot), c.woks);
        EXPECT_EQ(ShownIndices(Juice().itemRoots), c.dispensers);
        EXPECT_EQ(ShownIndices(Wontons().makeItemsRoot), c.pots);
        std::vector<engine::Ref<engine::Object>> bowls;
        for (auto& holder : Wontons().doneItemsRoot) bowls.emplace_back(&holder->object());
        EXPECT_EQ(ShownIndices(bowls), c.bowls);
        EXPECT_EQ(ShownIndices(Wontons().boardRoots), c.bowls) << "each bowl stands on its board";
        EXPECT_EQ(ShownIndices(Eggs().itemRoots), c.eggs) << "the steamer starts from the first place";
        EXPECT_EQ(ShownIndices(Eggs().boardRoots), c.eggs);
        EXPECT_FLOAT_EQ(Eggs().makeTime, float(9 - 2 * c.grade));
    }
}

TEST_F(StirFryStations, AWoksBatchFillsItsTrayToThreeAndTheTrayShowsWhatIsLeft) {
    grades = {{813, 2}};
    Open(kChaoCaiInFull);
    kit::Cooker& wok = *FirstCooker("woks");
    chaocai::SrcChaoCaiTray& tofu = Tray("doufu");
    auto picture = [&] { return tofu.itemImg->sprite; };
    Tap(Find("sources/tofu"));
    Tap(Find("sources/fish"));
    EXPECT_EQ(wok.kind, int(chaocai::ChaoCaiType::Dou_Fu))
        << "a second raw tap with the only wok busy is swallowed";
    Wait(7.2);
    Tap(wok.tapArea->object());
    ASSERT_EQ(tofu.canUseCount(), 3u);
    EXPECT_EQ(picture(), tofu.itemSprites[3]) << "full, at grade 2";

    // The plate takes one portion; the tray shows two left, and then refills to three, not four.
    Tap(tofu.object());
    EXPECT_EQ(tofu.canUseCount(), 2u);
    EXPECT_EQ(picture(), tofu.itemSprites[4]);
    Tap(tofu.object());
    EXPECT_EQ(tofu.canUseCount(), 2u) << "the plate holds tofu once; the tray keeps its portion";
    Tap(Find("sources/tofu"));
    Wait(7.2);
    Tap(wok.tapArea->object());
    EXPECT_EQ(tofu.canUseCount(), 3u);
    EXPECT_EQ(wok.curState, State::Reset);

    // A full tray refuses the next batch, which stays done in the wok.
    Tap(Find("sources/tofu"));
    Wait(7.2);
    Tap(wok.tapArea->object());
    EXPECT_EQ(wok.curState, State::Done);
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(tofu.canUseCount(), 0u);
    EXPECT_FALSE(tofu.itemImg->object().activeSelf()) << "an empty tray shows no portions";
}

TEST_F(StirFryStations, ThePlateNeedsRiceKeepsTofuFromCeleryAndIsThrownOnlyWithAPortion) {
    Open(kChaoCaiInFull);
    engine::Object& ricePot = Find("sources/rice_pot");
    chaocai::DoneChaoCai& plate = Plate();
    plate.Add("douFu");
    plate.Add("yu");
    EXPECT_FALSE(plate.Add("qingCai")) << "celery never joins tofu";
    Tap(plate.object());
    Frame(0.05);
    EXPECT_NE(ricePot.transform().localScale().x, 1.0f) << "without rice the rice pot pulses";
    EXPECT_TRUE(plate.HasFood()) << "and nothing is served";

    // Rice alone cannot be thrown away; rice and fish can, and a fresh plate takes its place.
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    Tap(ricePot);
    EXPECT_TRUE(plate.Holds("miFan"));
    auto* image = ricePot.Get<chaocai::SrcChaoCaiFan>()->targetImg.get();
    EXPECT_EQ(image->sprite, ricePot.Get<chaocai::SrcChaoCaiFan>()->oriSprite)
        << "the picture comes back on release";
    Wait(0.3);
    DoubleTap(plate.object());
    EXPECT_TRUE(binned.empty()) << "rice alone stays";
    plate.Add("yu");
    Wait(0.3);
    DoubleTap(plate.object());
    EXPECT_EQ(binned.size(), 1u);
    Frame();
    ASSERT_NE(&Plate(), &plate);
    EXPECT_FALSE(Plate().HasFood()) << "a fresh empty plate";

    // Rice with tofu and fish is "81*1100" and nothing else.
    Plate().Add("miFan");
    Plate().Add("douFu");
    Plate().Add("yu");
    auto& exact = *Order("need_chao_cai").Get<chaocai::NeedChaoCai>();
    exact.InitUI(level->ParseFoodConfig("81*1100").config.get());
    auto& more = *Order("need_chao_cai", {0, 0}).Get<chaocai::NeedChaoCai>();
    more.InitUI(level->ParseFoodConfig("81*1110").config.get());
    EXPECT_TRUE(exact.OnCheckIsCanExec(Plate().object()));
    EXPECT_FALSE(more.OnCheckIsCanExec(Plate().object()));
}

TEST_F(StirFryStations, CreamCapsTheLowestCupAndOnlyACreamedCupIsThrownAway) {
    grades = {{821, 2}};
    Open(kChaoCaiInFull);
    Send(gamecore::GameEvent::Rush_Time_Started);
    Wait(5.3);
    ASSERT_EQ(Cups().size(), 2u) << "one rush start fills both dispensers";
    Tap(Find("sources/cream"));
    EXPECT_TRUE(Cups()[0]->GetConfig().haveNaiGai);
    EXPECT_FALSE(Cups()[1]->GetConfig().haveNaiGai);
    Tap(Find("sources/cream"));
    EXPECT_TRUE(Cups()[1]->GetConfig().haveNaiGai);
    EXPECT_FALSE(Juice().OnTapSrcNaiGai()) << "a third cap finds no cup";

    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Send(gamecore::GameEvent::Rush_Time_Started);
    Wait(5.3);
    DoubleTap(Cups()[0]->object());
    EXPECT_TRUE(binned.empty()) << "a plain cup is never thrown away";
    Tap(Find("sources/cream"));
    Wait(0.3);
    DoubleTap(Cups()[0]->object());
    EXPECT_EQ(binned.size(), 1u);
    Frame();
    EXPECT_EQ(Cups().size(), 1u);
    Wait(5.3);
    EXPECT_EQ(Cups().size(), 2u) << "the emptied dispenser fills again at once";
}

TEST_F(StirFryStations, ToppingsGoOnlyOnBowlsWithWontons) {
    grades = {{831, 2}, {832, 2}};
    Open(kChaoCaiInFull);
    Tap(Find("sources/chili"));
    EXPECT_FALSE(Wontons().Plates()[0]->GetConfig().haveHongYou) << "an empty bowl takes no topping";
    Tap(Find("sources/wonton"));
    Wait(5.4);
    Tap(FirstCooker("wontons")->tapArea->object());
    auto bowls = Wontons().Plates();
    Tap(Find("sources/chili"));
    Tap(Find("sources/greens"));
    Tap(Find("sources/chili"));
    EXPECT_TRUE((bowls[0]->GetConfig() == ChaoShouConfig{true, true}));
    EXPECT_FALSE(bowls[1]->HasFood());
}

TEST_F(StirFryStations, TheSteamerFillsEveryFreePlaceAndLeadsItsLessonOnce) {
    grades = {{841, 3}};
    Open(kChaoCaiInFull);
    EXPECT_TRUE(Eggs().isCanGuideMake());
    Tap(Find("eggs/machine"));
    EXPECT_FALSE(Eggs().isCanGuideMake()) << "not while steaming";
    Wait(3.1);
    EXPECT_EQ(Standing(Eggs().itemRoots), 3u);
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(Standing(Eggs().itemRoots), 0u);
    EXPECT_FALSE(Eggs().isCanGuideMake()) << "nor once it has steamed in this level";
}

TEST_F(StirFryStations, PricesFollowTheGradesOfEachPart) {
    Open(846);
    ExpectPrices({{{}, "need_chao_cai", "81*1100", 7},
                  {{{813, 3}, {814, 3}}, "need_chao_cai", "81*1100", 23},
                  {{{813, 2}, {814, 2}, {815, 2}}, "need_chao_cai", "81*1110", 18},
                  {{}, "need_cheng_zhi", "82*0", 3},
                  {{}, "need_cheng_zhi", "82*1", 5},
                  {{{822, 2}, {823, 3}}, "need_cheng_zhi", "82*1", 16},
                  {{}, "need_chao_shou", "83*11", 7},
                  {{{833, 2}, {834, 1}, {835, 3}}, "need_chao_shou", "83*11", 18},
                  {{{842, 2}}, "need_zheng_dan", "84", 8}});
}

TEST_F(StirFryStations, TheOrderedJuiceGrowsWithItsGradeAndCream) {
    Open(846);
    struct Case {
        int grade;
        const char* item;
        float height;
    };
    for (const Case& c : {Case{1, "82*0", 68}, Case{1, "82*1", 80}, Case{3, "82*1", 95}}) {
        SCOPED_TRACE(c.item);
        grades = {{822, c.grade}};
        auto& need = *Order("need_cheng_zhi").Get<chaocai::NeedChengZhi>();
        float scale = need.scaleRoot->transform().localScale().y;
        need.InitUI(level->ParseFoodConfig(c.item).config.get());
        EXPECT_FLOAT_EQ(need.rect()->sizeDelta().y, c.height * scale);
    }
}

}  // namespace
