// Every station of the lantern stall through its bad moments, as one table:
// the dumplings boiled or fried and left too long burn, are revived with a
// fresh countdown and go to the bin by a double tap; a painted or river
// lantern never burns and goes to the bin by a double tap too; when the story
// visitor has had its meal every station is empty again, baskets included.
// Then what each station does particularly: the rubbing, the baskets of
// three, the toppings that exclude each other, the grades and the prices.

#include "stores/N2/n2_kitchen.h"

#include "stores/N2/stations/items.h"
#include "stores/cooker_checks.h"

#include "playerdata/data/game_setting.h"

#include "engine/input/raycast.h"
#include "platform/services/device_services.h"
#include "support/counting_haptics.h"

namespace {

using n2::HeDengConfig;
using n2::TangYuanConfig;
using Step = n2::MakeHuaDeng::MakeHuaDengStep;

// A level with every station and source, and no rule that burning breaks.
constexpr int kLanternStallInFull = 877;

struct LanternCase {
    const char* name;
    const char* station;
    const char* source;
    bool burns;
};

const LanternCase kLanternCases[] = {
    {"boiled dumplings", "dumplings", "sources/tangyuan", true},
    {"fried dumplings", "fried", "sources/zha", true},
    {"painted lantern", "painting", "sources/paper_1", false},
    {"river lantern", "river", "sources/lotus_1", false},
};

class LanternStations : public test::CookerChecks<test::N2Kitchen> {
protected:
    // The station's first dish made: dumplings done in the pot, a lantern
    // lit on the table, a river lantern finished on its plate.
    void FirstDish(const LanternCase& c) {
        Reopen(kLanternStallInFull);
        Begin(c);
        Finish(c);
    }
    // The dish begun: dumplings in, a lantern painted, a river lantern on its plate.
    void Begin(const LanternCase& c) {
        Tap(Find(c.source));
        if (c.station == std::string_view("painting")) Rub();
    }
    void Finish(const LanternCase& c) {
        if (c.station == std::string_view("painting"))
            Tap(Find("sources/core"));
        else if (c.station == std::string_view("river"))
            Tap(Find("sources/candle"));
        else
            Wait(7.4);
    }
    // What the station holds: dumplings in bowls or on plates, a lantern at
    // the table or in its basket, a river lantern on its plate or in its basket.
    size_t Waiting(std::string_view station) {
        if (station == "dumplings") return WithFood(Pots().Plates());
        if (station == "fried") return WithFood(Pans().Plates());
        if (station == "painting") return (Painting().curStep != Step::Wait_Type) + InBasket(LanternBasket());
        return RiverPlate().HasFood() + InBasket(RiverBasket());
    }
    static size_t InBasket(const kit::Shelf& basket) {
        size_t n = 0;
        for (const auto& slot : basket.Slots())
            for (const auto& dish : slot->children()) n += !dish->destroying();
        return n;
    }
    // The double tap that throws the station's dish away.
    engine::Object& DishArea(std::string_view station) {
        if (station == "painting") return Painting().tapArea->object();
        return RiverPlate().object();
    }
};

TEST_F(LanternStations, DumplingsBurnAreRevivedBinnedAndClearedByTheVisitorsMeal) {
    for (const LanternCase& c : kLanternCases) {
        if (!c.burns) continue;
        SCOPED_TRACE(c.name);
        FirstDish(c);
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, n2::kBurnSeconds));

        // One batch into the only bowl, the next burnt beside it: the meal leaves nothing.
        Tap(Find(c.source));
        Wait(7.4);
        Tap(cooker->tapArea->object());
        Tap(Find(c.source));
        Wait(7.4);
        Tap(cooker->tapArea->object());
        EXPECT_EQ(cooker->curState, State::Done) << "the only bowl is full: the batch stays in the pot";
        Wait(n2::kBurnSeconds + 0.2);
        ASSERT_EQ(Waiting(c.station), 1u);
        TheMealTakesTheBurntFood(*cooker, [&] { return Waiting(c.station); });
    }
}

