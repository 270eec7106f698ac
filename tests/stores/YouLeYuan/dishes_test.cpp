// The stall's grades on the real kitchen: which pots, boards and drink
// machines a grade stands, how long popcorn takes, the balloon picture of the
// mixed kind, and what each dish costs at each grade.

#include "stores/YouLeYuan/you_le_yuan_kitchen.h"

#include "engine/ui/image.h"

namespace {

using youleyuan::BaoMiHuaConfig;
using youleyuan::BaoMiHuaType;
using PotStep = youleyuan::MakeBaoMiHuaItem::MakeBaoMiHuaStep;
using youleyuan::DanGaoS4Config;
using youleyuan::QiQiuConfig;
using youleyuan::QiQiuType;
using youleyuan::YinLiaoS4Config;

class YouLeYuanDishes : public test::YouLeYuanKitchen {
protected:
    static std::vector<size_t> ShownOf(const std::vector<engine::Ref<engine::Object>>& slots) {
        std::vector<size_t> shown;
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->activeSelf()) shown.push_back(i);
        return shown;
    }
    std::vector<size_t> ShownBoards() {
        std::vector<size_t> shown;
        for (size_t i = 0; i < Cake().doneItemsRoot.size(); ++i)
            if (Cake().doneItemsRoot[i]->object().activeSelf()) shown.push_back(i);
        return shown;
    }
};

// The pots stand from the first slot; a lone board or drink machine stands in the middle.
TEST_F(YouLeYuanDishes, EachGradeStandsItsPotsBoardsAndMachines) {
    using Shown = std::vector<size_t>;
    struct Case {
        int grade;
        Shown pots, boards, machines;
    };
    for (const Case& c : {Case{1, {0}, {1}, {1}}, Case{2, {0, 1}, {0, 1}, {0, 1}},
                          Case{3, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}}) {
        SCOPED_TRACE(c.grade);
        grades = {{youleyuan::kBaoMiHuaJi.value, c.grade},
                  {youleyuan::kDanGaoS4Roll.value, c.grade},
                  {youleyuan::kYinLiaoS4Ji.value, c.grade}};
        if (kitchen) world.DestroyNow(*kitchen);
        Open(kWholeStall);
        EXPECT_EQ(ShownOf(Popcorn().makeItemsRoot), c.pots);
        EXPECT_EQ(ShownBoards(), c.boards);
        EXPECT_EQ(ShownOf(Drinks().itemRoots), c.machines);
    }
}

// Sugar melts in 3.2 s and corn pops in 3.0 s at grade 1; both take half as long at grade 3.
TEST_F(YouLeYuanDishes, PopcornIsReadyFasterByThePotsGrade) {
    // A kitchen left standing would hear the taps too: each grade gets the only one.
    for (auto [grade, melt, pop] : {std::tuple{1, 3.2, 3.0}, std::tuple{3, 1.6, 1.5}}) {
        SCOPED_TRACE(grade);
        grades = {{youleyuan::kBaoMiHuaJi.value, grade}};
        if (kitchen) world.DestroyNow(*kitchen);
        Open(kWholeStall);
        Tap(Find("sources/sugar_3"));
        Wait(melt - 0.1);
        EXPECT_EQ(Pot().curStep(), PotStep::Chao_Tang);
        Wait(0.2);
        ASSERT_EQ(Pot().curStep(), PotStep::Wait_Yu_Mi);
        Tap(Find("sources/corn"));
        Wait(pop - 0.1);
        EXPECT_EQ(Pot().curStep(), PotStep::Pop);
        EXPECT_NE(Pot().curState, kit::CommonMakeState::Done);
        Wait(0.2);
        EXPECT_EQ(Pot().curState, kit::CommonMakeState::Done);
        EXPECT_EQ(Pot().curStep(), PotStep::Done);
        EXPECT_EQ(Pot().curType(), BaoMiHuaType::T3);
    }
}

TEST_F(YouLeYuanDishes, EachDishCostsWhatItsGradesSay) {
    struct Case {
        const char* item;
        std::map<int, int> grades;  // by item number; the rest stay at 1
        int price;
    };
    const Case cases[] = {
        {"1*11", {}, 6},
        {"1*23", {{1363, 3}, {1364, 2}}, 16},
        {"2*00", {}, 6},
        {"2*10", {}, 8},
        {"2*01", {{1373, 3}, {1374, 3}, {1376, 2}}, 17},
        {"3*1", {}, 3},
        {"3*3", {}, 6},
        {"3*3", {{1381, 3}}, 15},
        {"4*1", {{1392, 3}}, 11},
        {"4*2", {{1392, 3}}, 5},
    };
    Open(kWholeStall);
    const char* templates[] = {"need_bao_mi_hua", "need_dan_gao_s4", "need_qi_qiu", "need_yin_liao_s4"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        grades = c.grades;
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        engine::Object& dish = Order(templates[c.item[0] - '1']);
        auto* need = dish.Get<kit::NeedBase>();
        need->InitUI(food.config.get());
        EXPECT_EQ(need->GetFoodPrice(), c.price);
    }
}

// The mixed balloon shows the picture of the lower of the two balloons' grades.
TEST_F(YouLeYuanDishes, TheMixedBalloonLooksAsItsLowerGrade) {
    grades = {{youleyuan::kQiQiu1.value, 3}};
    Open(kWholeStall);
    auto& need = *Order("need_qi_qiu").Get<youleyuan::NeedQiQiu>();
    need.InitUI(QiQiuConfig{QiQiuType::TypeMix});
    EXPECT_EQ(need.img->sprite, need.sprites.at(6)) << "the mixed kind at grade 1";
    need.InitUI(QiQiuConfig{QiQiuType::Type1});
    EXPECT_EQ(need.img->sprite, need.sprites.at(2)) << "the first kind at grade 3";
}

}  // namespace
