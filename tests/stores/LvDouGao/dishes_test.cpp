// The stall's other dishes: rolls, from sheets on the griddles through the
// paste to the toppings, a plate that only gives up a finished roll, and
// the auto-serve prop still serving a plate the visitor's meal emptied; tea
// by its kind; sliced cakes handed from the steamer through the cart to
// plates that are never thrown away; and every dish's price.

#include "stores/LvDouGao/lv_dou_gao_kitchen.h"

namespace {

using lvdougao::LvDaGunConfig;
using lvdougao::ZhuChaConfig;
using lvdougao::ZhuChaType;
using State = kit::CommonMakeState;
namespace GameEvent = gamecore::GameEvent;

class LvDouGaoDishes : public test::LvDouGaoKitchen {
protected:
    // Sheets on every open griddle, cooked and moved onto the plates.
    void SheetsOntoPlates(int count) {
        for (int i = 0; i < count; ++i) Tap(Find("sources/roll"));
        Wait(7.2);
        for (kit::Cooker* griddle : Rolls().Cookers()) Tap(griddle->tapArea->object());
        Frame();
    }
};

TEST_F(LvDouGaoDishes, TheGriddlesAndPlatesStandByTheirGrades) {
    struct Case {
        int griddles, plates;
        std::vector<bool> griddleShown, plateShown;
    };
    for (const Case& c : {Case{1, 1, {false, true, false}, {false, true, false}},
                          Case{2, 3, {true, true, false}, {true, true, true}},
                          Case{3, 2, {true, true, true}, {true, true, false}}}) {
        SCOPED_TRACE(std::to_string(c.griddles) + " " + std::to_string(c.plates));
        grades = {{lvdougao::kLvDaGunGuo.value, c.griddles}, {lvdougao::kLvDaGunPan.value, c.plates}};
        OpenFresh(kLvDouGaoWholeStall);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Rolls().makeItemsRoot[i]->activeSelf(), c.griddleShown[i]) << "griddle " << i;
            EXPECT_EQ(RollPlate(i) != nullptr, c.plateShown[i]) << "plate " << i;
        }
    }
}

// The paste goes to the first bare sheet; a topping waits for a finished
// roll and goes on once; rolling lasts 1.4 seconds over the griddle's speed.
TEST_F(LvDouGaoDishes, PasteRollsTheFirstBareSheetAndToppingsWaitForTheRoll) {
    grades = {{lvdougao::kLvDaGunGuo.value, 2}, {lvdougao::kLvDaGunPan.value, 2}};
    Open(kLvDouGaoWholeStall);
    SheetsOntoPlates(2);
    lvdougao::DoneLvDaGun *first = RollPlate(0), *second = RollPlate(1);
    ASSERT_TRUE(first->HasFood() && second->HasFood());
    Tap(Find("sources/dousha"));
    EXPECT_TRUE(first->isAddedDouSha);
    EXPECT_FALSE(second->isAddedDouSha);
    Tap(Find("sources/roll_p1"));
    EXPECT_FALSE(kit::Shown(first->p1)) << "no topping while it rolls";
    DoubleTap(first->object());
    Frame();
    EXPECT_EQ(RollPlate(0), first) << "a rolling sheet is not thrown away";
    Wait(1.4f / 1.6f - 0.15);
    EXPECT_FALSE(first->IsWhole());
    Wait(0.2);
    ASSERT_TRUE(first->IsWhole()) << "rolled after 0.875 seconds at grade 2";
    Tap(Find("sources/roll_p1"));
    Tap(Find("sources/roll_p1"));
    Tap(Find("sources/roll_p2"));
    EXPECT_EQ(first->GetConfig(), (LvDaGunConfig{true, true}));
    EXPECT_FALSE(kit::Shown(second->p1)) << "the second P1 finds no other finished roll";
    EXPECT_TRUE(kit::Shown(first->p2_2));
}

// The visitor's meal empties a plate, and with the auto-serve prop on its
// next roll still goes out by itself.
TEST_F(LvDouGaoDishes, AfterTheVisitorsMealTheAutoServePropStillServesTheRoll) {
    playerdata::UserDataMgr::Instance().isAutoSend = true;
    Open(kLvDouGaoWholeStall);
    game->isRushTimeStarted = true;
    SheetsOntoPlates(1);
    Send(GameEvent::NPC_All_Food_Received);
    Frame();
    lvdougao::DoneLvDaGun* plate = RollPlate(1);
    ASSERT_FALSE(plate->HasFood());
    engine::Object& dish = Order("need_lv_da_gun");
    dish.Get<lvdougao::NeedLvDaGun>()->InitUI(LvDaGunConfig{false, false});
    auto* need = dish.Get<kit::NeedBase>();
    SheetsOntoPlates(1);
    Tap(Find("sources/dousha"));
    Wait(1.5);
    EXPECT_TRUE(need->flyingFood() || need->isReceived) << "the plain roll went out by itself";
}