TEST_F(LanternStations, LanternsNeverBurnGoToTheBinAndTheVisitorsMealClearsThem) {
    for (const LanternCase& c : kLanternCases) {
        if (c.burns) continue;
        SCOPED_TRACE(c.name);
        FirstDish(c);
        NeverBurnsAndTheMealClears([&] { return Waiting(c.station); });

        // Half made, a single tap keeps it (the table asks for the core) and a
        // double tap throws it away.
        Begin(c);
        Wait(0.4);
        DoubleTap(DishArea(c.station));
        Frame();
        EXPECT_EQ(binned.size(), 1u) << "a double tap throws the lantern away";
        EXPECT_EQ(Waiting(c.station), 0u);
        if (std::string_view(c.station) == "painting")
            EXPECT_TRUE(Painting().blankLantern->activeSelf()) << "and a blank one waits again";

        // Two in the basket and one at the station: the meal takes all three.
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                Tap(DishArea(c.station));
                Wait(0.6);
            }
            Begin(c);
            Finish(c);
        }
        ASSERT_EQ(Waiting(c.station), 3u);
        Send(gamecore::GameEvent::NPC_All_Food_Received);
        Frame();
        EXPECT_EQ(Waiting(c.station), 0u);
    }
}

// Drags that all arrive in one frame each rub where they pass, as a quick
// finger on a phone does; the painting is done once 72 % of the cover is gone.
TEST_F(LanternStations, RubbingErasesWhereTheFingerPassesAndIsDoneAtSeventyTwoPercent) {
    Open(kLanternStallInFull);
    n2::HuaDengDrawDetector& cover = Detector();
    engine::Object& rubbed = cover.maskImage->object();
    Tap(Find("sources/core"));
    EXPECT_EQ(Painting().curStep, Step::Wait_Type) << "no core before a lantern";
    EXPECT_TRUE(Painting().blankLantern->activeSelf()) << "a blank lantern waits on the table";
    Tap(Find("sources/paper_1"));
    ASSERT_EQ(Painting().curStep, Step::Drawing);
    EXPECT_FALSE(Painting().blankLantern->activeSelf()) << "the covered lantern takes its place";
    EXPECT_EQ(cover.brushSize, 28);
    Tap(Find("sources/paper_2"));
    EXPECT_EQ(Painting().curMakeConfig.type, 1) << "a second type changes nothing while painting";
    Tap(Find("sources/core"));
    EXPECT_EQ(Painting().curStep, Step::Drawing) << "nor does the core before the painting is done";
    ASSERT_GT(cover.totalColor, 12000) << "a lantern's worth of cover to rub";

    const float halfWidth = float(cover.mWidth) / 2;
    Drag(ScreenOf(rubbed, {-halfWidth, 0}), ScreenOf(rubbed, {halfWidth, 0}), 12);
    double oneStroke = cover.progress;
    EXPECT_GT(oneStroke, 25) << "every move of the quick stroke rubbed, not one a frame";
    EXPECT_EQ(oneStroke, n2::RoundPercent(100.0 * cover.curColor / cover.totalColor));
    Drag(ScreenOf(rubbed, {-halfWidth, 0}), ScreenOf(rubbed, {halfWidth, 0}), 12);
    EXPECT_EQ(cover.progress, oneStroke) << "rubbing the same band again gains nothing";
    Drag(ScreenOf(rubbed, {halfWidth + 60, 0}), ScreenOf(rubbed, {halfWidth + 90, 40}), 4);
    EXPECT_EQ(cover.progress, oneStroke) << "beside the cover nothing is rubbed";

    const size_t parts = Painting().object().childCount();
    Rub();
    EXPECT_GE(cover.progress, 72);
    EXPECT_EQ(Painting().object().childCount(), parts + 1) << "a sparkle over the finished painting";
    EXPECT_EQ(Painting().curStep, Step::Wait_Deng_Xin);
    EXPECT_FALSE(rubbed.activeSelf()) << "the rest of the cover goes";
    EXPECT_FALSE(cover.pen->activeSelf());
    EXPECT_EQ(cover.bottom->transform().localEulerAngles().z, 0) << "the lantern straightens";
    EXPECT_TRUE(Painting().tapArea->object().activeSelf());
    Tap(Find("sources/core"));
    EXPECT_EQ(Painting().curStep, Step::Done);
    EXPECT_TRUE(Painting().dengXin->object().activeSelf());
    Wait(0.9);
    EXPECT_EQ(Painting().object().childCount(), parts) << "which goes by itself";
}

