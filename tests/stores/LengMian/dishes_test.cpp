// The stall's dishes on the real kitchen: which cookers, plates, machines and
// trays each grade opens, where toppings go and which orders a plate or boat
// matches, what each dish costs at each grade, how long a cup pours, the
// cake steamer's batches and the hint on the first levels.

#include "stores/LengMian/leng_mian_kitchen.h"

namespace {

using kit::CommonMakeState;
using lengmian::LengMianConfig;
using lengmian::TuDouConfig;

// The two helpers turn a row of slots into the list of indices that stand open, so one comparison
// checks which slots are open and not just how many. At grade 1 the open griddle is index 1, which
// a plain count of one could not tell from index 0.
class LengMianDishes : public test::LengMianKitchen {
protected:
    static std::vector<size_t> ShownOf(const std::vector<engine::Ref<engine::Object>>& slots) {
        std::vector<size_t> shown;
        for (size_t i = 0; i < slots.size(); ++i)
            if (kit::Shown(slots[i])) shown.push_back(i);
        return shown;
    }
    template <class Holders>
    static std::vector<size_t> ShownHolders(const Holders& holders) {
        std::vector<size_t> shown;
        // An empty holder is skipped before its object is asked for, so a missing plate counts as
        // not shown instead of being dereferenced.
        for (size_t i = 0; i < holders.size(); ++i)
            if (holders[i] && holders[i]->object().activeSelf()) shown.push_back(i);
        return shown;
    }
};

TEST_F(LengMianDishes, EachGradeOpensItsCookersPlatesMachinesAndTrays) {
    using Slots = std::vector<size_t>;
    struct Case {
        int grade;
        Slots griddles, fryers, boats, machines, trays;
        const char* steamer;
    };
    // The rows differ in more than count: at grade 1 the griddles and boats start from index 1,
    // but the fryers, machines and trays from index 0.
    for (const Case& c : {Case{1, {1}, {0}, {1}, {0}, {0}, "steamer_1"},
                          Case{2, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, "steamer_2"},
                          Case{3, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, "steamer_3"}}) {
        SCOPED_TRACE(c.grade);
        grades.clear();
        // All six items get the same grade, so one opened kitchen checks every station for that
        // grade. The map is emptied first and filled before the kitchen opens.
        for (int item : {513, 514, 522, 532, 533, 542}) grades[item] = c.grade;
        Open(521);
        EXPECT_EQ(ShownOf(Noodles().makeItemsRoot), c.griddles);
        EXPECT_EQ(ShownHolders(Noodles().doneItemsRoot), c.griddles) << "plates stand under the cookers";
        EXPECT_EQ(ShownOf(Potatoes().makeItemsRoot), c.fryers);
        // Comparing the two flags for inequality demands that exactly one of them is shown at each
        // index: both shown or both hidden fails.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NE(kit::Shown(Potatoes().staticItemsRoot[i]), kit::Shown(Potatoes().makeItemsRoot[i]))
                << "a shut fryer's picture stands where no fryer works, at " << i;
        EXPECT_EQ(ShownHolders(Potatoes().doneItemsRoot), c.boats);
        EXPECT_EQ(ShownOf(Drinks().itemRoots), c.machines);
        EXPECT_EQ(ShownOf(Cakes().itemRoots), c.trays);
        ASSERT_TRUE(Cakes().machine);
        EXPECT_EQ(Cakes().machine->object().name(), c.steamer);
        // The batch time falls by two seconds a grade: 7, 5 and 3 s.
        EXPECT_EQ(Cakes().makeTime, 9 - 2 * c.grade);
        EXPECT_FLOAT_EQ(Griddle().animTimeScale, c.grade == 1 ? 1 : c.grade == 2 ? 1.45f : 2);
    }
}

TEST_F(LengMianDishes, ToppingsGoOnlyOnNoodlesAndAPlateServesOnlyItsOwnOrder) {
    grades = {{513, 2}, {514, 2}};
    Open(528);
    // This tap comes before any noodles exist. It must leave nothing behind, which the empty
    // config of the first plate proves further down.
    Tap(Find("sources/greens"));
    Tap(Find("sources/sheets"));
    Tap(Find("sources/sheets"));
    // Grade 2 runs the griddle 1.45 times as fast, so the 2.275 s a sheet needs at grade 1 shrink
    // to about 1.57 s.
    Wait(1.6);  // both sheets wait at grade 2
    // A topping goes to the first waiting sheet that lacks it, so the first round completes one
    // griddle and the second round the other.
    for (int i = 0; i < 2; ++i) {
        AddOnion();
        AddSausage();
    }
    Wait(2.2);
    ASSERT_EQ(Griddle(0).curStep, Step::Done);
    Tap(Griddle(0).tapArea->object());
    Tap(Griddle(1).tapArea->object());
    auto plates = Noodles().Plates();
    ASSERT_TRUE(plates[0]->HasFood() && plates[1]->HasFood());
    EXPECT_EQ(plates[0]->GetConfig(), (LengMianConfig{})) << "the greens tapped first found no noodles";
    // The first tap gives greens to plate 0. That plate then has its greens, so the second tap
    // falls through to plate 1, while the single tomato goes to plate 0. In the config the first
    // flag is therefore the greens and the second the tomato.
    Tap(Find("sources/greens"));
    Tap(Find("sources/greens"));
    Tap(Find("sources/tomato"));
    EXPECT_EQ(plates[0]->GetConfig(), (LengMianConfig{true, true}));
    EXPECT_EQ(plates[1]->GetConfig(), (LengMianConfig{true, false}))
        << "the second greens go to the next plate";

    auto& order = *Order("need_leng_mian").Get<lengmian::NeedLengMian>();
    // Matching is exact in both directions: the order for greens alone refuses the plate that also
    // has tomato, and the order for both refuses the plate without it. One order object is set up
    // anew for each row.
    for (auto [ordered, takesFirst, takesSecond] :
         {std::tuple{LengMianConfig{true, true}, true, false}, {LengMianConfig{true, false}, false, true}}) {
        order.InitUI(ordered);
        EXPECT_EQ(order.Matches(plates[0]->object()), takesFirst);
        EXPECT_EQ(order.Matches(plates[1]->object()), takesSecond);
    }
}

TEST_F(LengMianDishes, PricesFollowTheGrades) {
    struct Case {
        std::map<int, int> grades;
        LengMianConfig noodles;
        int noodlePrice;
        TuDouConfig potatoes;
        int potatoPrice;
    };
    // Each row raises one dish's items and leaves the other dish at its base price, 8 for plain
    // noodles or 5 for plain potatoes, so a grade that leaked into the wrong dish would show.
    for (const Case& c :
         {Case{{}, {}, 8, {}, 5}, Case{{{511, 2}, {512, 2}, {515, 2}, {516, 2}}, {true, true}, 24, {}, 5},
          Case{{{511, 3}, {512, 3}, {515, 3}, {516, 3}}, {true, true}, 44, {}, 5},
          Case{{{531, 2}, {534, 3}, {535, 3}}, {}, 8, {true, true}, 34}}) {
        // The whole map is replaced, so no grade of the row before carries over into this
        // kitchen's prices.
        grades = c.grades;
        Open(540);
        auto& noodles = *Order("need_leng_mian").Get<lengmian::NeedLengMian>();
        noodles.InitUI(c.noodles);
        EXPECT_EQ(noodles.GetFoodPrice(), c.noodlePrice);
        auto& potatoes = *Order("need_tu_dou").Get<lengmian::NeedTuDou>();
        potatoes.InitUI(c.potatoes);
        EXPECT_EQ(potatoes.GetFoodPrice(), c.potatoPrice);
    }
    for (auto [grade, drink, cake] : {std::tuple{1, 3, 5}, {2, 6, 10}, {3, 12, 16}}) {
        grades = {{521, grade}, {541, grade}};
        Open(540);
        EXPECT_EQ(Order("need_suan_mei_tang").Get<lengmian::NeedSuanMeiTang>()->GetFoodPrice(), drink);
        EXPECT_EQ(Order("need_zao_gao").Get<lengmian::NeedZaoGao>()->GetFoodPrice(), cake);
    }
}

// 0.43 s for the spout, the pour by grade, 0.22 s to finish, the spout's
// times divided by the machine's speed.
TEST_F(LengMianDishes, ACupPoursForItsGradesTimeAndOnlyAServedMachineRefills) {
    // At grade 3 the pour itself takes 2.35 s, and the spout's 0.43 + 0.22 = 0.65 s run at speed
    // 2.33, about 0.28 s, which gives roughly 2.63 s in all.
    for (auto [grade, seconds] : {std::pair{1, 7.0}, {3, 2.35 + 0.65 / 2.33}}) {
        SCOPED_TRACE(grade);
        grades = {{522, grade}};
        Open(521);
        Send(gamecore::GameEvent::Rush_Time_Started);
        // The time is pinned from both sides: no cup 0.1 s before the expected moment, one cup 0.1
        // s after it.
        Wait(seconds - 0.1);
        EXPECT_EQ(InMachine(0), 0u);
        Wait(0.2);
        EXPECT_EQ(InMachine(0), 1u);
    }
    // At grade 3 every machine filled; serving one refills only that one.
    auto* cup = Drinks().Cookers()[0]->contentRoot->GetInChildren<lengmian::DoneSuanMeiTang>();
    ASSERT_NE(cup, nullptr);
    // The order is put up before the tap, so that the cup has a customer to go to and leaves its
    // machine.
    Order("need_suan_mei_tang");
    Tap(cup->object());
    Frame();
    EXPECT_EQ(Drinks().Cookers()[0]->curState, CommonMakeState::Making) << "the served machine pours again";
    EXPECT_EQ(InMachine(1), 1u) << "the others keep their cups";

    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(521);
    Send(gamecore::GameEvent::Rush_Time_Started);
    Frame();
    Frame();
    EXPECT_EQ(InMachine(0), 1u) << "a frame after the ask with the instant prop";
}

TEST_F(LengMianDishes, ABatchFillsEveryEmptyTrayAndTapsDuringItAreIgnored) {
    grades = {{542, 3}};
    Open(521);
    auto& steamer = Cakes().machine->object();
    Tap(steamer);
    Wait(1);
    EXPECT_TRUE(Cakes().isInMake);
    Tap(steamer);  // no second batch
    // At grade 3 a batch takes 3 s, and this wait ends 3.2 s after the first tap. Had the tap at 1
    // s started the batch over, it would run until 4 s and still be in the making here.
    Wait(2.2);
    EXPECT_FALSE(Cakes().isInMake);
    EXPECT_EQ(Cakes().itemRoots[0]->childCount() + Cakes().itemRoots[1]->childCount() +
                  Cakes().itemRoots[2]->childCount(),
              3u);
    Tap(steamer);
    EXPECT_FALSE(Cakes().isInMake) << "no empty tray, no batch";
}

// With the instant prop the cakes come with a flash scaled flat in depth,
// which neither the drawing nor a tap on the cake minds.
TEST_F(LengMianDishes, InstantCakesTakeTheirFlashAndStillAnswerATap) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(521);
    Tap(Cakes().machine->object());
    // The wait is kept short so that the flash is still a child of the cake when it is counted.
    Wait(0.15);
    auto* cake = Cakes().itemRoots[0]->GetInChildren<lengmian::DoneZaoGao>();
    ASSERT_NE(cake, nullptr);
    ASSERT_EQ(cake->object().childCount(), 1u) << "the flash";
    EXPECT_FLOAT_EQ(cake->object().children()[0]->transform().localScale().z, 0);
    Order("need_zao_gao", {0, 300});
    Tap(cake->object());
    Frame();
    EXPECT_FALSE(cake->CanTap()) << "the tap reached the cake and served it";
}

TEST_F(LengMianDishes, TheSheetsPulseOnlyOnTheFirstLevelsAtTheFirstGriddle) {
    // The first row meets both conditions, and each other row breaks just one: level 504 is past
    // the first levels, and grade 2 is past the first griddle.
    for (auto [levelNumber, griddle, pulses] : {std::tuple{503, 1, true}, {504, 1, false}, {503, 2, false}}) {
        SCOPED_TRACE(levelNumber);
        grades = {{513, griddle}};
        Open(levelNumber);
        auto* hint = Find("sources/sheets").Get<lengmian::MakeLengMianHintAnim>();
        // Cooking is switched off and on again so that the check reads the state the hint takes
        // when cooking starts.
        game->SetIsCanCooking(false);
        game->SetIsCanCooking(true);
        EXPECT_EQ(hint->anim->enabled(), pulses);
    }
}

}  // namespace