TEST_F(LvDouGaoDishes, TeaOfEachKindGoesToItsOwnOrder) {
    grades = {{lvdougao::kZhuChaGuo.value, 2}};
    Open(kLvDouGaoWholeStall);
    engine::Object& dish = Order("need_zhu_cha");
    dish.Get<lvdougao::NeedZhuCha>()->InitUI(ZhuChaConfig{ZhuChaType::T2});
    auto* need = dish.Get<kit::NeedBase>();
    Tap(Find("sources/tea_t1"));
    Tap(Find("sources/tea_t2"));
    Tap(Find("sources/tea_t2"));
    Wait(5.2);
    auto pots = Tea().Cookers();
    ASSERT_EQ(pots.size(), 2u);
    EXPECT_EQ(pots[0]->curState, State::Done);
    EXPECT_EQ(pots[1]->curState, State::Done) << "the third tap found no free pot";
    for (kit::Cooker* pot : pots) Tap(pot->tapArea->object());
    Frame();
    auto cups = Tea().Plates();
    EXPECT_EQ(cups[0]->GetConfig().type, ZhuChaType::T1);
    EXPECT_EQ(cups[1]->GetConfig().type, ZhuChaType::T2);
    Tap(cups[0]->object());
    Frame();
    EXPECT_FALSE(need->flyingFood()) << "green tea is not what was ordered";
    Tap(cups[1]->object());
    Frame();
    EXPECT_TRUE(need->flyingFood() || need->isReceived);
}

// The steamer hands its portions one by one to the cart, which slices each
// in its time and lays it on the first empty plate; the pot neither burns
// nor takes a batch while it hands out. A sliced plate is never binned.
TEST_F(LvDouGaoDishes, TheSteamerFeedsTheCartWhichFillsThePlates) {
    grades = {{lvdougao::kTaoPianGuo.value, 3}};
    Open(kLvDouGaoWholeStall);
    auto& binned = Hear(GameEvent::Request_Abandon_Food);
    lvdougao::TaoPianMiHuGuo& pot = BatterPot();
    Tap(Find("sources/batter"));
    Wait(0.2 + 2 + 0.1);
    ASSERT_EQ(pot.curState, State::Done);
    EXPECT_EQ(pot.curDoneNameList.size(), 3u) << "three portions at grade 3";
    Tap(pot.tapArea->object());
    Frame();
    EXPECT_TRUE(pot.isOuting);
    EXPECT_FALSE(pot.daoJiShi->IsCounting()) << "a pot handing out does not burn";
    EXPECT_EQ(pot.curDoneNameList.size(), 2u);
    EXPECT_EQ(Cart().curState, lvdougao::TaoPianCheState::Making);
    Tap(Find("sources/batter"));
    Frame();
    EXPECT_TRUE(pot.isOuting) << "nor takes a new batch";
    Wait(12);
    EXPECT_EQ(pot.curState, State::Reset);
    auto plates = Sliced().Plates();
    EXPECT_EQ(std::count_if(plates.begin(), plates.end(), [](auto* p) { return p->HasFood(); }), 3)
        << "each portion on a plate of its own";
    lvdougao::DoneTaoPian* plate = Sliced().Plates()[0];
    DoubleTap(plate->object());
    Frame();
    EXPECT_TRUE(binned.empty()) << "sliced cake is never thrown away";
    EXPECT_TRUE(plate->HasFood());
}

TEST_F(LvDouGaoDishes, EachDishCostsWhatItsGradesSay) {
    struct Case {
        const char* order;
        int grade;  // of every item
        LvDaGunConfig roll;
        ZhuChaType tea;
        int price;
    };
    Open(kLvDouGaoWholeStall);
    for (const Case& c :
         {Case{"need_lv_da_gun", 1, {true, true}, {}, 5}, Case{"need_lv_da_gun", 3, {true, true}, {}, 17},
          Case{"need_lv_da_gun", 3, {}, {}, 7}, Case{"need_lv_da_gun", 2, {true, false}, {}, 8},
          Case{"need_zhu_cha", 1, {}, ZhuChaType::T1, 4}, Case{"need_zhu_cha", 3, {}, ZhuChaType::T2, 12},
          Case{"need_tao_pian", 2, {}, {}, 8}}) {
        SCOPED_TRACE(std::string(c.order) + " at grade " + std::to_string(c.grade));
        grades.clear();
        for (int item : {1721, 1722, 1723, 1724, 1725, 1731, 1732, 1733, 1741, 1742, 1743})
            grades[item] = c.grade;
        engine::Object& dish = Order(c.order);
        if (auto* roll = dish.Get<lvdougao::NeedLvDaGun>()) roll->InitUI(c.roll);
        if (auto* tea = dish.Get<lvdougao::NeedZhuCha>()) tea->InitUI(ZhuChaConfig{c.tea});
        EXPECT_EQ(dish.Get<kit::NeedBase>()->GetFoodPrice(), c.price);
    }
}

}  // namespace