TEST_F(LanternStations, ThePenFollowsTheFingerAndAStrokeTicksEveryFourteenPoints) {
    platform::services::DeviceServices services;
    auto owned = std::make_unique<test::CountingHaptics>();
    test::CountingHaptics& motor = *owned;
    services.haptics = std::move(owned);
    auto previous = platform::services::InstallServices(std::move(services));
    bool vibration = playerdata::Setting::Vibration;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        playerdata::Setting::Vibration = on;
        motor.ticks = 0;
        Open(kLanternStallInFull);
        n2::HuaDengDrawDetector& cover = Detector();
        Tap(Find("sources/paper_2"));
        EXPECT_EQ(cover.brushSize, 26);
        engine::Object& rubbed = cover.maskImage->object();
        Down(ScreenOf(rubbed, {0, 0}));
        Frame();
        glm::vec2 pen(cover.pen->transform().localPosition());
        glm::vec2 finger(engine::ScreenToLocal(*cover.pen->parent(), ScreenOf(rubbed, {0, 0})));
        EXPECT_NEAR(pen.x - finger.x, 40, 0.5);
        EXPECT_NEAR(pen.y - finger.y, 40, 0.5);
        Up(ScreenOf(rubbed, {0, 0}));
        Rub();
        // A tick for every fourteen points gained since the last; what a move
        // gains past the fourteen is not carried over.
        if (on) {
            EXPECT_GE(motor.ticks, 3);
            EXPECT_LE(motor.ticks, int(cover.progress / 14));
        } else {
            EXPECT_EQ(motor.ticks, 0);
        }
    }
    playerdata::Setting::Vibration = vibration;
    platform::services::InstallServices(std::move(previous));
}

// The basket takes three lanterns, the first free slot first; a fourth waits
// lit on the table; a lantern is served from the basket only to its own type.
TEST_F(LanternStations, TheLanternBasketHoldsThreeAndServesByType) {
    Open(kLanternStallInFull);
    for (int type : {1, 2, 3}) PaintAndSend(type);
    ASSERT_EQ(InBasket(LanternBasket()), 3u);
    Tap(Find("sources/paper_1"));
    Rub();
    Tap(Find("sources/core"));
    Tap(Painting().tapArea->object());
    EXPECT_EQ(Painting().curStep, Step::Done) << "a full basket leaves the lantern lit on the table";

    auto& wantsSecond = *Order("need_hua_deng").Get<n2::NeedHuaDeng>();
    wantsSecond.InitUI(level->ParseFoodConfig("1*2").config.get());
    auto* first = LanternBasket().Slots()[0]->GetInChildren<n2::DoneHuaDeng>();
    auto* second = LanternBasket().Slots()[1]->GetInChildren<n2::DoneHuaDeng>();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(wantsSecond.OnCheckIsCanExec(first->object()));
    EXPECT_TRUE(wantsSecond.OnCheckIsCanExec(second->object()));
    DoubleTap(second->object());
    Wait(1.5);
    EXPECT_EQ(LanternBasket().Slots()[1]->childCount(), 0u) << "the bin frees the slot";
    Tap(Painting().tapArea->object());
    Wait(0.6);
    EXPECT_EQ(LanternBasket().Slots()[1]->GetInChildren<n2::DoneHuaDeng>()->GetConfig().type, 1)
        << "the next lantern takes the first free slot";
}

