// The grill stall's other dishes on the real kitchen: the milk-tea
// dispensers stand from the first slot and pour faster by their grade, a
// bowl of soup goes to the bin only with chilli in it, and what each dish
// costs at each grade.

#include "stores/XinJiang/xin_jiang_kitchen.h"

namespace {

using xinjiang::ToppingsConfig;
using xinjiang::WanZiTangConfig;
namespace GameEvent = gamecore::GameEvent;

class XinJiangDishes : public test::XinJiangKitchen {
protected:
    std::vector<size_t> ShownDispensers() {
        std::vector<size_t> shown;
        for (size_t i = 0; i < Tea().itemRoots.size(); ++i)
            if (Tea().itemRoots[i]->activeSelf()) shown.push_back(i);
        return shown;
    }
    size_t Cups() {
        size_t n = 0;
        for (kit::Cooker* machine : Tea().Cookers()) n += machine->contentRoot->childCount();
        return n;
    }
    xinjiang::DoneWanZiTang* Bowl() { return Find("soup").GetInChildren<xinjiang::DoneWanZiTang>(); }
};

TEST_F(XinJiangDishes, DispensersStandFromTheFirstSlotAndPourFasterByGrade) {
    struct Case {
        int grade;
        std::vector<size_t> shown;
        double pour;  // seconds from the request to the cups, the pourer's waits included
    };
    for (const Case& c : {Case{1, {0}, 7.4}, Case{2, {0, 1}, 5.29}, Case{3, {0, 1, 2}, 3.17}}) {
        SCOPED_TRACE(c.grade);
        grades = {{xinjiang::kJiangNaiChaJi.value, c.grade}};
        Open(940);
        EXPECT_EQ(ShownDispensers(), c.shown) << "a lone dispenser stands in the first slot";
        Send(GameEvent::Request_Fill_Jiang_Nai_Cha);
        Wait(c.pour - 0.15);
        EXPECT_EQ(Cups(), 0u);
        Wait(0.3);
        EXPECT_EQ(Cups(), c.shown.size()) << "every shown dispenser fills at once";
    }
}

TEST_F(XinJiangDishes, ABowlOfSoupGoesToTheBinOnlyWithChilli) {
    Open(940);
    auto& binned = Hear(GameEvent::Request_Abandon_Food);
    Tap(Find("soup/machine"));
    Wait(7.6);
    xinjiang::DoneWanZiTang* bowl = Bowl();
    ASSERT_NE(bowl, nullptr);
    Frame(0.3);
    DoubleTap(bowl->object());
    Frame();
    EXPECT_TRUE(binned.empty()) << "plain soup stays";
    Tap(Find("sources/chilli"));
    EXPECT_EQ(bowl->GetConfig(), (WanZiTangConfig{true}));
    Frame(0.3);
    DoubleTap(bowl->object());
    Frame();
    EXPECT_EQ(binned.size(), 1u) << "soup with chilli goes";
}

// Heat rises over the first fresh skewers only: a second plate filled
// while it lives, hidden or not, shows none of its own.
TEST_F(XinJiangDishes, OnlyOneWispOfHeatRisesOverTheSkewers) {
    grades = {{xinjiang::kKaoChuanJia.value, 2}};
    Open(940);
    for (int i = 0; i < 2; ++i) Tap(Find("sources/skewers"));
    Wait(7.3);
    for (kit::Cooker* grill : Skewers().Cookers()) Tap(grill->tapArea->object());
    Frame();
    auto plates = Skewers().Plates();
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_TRUE(plates[0]->HasFood() && plates[1]->HasFood());
    EXPECT_EQ(Find("skewers").GetAllInChildren<xinjiang::KaoChuanHouQiAnim>(true).size(), 1u);
    ASSERT_EQ(plates[0]->object().GetAllInChildren<xinjiang::KaoChuanHouQiAnim>(true).size(), 1u)
        << "over the first plate filled";
    plates[0]->houQiAnim->object().SetActive(false);
    plates[1]->Reset();
    Tap(Find("sources/skewers"));
    Wait(7.3);
    Tap(Skewers().Cookers()[0]->tapArea->object());
    Frame();
    EXPECT_EQ(Find("skewers").GetAllInChildren<xinjiang::KaoChuanHouQiAnim>(true).size(), 1u)
        << "the hidden wisp still counts";
}

TEST_F(XinJiangDishes, EachDishCostsWhatItsGradesSay) {
    struct Case {
        const char* order;
        int grade;  // of every item
        ToppingsConfig noodles;
        WanZiTangConfig soup;
        int price;
    };
    Open(940);
    for (const Case& c :
         {Case{"need_jiang_nai_cha", 1, {}, {}, 3}, Case{"need_jiang_nai_cha", 3, {}, {}, 12},
          Case{"need_kao_chuan", 2, {}, {}, 6}, Case{"need_chao_mian", 1, {}, {}, 3},
          Case{"need_chao_mian", 3, {true, true}, {}, 34}, Case{"need_wan_zi_tang", 1, {}, {}, 4},
          Case{"need_wan_zi_tang", 3, {}, {true}, 18}}) {
        SCOPED_TRACE(std::string(c.order) + " at grade " + std::to_string(c.grade));
        grades.clear();
        for (int item : {921, 922, 931, 932, 933, 934, 935, 941, 942, 951, 952}) grades[item] = c.grade;
        engine::Object& dish = Order(c.order);
        if (auto* noodles = dish.Get<xinjiang::NeedChaoMian>()) noodles->InitUI(c.noodles);
        if (auto* soup = dish.Get<xinjiang::NeedWanZiTang>()) soup->InitUI(c.soup);
        EXPECT_EQ(dish.Get<kit::NeedBase>()->GetFoodPrice(), c.price);
    }
}

}  // namespace
