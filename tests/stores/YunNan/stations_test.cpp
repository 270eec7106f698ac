// Every cooker of the Yunnan stall through its bad moments, as one table:
// soup, rice, chicken and fish left done burn, wait burnt through a single
// tap, come back with a revive and go to the bin on a double tap, and the
// story visitor's meal leaves nothing behind; the noodles never burn. Then
// what is particular to each station: where each part of a bowl goes, the
// noodle batch by grade, the pineapple stock and the fish's single plate.

#include "stores/YunNan/yun_nan_kitchen.h"

#include "stores/cooker_checks.h"

#include "framework/assets/external_prefab.h"

namespace {

namespace GameEvent = gamecore::GameEvent;
using yunnan::GuoQiaoMiXianType;

// Every dish, soup, rice kind and topping stands, and no rule forbids the bin.
constexpr int kYunNanStall = 1632;

struct YunNanCase {
    const char* name;
    const char* station;
    std::vector<const char*> taps;  // what starts its first cooker, in order
    double cookSeconds;             // from the last tap to done food, at grade 1
};

const YunNanCase kYunNanCases[] = {
    {"soup", "noodles", {"sources/broth"}, 7.2},
    {"rice", "rice", {"rice/stock/tray", "sources/rice1"}, 6.5},
    {"chicken", "chicken", {"sources/chicken", "sources/mushrooms"}, 7},
    {"fish", "fish", {"sources/fish"}, 7.2},
};

class YunNanStations : public test::CookerChecks<test::YunNanKitchen> {
protected:
    void Start(const YunNanCase& c) {
        if (std::string_view(c.station) == "rice") HollowPineapples();
        for (const char* tap : c.taps) {
            Tap(Find(tap));
            Frame();
        }
        Wait(c.cookSeconds);
    }
    // Dishes of the station waiting on its plates.
    size_t Waiting(std::string_view station) {
        if (station == "rice") return WithFood(Rice().Plates());
        if (station == "chicken") return WithFood(Chicken().Plates());
        if (station == "fish") return WithFood(Fish().Plates());
        return WithFood(Noodles().Plates());
    }
    yunnan::DoneGuoQiaoMiXian& Bowl(size_t i) { return *Noodles().Plates().at(i); }
    size_t Portions() {
        size_t n = 0;
        for (auto& nest : NoodlePot().portions) n += nest->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(YunNanStations, BurnBinReviveAndTheVisitorsMealOnEveryCooker) {
    for (const YunNanCase& c : kYunNanCases) {
        SCOPED_TRACE(c.name);
        Reopen(kYunNanStall);
        Start(c);
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9));
        Start(c);
        Wait(9.4);
        TheMealTakesTheBurntFood(*cooker, [&] { return Waiting(c.station); });
    }
}

TEST_F(YunNanStations, NoodlesNeverBurnAndTheMealDropsTheBatch) {
    grades[yunnan::kMiXianGuo.value] = 2;
    Open(kYunNanStall);
    CookNoodles();
    ASSERT_EQ(NoodlePot().curState, kit::CommonMakeState::Done);
    EXPECT_EQ(NoodlePot().curCanUseCount, 2);
    Wait(20);
    EXPECT_TRUE(burnt.empty()) << "noodles never burn";
    EXPECT_EQ(NoodlePot().curState, kit::CommonMakeState::Done);
    Send(GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(NoodlePot().curState, kit::CommonMakeState::Reset) << "the portions left are dropped";
    EXPECT_EQ(Portions(), 0u);
}

// A batch gives as many portions as the pot's grade, one a tap, each to the
// bowl that lacks noodles and holds most already.
TEST_F(YunNanStations, ANoodleBatchGivesOnePortionATapByGrade) {
    for (int grade : {1, 3}) {
        SCOPED_TRACE(grade);
        grades[yunnan::kMiXianGuo.value] = grade;
        Reopen(kYunNanStall);
        CookNoodles();
        EXPECT_EQ(Portions(), size_t(grade));
        for (int left = grade - 1; left >= 0; --left) {
            Tap(NoodlePot().tapArea->object());
            Frame();
            EXPECT_EQ(NoodlePot().curCanUseCount, left);
        }
        EXPECT_EQ(NoodlePot().curState, kit::CommonMakeState::Reset) << "the last portion empties the pot";
        EXPECT_EQ(WithFood(Noodles().Plates()), size_t(grade)) << "each portion went to a bowl of its own";
    }
}

TEST_F(YunNanStations, EachPartGoesToTheBowlThatNeedsItMost) {
    grades[yunnan::kMiXianGuo.value] = 3;
    Open(kYunNanStall);
    // The last bowl holds the topping: the noodles go there, not to the first
    // empty bowl.
    Bowl(2).Add("p1");
    CookNoodles();
    Tap(NoodlePot().tapArea->object());
    Frame();
    EXPECT_TRUE(Bowl(2).Holds("mixian")) << "the bowl with the topping takes the noodles first";
    EXPECT_FALSE(Bowl(0).Holds("mixian"));

    // The soup goes to the bowl lacking only its soup.
    Tap(Find("sources/chili_broth"));
    Wait(3.3);
    kit::Cooker* pot = FirstCooker("noodles");
    ASSERT_EQ(pot->curState, kit::CommonMakeState::Done);
    Tap(pot->tapArea->object());
    Frame();
    EXPECT_EQ(Bowl(2).GetConfig().type, GuoQiaoMiXianType::T2);
    EXPECT_TRUE(Bowl(2).IsWhole());
    EXPECT_EQ(pot->curState, kit::CommonMakeState::Reset) << "the pot is emptied into the bowl";
}

TEST_F(YunNanStations, ABowlIsThrownAwayOnlyWithItsSoup) {
    Open(kYunNanStall);
    yunnan::DoneGuoQiaoMiXian& bowl = Bowl(0);
    bowl.Add("mixian");
    bowl.Add("p1");
    DoubleTap(bowl.object());
    Frame();
    EXPECT_TRUE(binned.empty()) << "noodles and topping without soup stay";
    EXPECT_TRUE(bowl.Holds("mixian"));

    bowl.Add("tang1");
    Wait(0.3);
    DoubleTap(bowl.object());
    Frame();
    ASSERT_EQ(binned.size(), 1u) << "with a soup the bowl goes to the bin";
    Frame();
    ASSERT_EQ(Noodles().Plates().size(), 1u);
    EXPECT_FALSE(Noodles().Plates()[0]->Holds("mixian")) << "and a fresh empty bowl stands in its place";
}

TEST_F(YunNanStations, TheStockHoldsTheKnifesGradeAndRefusesWhenFull) {
    grades[yunnan::kBoLuoWaDao.value] = 2;
    Open(kYunNanStall);
    const glm::vec3 size = Stock().transform().lossyScale();
    Tap(Find("sources/rice1"));  // no pineapple in the steamer yet: the stock pulses
    HollowPineapples();
    EXPECT_EQ(Stock().GetCanUseCount(), 2);
    HollowPineapples();
    EXPECT_EQ(Stock().GetCanUseCount(), 2) << "a full stock takes no more";
    Tap(Find("rice/stock/tray"));
    Frame();
    EXPECT_EQ(Stock().GetCanUseCount(), 1) << "a tap puts one pineapple into the steamer";
    // Its bounce on a refill and its pulse towards an empty steamer end at the
    // size the counter gives it.
    Wait(2);
    EXPECT_NEAR(Stock().transform().lossyScale().x, size.x, 1e-3f);
    EXPECT_NEAR(Stock().transform().lossyScale().y, size.y, 1e-3f);
    Tap(Find("rice/stock/tray"));
    Frame();
    EXPECT_EQ(Stock().GetCanUseCount(), 1) << "the grade-1 steamer is taken: the pineapple stays";

    // The visitor's meal empties the stock and stops a working knife short of filling it.
    Tap(Find("rice/knife"));
    Wait(1);
    ASSERT_TRUE(Rice().waDao->isInMake);
    Send(GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(Stock().GetCanUseCount(), 0);
    EXPECT_FALSE(Rice().waDao->isInMake);
    Wait(7);
    EXPECT_EQ(Stock().GetCanUseCount(), 0) << "the cancelled knife fills nothing";
}

TEST_F(YunNanStations, TheFishsOnePlateStandsUnderItsGrillAtGradeOne) {
    Open(kYunNanStall);
    auto& plates = Fish().doneItemsRoot;
    EXPECT_FALSE(plates[0]->object().activeSelf());
    EXPECT_TRUE(plates[1]->object().activeSelf());
    EXPECT_EQ(plates[1]->object().transform().localPosition(), yunnan::MakeKaoYu::kGradeOnePlateAt);
    EXPECT_TRUE(Find("fish/lock_0").activeSelf()) << "the places not in use show their locks";
    EXPECT_FALSE(Find("fish/lock_1").activeSelf());

    grades[yunnan::kKaoYuGuo.value] = 3;
    Reopen(kYunNanStall);
    EXPECT_EQ(Fish().Cookers().size(), 3u);
    EXPECT_EQ(Fish().Plates().size(), 3u);
}

TEST_F(YunNanStations, TheOptionalSourcesFollowTheLevelsFlags) {
    Open(1609);
    for (const char* source :
         {"sources/chili_broth", "sources/rice2", "sources/rice3", "sources/goji", "sources/herbs"})
        EXPECT_FALSE(Find(source).activeSelf()) << source;
    for (const char* source : {"sources/broth", "sources/slices", "sources/rice1", "sources/fish"})
        EXPECT_TRUE(Find(source).activeSelf()) << source;
    Reopen(kYunNanStall);
    for (const char* source :
         {"sources/chili_broth", "sources/rice2", "sources/rice3", "sources/goji", "sources/herbs"})
        EXPECT_TRUE(Find(source).activeSelf()) << source;
}

}  // namespace