// The lantern lit at the table lights the first centre of the glow until
// it leaves; each lantern in the basket lights its slot's centre, which goes
// out with the lantern.
TEST_F(LanternStations, LitLanternsGlowAtTheTableAndInTheirBasketSlots) {
    Open(kLanternStallInFull);
    n2::HuaDengMask& glow = *Painting().huaDengMask;
    auto lit = [&](int n) { return glow.Center(n) != glm::vec4(0); };
    Tap(Find("sources/paper_1"));
    Rub();
    EXPECT_FALSE(lit(1)) << "not before the core";
    Tap(Find("sources/core"));
    EXPECT_TRUE(lit(1));
    Tap(Painting().tapArea->object());
    Wait(0.6);
    EXPECT_FALSE(lit(1)) << "the table is dark again";
    EXPECT_TRUE(lit(2)) << "the first slot glows";
    EXPECT_FALSE(lit(3));
    PaintAndSend(2);
    EXPECT_TRUE(lit(3));
    auto* first = LanternBasket().Slots()[0]->GetInChildren<n2::DoneHuaDeng>();
    ASSERT_NE(first, nullptr);
    DoubleTap(first->object());
    Wait(1.5);
    EXPECT_FALSE(lit(2)) << "a lantern gone puts its light out";
    EXPECT_TRUE(lit(3));
}

// One lantern and exactly one topping a plate; the first topping lights the
// lantern from inside. A topping before the lantern pulses the lantern sources.
TEST_F(LanternStations, ARiverLanternTakesOneTypeThenOneToppingAndParksInItsBasket) {
    Open(kLanternStallInFull);
    n2::DoneHeDeng& plate = RiverPlate();
    Tap(Find("sources/candle"));
    Frame(0.1);
    EXPECT_NE(Find("sources/lotus_1").transform().localScale().x,
              Find("sources/candle").transform().localScale().x)
        << "a topping first: the lantern sources pulse";
    EXPECT_FALSE(plate.IsWhole());
    DoubleTap(plate.object());
    EXPECT_TRUE(binned.empty()) << "an empty plate is not thrown away";
    Tap(Find("sources/lotus_2"));
    Tap(Find("sources/lotus_3"));
    Tap(plate.object());
    EXPECT_EQ(plate.GetConfig(), (HeDengConfig{2, false})) << "the second type is refused; untopped stays";
    Tap(Find("sources/wish"));
    Tap(Find("sources/candle"));
    EXPECT_EQ(plate.GetConfig(), (HeDengConfig{2, false})) << "the wish, and no candle after it";
    EXPECT_TRUE(plate.heDeng->object().activeSelf()) << "the wish leaves the lantern as it was";

    auto& wantsCandle = *Order("need_he_deng").Get<n2::NeedHeDeng>();
    wantsCandle.InitUI(level->ParseFoodConfig("4*21").config.get());
    auto& wantsWish = *Order("need_he_deng", {0, 0}).Get<n2::NeedHeDeng>();
    wantsWish.InitUI(level->ParseFoodConfig("4*22").config.get());
    EXPECT_FALSE(wantsCandle.OnCheckIsCanExec(plate.object()));
    EXPECT_TRUE(wantsWish.OnCheckIsCanExec(plate.object()));

    // No customer: into the basket, and a fresh plate at the station.
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    Tap(Find("sources/lotus_1"));
    Tap(Find("sources/candle"));
    EXPECT_FALSE(RiverPlate().heDeng->object().activeSelf()) << "the candle lights the lantern from inside";
    EXPECT_TRUE(RiverPlate().p1Deng->object().activeSelf());
    Wait(0.4);
    Tap(RiverPlate().object());
    Wait(0.6);
    EXPECT_EQ(InBasket(RiverBasket()), 1u);
    EXPECT_FALSE(RiverPlate().HasFood()) << "a fresh plate";
    auto* parked = RiverBasket().Slots()[0]->GetInChildren<n2::DoneHeDeng>();
    ASSERT_NE(parked, nullptr);
    DoubleTap(parked->object());
    Wait(1.5);
    EXPECT_EQ(InBasket(RiverBasket()), 0u);
    EXPECT_EQ(River().Plates().size(), 1u) << "a plate thrown from the basket brings no second plate";
}

