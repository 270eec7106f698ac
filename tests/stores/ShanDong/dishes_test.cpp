// The Shandong stall's dishes as the player puts them together: the wrap's
// parts in their order with the grilled skewers from their stocks, the soup
// bowls fed by the board and the pots, one pot of chicken or one pancake on
// every empty plate, the griddle's steps and times, and the dishes' prices.

#include "stores/ShanDong/shan_dong_kitchen.h"

#include "gamecore/bus/game_driver.h"

namespace {

using shandong::CaiJianBingMakeState;
using shandong::ZiBoChuanType;
namespace GameEvent = gamecore::GameEvent;

constexpr int kDishesLevel = 1533;

class ShanDongDishes : public test::ShanDongKitchen {
protected:
    // A source's tap as the bus answers it, a frame before the next touch.
    bool Answer(std::string_view event) {
        bool taken = gamecore::GameDriver::Instance().ExecHandlers(event);
        Frame();
        return taken;
    }
    // A skewer of `kind` grilled and tapped into its stock.
    void GrillIntoStock(int kind) {
        Tap(Find(kind == 2 ? "sources/chuan2" : "sources/chuan1"));
        Wait(6.1);
        for (kit::Cooker* grill : Wraps().Cookers())
            if (grill->curState == kit::CommonMakeState::Done) {
                Tap(grill->tapArea->object());
                break;
            }
        Frame();
    }
    bool Pulsing(std::string_view source) {
        glm::vec3 rest = Find(source).transform().localScale();
        Wait(0.05);
        return Find(source).transform().localScale() != rest;
    }
};

// Pancake, then sauce, then skewers; a part that comes too early is refused,
// the source of what is missing pulses, and the stock keeps its skewer.
TEST_F(ShanDongDishes, TheWrapTakesItsPartsInOrder) {
    Open(kDishesLevel);
    GrillIntoStock(1);
    ASSERT_EQ(Stock(1).canUseCount(), 1u);
    shandong::DoneZiBoBing* plate = Wraps().Plate();
    ASSERT_NE(plate, nullptr);

    EXPECT_FALSE(Answer(GameEvent::Tap_Src_ZiBoBing_Jiang)) << "no sauce before the pancake";
    EXPECT_TRUE(Pulsing("sources/bing"));
    EXPECT_FALSE(Answer(GameEvent::Tap_Src_Done_ZiBoChuan_1)) << "no skewer before the pancake";
    EXPECT_EQ(Stock(1).canUseCount(), 1u) << "the refused skewer stays in its stock";

    EXPECT_TRUE(Answer(GameEvent::Tap_Src_ZiBoBing));
    EXPECT_FALSE(Answer(GameEvent::Tap_Src_ZiBoBing)) << "one pancake";
    Tap(Find("wrap/stock_1"));
    EXPECT_EQ(Stock(1).canUseCount(), 1u) << "no skewer before the sauce";
    EXPECT_TRUE(Pulsing("sources/jiang"));
    EXPECT_TRUE(Answer(GameEvent::Tap_Src_ZiBoBing_Jiang));
    EXPECT_FALSE(plate->IsCanSend()) << "a wrap without a skewer is not a dish yet";

    Tap(Find("wrap/stock_1"));
    EXPECT_EQ(Stock(1).canUseCount(), 0u) << "the skewer left its stock for the plate";
    GrillIntoStock(2);
    GrillIntoStock(1);
    Tap(Find("wrap/stock_2"));
    Tap(Find("wrap/stock_1"));
    EXPECT_EQ(Stock(1).canUseCount(), 1u) << "a wrap holds two skewers";
    EXPECT_TRUE(Answer(GameEvent::Tap_Src_ZiBoBing_P1)) << "the scallions go on at any time";
    shandong::ZiBoBingConfig ordered{{.haveP1 = true, .types = {ZiBoChuanType::Type2, ZiBoChuanType::Type1}}};
    EXPECT_TRUE(plate->GetConfig().Compare(ordered));
}

// Only a wrap with a skewer or the scallions goes to the bin; a bare
// pancake with its sauce stays for the next order.
TEST_F(ShanDongDishes, AWrapIsThrownAwayOnlyWithASkewerOrTheScallions) {
    auto& binned = Hear(GameEvent::Request_Abandon_Food);
    Open(kDishesLevel);
    Answer(GameEvent::Tap_Src_ZiBoBing);
    Answer(GameEvent::Tap_Src_ZiBoBing_Jiang);
    DoubleTap(Wraps().Plate()->tapItem->object());
    EXPECT_TRUE(binned.empty());
    EXPECT_TRUE(Wraps().Plate()->Holds("jiang"));
    Answer(GameEvent::Tap_Src_ZiBoBing_P1);
    Wait(0.5);
    DoubleTap(Wraps().Plate()->tapItem->object());
    EXPECT_EQ(binned.size(), 1u);
}

// A grilled skewer waits in the stock of its kind, three at most; a fourth
// stays on its grill.
TEST_F(ShanDongDishes, EachKindsStockHoldsThree) {
    grades[shandong::kZiBoBingGuo.value] = 3;
    Open(kDishesLevel);
    for (int i = 0; i < 3; ++i) GrillIntoStock(2);
    EXPECT_EQ(Stock(2).canUseCount(), 3u);
    EXPECT_EQ(Stock(1).canUseCount(), 0u);
    Tap(Find("sources/chuan2"));
    Wait(2.1);
    kit::Cooker& grill = Grill(0);
    ASSERT_EQ(grill.curState, kit::CommonMakeState::Done);
    Tap(grill.tapArea->object());
    EXPECT_EQ(grill.curState, kit::CommonMakeState::Done) << "the full stock refuses it";
    EXPECT_EQ(Stock(2).canUseCount(), 3u);
}

// One cut feeds every bowl waiting for meat, and a pot's soup goes first to
// a bowl that holds meat; toppings go only on a whole soup.
TEST_F(ShanDongDishes, TheBoardFeedsEveryBowlAndSoupSeeksTheMeat) {
    grades[shandong::kYangTangPan.value] = 3;
    grades[shandong::kYangTangGuo.value] = 3;
    Open(kDishesLevel);
    auto bowls = Soup().Plates();
    ASSERT_EQ(bowls.size(), 3u);
    Tap(Find("sources/bones"));
    Wait(3.1);
    Tap(Soup().Cookers().front()->tapArea->object());
    ASSERT_TRUE(bowls[0]->Holds("tang"));
    EXPECT_FALSE(Answer(GameEvent::Tap_Src_Yang_Tang_P1)) << "no topping on broth alone";

    Tap(Find("board"));
    Wait(3.2);
    for (auto* bowl : bowls) EXPECT_TRUE(bowl->Holds("rou")) << "one cut, every bowl";
    Tap(Find("sources/bones"));
    Wait(3.1);
    Tap(Soup().Cookers().front()->tapArea->object());
    EXPECT_EQ(int(bowls[1]->Holds("tang")) + int(bowls[2]->Holds("tang")), 1);
    EXPECT_TRUE(Answer(GameEvent::Tap_Src_Yang_Tang_P1));
    EXPECT_TRUE(Answer(GameEvent::Tap_Src_Yang_Tang_P2));
    EXPECT_TRUE(bowls[0]->GetConfig().haveP1 && bowls[0]->GetConfig().haveP2) << "on the first whole soup";

    // Every bowl has meat: the next cut is lost.
    Tap(Find("board"));
    Wait(3.2);
    for (auto* bowl : Soup().Plates()) EXPECT_EQ(bowl->Count("rou"), 1);
}

// One pot of chicken and one pancake fill every empty plate, each plate
// told to the level a frame later.
TEST_F(ShanDongDishes, OneBatchFillsEveryEmptyPlate) {
    grades[shandong::kPaJiGuo.value] = 3;
    grades[shandong::kCaiJianBingGuo.value] = 3;
    Open(kDishesLevel);
    FryAndHandOver(2);
    EXPECT_FALSE(Answer(GameEvent::Tap_Src_Pa_Ji)) << "the fryer is away while the pot braises";
    Wait(1.8 + 0.3);
    ASSERT_EQ(BraisingPot().curState, kit::CommonMakeState::Done);
    Tap(BraisingPot().tapArea->object());
    for (auto* plate : Chicken().Plates()) EXPECT_TRUE(plate->HasFood());

    SheetVegetablesAndCover();
    Wait(2.1);
    ASSERT_EQ(Griddle().curState(), CaiJianBingMakeState::Done);
    Tap(Griddle().tapArea->object());
    EXPECT_EQ(Griddle().curState(), CaiJianBingMakeState::Reset);
    for (auto* plate : Pancakes().Plates()) EXPECT_TRUE(plate->HasFood());
    SheetVegetablesAndCover();
    Wait(2.1);
    Tap(Griddle().tapArea->object());
    EXPECT_EQ(Griddle().curState(), CaiJianBingMakeState::Done) << "with every plate full the pancake waits";
}

// The griddle's steps refuse what does not fit them, and from the cover on
// it takes its cook time: the flip, then the rest, or 0.2 s with the prop.
TEST_F(ShanDongDishes, TheGriddlesStepsAndTimes) {
    struct Case {
        int grade;
        bool instant;
        double done;  // seconds after the cover
    };
    for (const Case& c : {Case{1, false, 6}, Case{3, false, 2}, Case{3, true, 1.467 / 2 + 0.2}}) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << (c.instant ? ", instant" : ""));
        grades[shandong::kCaiJianBingGuo.value] = c.grade;
        playerdata::UserDataMgr::Instance().isInstantMake = c.instant;
        Open(kDishesLevel);
        EXPECT_FALSE(Answer(GameEvent::Tap_Src_CaiJianBing_Cai)) << "no vegetables on the empty griddle";
        // Two touches in one frame lay one sheet.
        EXPECT_TRUE(gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Tap_Src_CaiJianBing_Pi));
        EXPECT_FALSE(Answer(GameEvent::Tap_Src_CaiJianBing_Pi));
        EXPECT_FALSE(Answer(GameEvent::Tap_Src_CaiJianBing_Pi)) << "nor a cover before the vegetables";
        EXPECT_TRUE(Answer(GameEvent::Tap_Src_CaiJianBing_Cai));
        EXPECT_FALSE(Answer(GameEvent::Tap_Src_CaiJianBing_Cai));
        EXPECT_TRUE(Answer(GameEvent::Tap_Src_CaiJianBing_Pi));
        EXPECT_EQ(Griddle().curState(), CaiJianBingMakeState::Cooking);
        EXPECT_FALSE(Griddle().daoJiShi->IsCounting()) << "the cover stops the ring";
        Wait(c.done - 0.1);
        EXPECT_EQ(Griddle().curState(), CaiJianBingMakeState::Cooking);
        Wait(0.2);
        EXPECT_EQ(Griddle().curState(), CaiJianBingMakeState::Done);
    }
}

