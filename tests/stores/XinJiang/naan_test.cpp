// The naan pit and its trays on the real kitchen: six dough taps fill six
// groups and the batch bakes by itself; each tap on the baked pit lifts one
// group onto a tray; a tray slides back full and only then takes its
// toppings, by place order; the orders a tray matches and what it costs.

#include "stores/XinJiang/xin_jiang_kitchen.h"

#include "stores/XinJiang/stations/items.h"

namespace {

using xinjiang::DoneKaoBaoZiState;
using xinjiang::KaoBaoZiConfig;
using xinjiang::KaoBaoZiGroupState;
using xinjiang::MakeKaoBaoZiState;

class XinJiangNaan : public test::XinJiangKitchen {
protected:
    void TakeOutAll(int groups = xinjiang::kGroupCount) {
        for (int i = 0; i < groups; ++i) {
            TapPit();
            Wait(0.1);
        }
        Wait(1);
    }
    static int Buns(const xinjiang::DoneKaoBaoZi& tray) {
        int shown = 0;
        for (auto& slot : tray.kaoBaoZiList) shown += slot->object().activeSelf();
        return shown;
    }
};

TEST_F(XinJiangNaan, SixDoughTapsFillTheGroupsAndTheBatchBakesByItself) {
    Open(901);
    EXPECT_FALSE(Find("tea").Get<xinjiang::MakeJiangNaiCha>()->itemRoots.at(0)->activeSelf())
        << "the first level stands the pit alone";
    for (int i = 0; i < xinjiang::kGroupCount; ++i) {
        EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Wait_Fill);
        Tap(Find("sources/dough"));
        Frame();
    }
    EXPECT_EQ(Groups(KaoBaoZiGroupState::Filling), xinjiang::kGroupCount) << "one group a tap";
    Wait(0.3);
    EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Making) << "no further tap is needed";
    Tap(Find("sources/dough"));
    Wait(0.3);
    EXPECT_EQ(Groups(KaoBaoZiGroupState::Making), xinjiang::kGroupCount) << "a seventh tap does nothing";
    Wait(7.2);
    EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Done);
    EXPECT_TRUE(Pit().daoJiShi->IsCounting());
}

TEST_F(XinJiangNaan, EachPitTapLiftsOneGroupAndTheLastStopsTheCountdown) {
    Open(902);
    FillAndBake();
    xinjiang::DoneKaoBaoZi& tray = *Tray(1);
    EXPECT_EQ(Tray(0), nullptr) << "at grade 1 the middle place holds the only tray";
    for (int group = 1; group <= xinjiang::kGroupCount; ++group) {
        TapPit();
        EXPECT_EQ(Groups(KaoBaoZiGroupState::Done), xinjiang::kGroupCount - group);
        EXPECT_EQ(Pit().daoJiShi->IsCounting(), group < xinjiang::kGroupCount)
            << "the countdown runs while a baked group is left in the pit";
        Wait(0.1);
    }
    EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Done) << "until the last buns land";
    Wait(0.8);
    EXPECT_EQ(Buns(tray), xinjiang::kTraySlots);
    EXPECT_EQ(tray.curState, DoneKaoBaoZiState::Wait_Pei_Cai);
    EXPECT_EQ(tray.kaoBaoZiRoot->transform().localPosition(), glm::vec3(0)) << "back in its place";
    EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Wait_Fill);
}

// Two buns a group and one tray: the tray takes three groups, the other
// three wait in the pit for a tray with room and burn when none comes.
TEST_F(XinJiangNaan, GroupsWithNoTrayToGoToBurnInThePit) {
    grades = {{xinjiang::kKaoBaoZiGuo.value, 2}};
    Open(902);
    FillAndBake();
    TakeOutAll();
    xinjiang::DoneKaoBaoZi& tray = *Tray(1);
    EXPECT_EQ(tray.curState, DoneKaoBaoZiState::Wait_Pei_Cai);
    EXPECT_EQ(Groups(KaoBaoZiGroupState::Out_Done), 3);
    EXPECT_EQ(Groups(KaoBaoZiGroupState::Done), 3) << "no tray has room for them";
    EXPECT_TRUE(Pit().daoJiShi->IsCounting());
    Wait(9);
    EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Hu);
    EXPECT_EQ(Groups(KaoBaoZiGroupState::Hu), 3);
    EXPECT_EQ(tray.curState, DoneKaoBaoZiState::Wait_Pei_Cai) << "a full tray does not burn with the pit";
    Wait(0.3);
    DoubleTap(Pit().tapArea->object());
    EXPECT_EQ(Pit().curState(), MakeKaoBaoZiState::Wait_Fill);
    EXPECT_EQ(Tray(1), &tray) << "and is not thrown away with it";
}