TEST_F(LanternStations, ABowlTakesOneOfItsTwoToppingsAndTheFriedPlateItsOne) {
    grades = {{n2::kTangYuanPan.value, 2}};
    Open(kLanternStallInFull);
    Tap(Find("sources/osmanthus"));
    EXPECT_FALSE(Pots().Plates()[0]->HasFood()) << "an empty bowl takes no topping";
    Tap(Find("sources/tangyuan"));
    Wait(7.4);
    Tap(FirstCooker("dumplings")->tapArea->object());
    Tap(Find("sources/sesame"));
    Tap(Find("sources/osmanthus"));
    EXPECT_EQ(Pots().Plates()[0]->GetConfig(), (TangYuanConfig{false, true})) << "never both";
    Tap(Find("sources/zha"));
    Wait(7.4);
    Tap(FirstCooker("fried")->tapArea->object());
    Tap(Find("sources/sugar"));
    EXPECT_TRUE(Pans().Plates()[0]->GetConfig().haveP1);
}

TEST_F(LanternStations, GradesOpenPotsBowlsPansAndPlatesAndSpeedTheBoil) {
    struct Case {
        int grade;
        size_t shown;
        float seconds;
    };
    for (const Case& c : {Case{1, 1, 7}, Case{2, 2, 5}, Case{3, 3, 3}}) {
        SCOPED_TRACE(c.grade);
        for (auto item : {n2::kTangYuanGuo, n2::kTangYuanPan, n2::kZhaTangYuanGuo, n2::kZhaTangYuanPan})
            grades[item.value] = c.grade;
        Open(kLanternStallInFull);
        EXPECT_EQ(Pots().Cookers().size(), c.shown);
        EXPECT_EQ(Pans().Cookers().size(), c.shown);
        EXPECT_EQ(Pots().Plates().size(), c.shown);
        EXPECT_EQ(Pans().Plates().size(), c.shown);
        size_t locks = 0;
        for (auto& lock : Pots().slotLocks) locks += lock->activeSelf();
        EXPECT_EQ(locks, 3 - c.shown) << "the closed pots show their locks";
        Tap(Find("sources/tangyuan"));
        Wait(c.seconds + 0.1);
        EXPECT_EQ(FirstCooker("dumplings")->curState, kit::CommonMakeState::Making);
        Wait(0.2);
        EXPECT_EQ(FirstCooker("dumplings")->curState, kit::CommonMakeState::Done)
            << "0.2 s to put them in, then the boil";
        world.DestroyNow(*kitchen);
    }
}

TEST_F(LanternStations, PricesFollowTheGradeOfTheOrderedTypeAndToppings) {
    Open(kLanternStallInFull);
    ExpectPrices({{{}, "need_hua_deng", "1*1", 6},
                  {{{863, 3}}, "need_hua_deng", "1*3", 24},
                  {{{863, 3}}, "need_hua_deng", "1*2", 7},
                  {{{892, 2}}, "need_he_deng", "4*21", 10},
                  {{{892, 2}}, "need_he_deng", "4*22", 10},
                  {{}, "need_he_deng", "4*32", 6},
                  {{}, "need_tang_yuan", "2*00", 3},
                  {{{875, 3}}, "need_tang_yuan", "2*01", 11},
                  {{}, "need_zha_tang_yuan", "3*1", 5}});
}

}  // namespace