TEST_F(ShanDongDishes, PricesFollowTheGrades) {
    struct Case {
        int grade;
        int wrap;  // pancake, sauce, a kind-1 and a kind-2 skewer and the scallions
        int soup;  // with both toppings
        int chicken, pancake;
    };
    for (const Case& c :
         {Case{1, 1 + 1 + 2 + 2 + 1, 4 + 1 + 1, 4, 2}, Case{3, 5 + 5 + 8 + 8 + 5, 12 + 5 + 5, 12, 8}}) {
        SCOPED_TRACE(c.grade);
        for (int item : {1512, 1513, 1514, 1515, 1516, 1523, 1524, 1525, 1532, 1542}) grades[item] = c.grade;
        Open(kDishesLevel);
        auto* wrap = Order("need_zi_bo_bing").Get<shandong::NeedZiBoBing>();
        wrap->InitUI(shandong::ZiBoBingConfig{
            {.haveP1 = true, .types = {ZiBoChuanType::Type1, ZiBoChuanType::Type2}}});
        EXPECT_EQ(wrap->GetFoodPrice(), c.wrap);
        auto* soup = Order("need_yang_tang").Get<shandong::NeedYangTang>();
        soup->InitUI(shandong::YangTangConfig{true, true});
        EXPECT_EQ(soup->GetFoodPrice(), c.soup);
        EXPECT_EQ(Order("need_pa_ji").Get<shandong::NeedPaJi>()->GetFoodPrice(), c.chicken);
        EXPECT_EQ(Order("need_cai_jian_bing").Get<shandong::NeedCaiJianBing>()->GetFoodPrice(), c.pancake);
    }
}

}  // namespace