// Two trays of two-bun groups: the first three groups go to the tray asked
// first, the next three to the other; toppings go by place order.
TEST_F(XinJiangNaan, ToppingsGoToTheFirstFullTrayThatLacksThem) {
    grades = {{xinjiang::kKaoBaoZiGuo.value, 2}, {xinjiang::kKaoBaoZiPan.value, 2}};
    Open(934);
    Tap(Find("sources/naan_rou"));
    ASSERT_NE(Tray(0), nullptr);
    EXPECT_FALSE(Tray(0)->GetConfig().haveRou) << "an empty tray takes no topping";
    FillAndBake();
    TakeOutAll();
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(Tray(i)->curState, DoneKaoBaoZiState::Wait_Pei_Cai) << i;
        EXPECT_EQ(Buns(*Tray(i)), xinjiang::kTraySlots) << i;
    }
    Tap(Find("sources/naan_rou"));
    EXPECT_EQ(Tray(0)->GetConfig(), (KaoBaoZiConfig{false, true}));
    EXPECT_EQ(Tray(1)->GetConfig(), (KaoBaoZiConfig{}));
    Tap(Find("sources/naan_rou"));
    Tap(Find("sources/naan_cai"));
    EXPECT_EQ(Tray(0)->GetConfig(), (KaoBaoZiConfig{true, true}));
    EXPECT_EQ(Tray(1)->GetConfig(), (KaoBaoZiConfig{false, true}));

    auto* need = Order("need_kao_bao_zi").Get<xinjiang::NeedKaoBaoZi>();
    need->InitUI(KaoBaoZiConfig{true, true});
    EXPECT_TRUE(need->OnCheckIsCanExec(Tray(0)->object()));
    EXPECT_FALSE(need->OnCheckIsCanExec(Tray(1)->object())) << "meat alone is not meat and vegetables";
    auto* meatOnly = Order("need_kao_bao_zi", {0, 100}).Get<xinjiang::NeedKaoBaoZi>();
    meatOnly->InitUI(KaoBaoZiConfig{false, true});
    EXPECT_TRUE(meatOnly->OnCheckIsCanExec(Tray(1)->object()));
}

// On the stall's first level the dough pulses while the pit waits to be
// filled and the pit while its baked buns wait to be lifted; later levels
// show no hint.
TEST_F(XinJiangNaan, TheFirstLevelsHintsPulseWhereThePitWaitsForTheNextTap) {
    for (int levelNumber : {901, 902}) {
        SCOPED_TRACE(levelNumber);
        const bool hints = levelNumber == 901;
        Open(levelNumber);
        auto* dough = Find("sources/dough").Get<engine::TweenScale>();
        auto* pit = Pit().tapArea->object().Get<engine::TweenScale>();
        Send(gamecore::GameEvent::Is_Can_Cooking_Change, true);
        EXPECT_EQ(dough->enabled(), hints);
        FillAndBake();
        EXPECT_FALSE(dough->enabled()) << "the dough rests while the pit bakes";
        EXPECT_EQ(pit->enabled(), hints);
        TakeOutAll();
        EXPECT_FALSE(pit->enabled());
        EXPECT_EQ(dough->enabled(), hints) << "the emptied pit waits for dough again";
    }
}

TEST_F(XinJiangNaan, ATrayCostsSixAndItsToppingsByTheirGrades) {
    struct Case {
        KaoBaoZiConfig order;
        int caiGrade, rouGrade, price;
    };
    Open(934);
    for (const Case& c : {Case{{}, 3, 3, 6}, Case{{true, false}, 2, 1, 12}, Case{{true, true}, 1, 1, 12},
                          Case{{true, true}, 3, 3, 30}, Case{{true, true}, 3, 1, 21}}) {
        SCOPED_TRACE(c.price);
        grades = {{xinjiang::kKaoBaoZiCai.value, c.caiGrade}, {xinjiang::kKaoBaoZiRou.value, c.rouGrade}};
        auto* need = Order("need_kao_bao_zi").Get<xinjiang::NeedKaoBaoZi>();
        need->InitUI(c.order);
        EXPECT_EQ(need->GetFoodPrice(), c.price);
    }
}

}  // namespace
