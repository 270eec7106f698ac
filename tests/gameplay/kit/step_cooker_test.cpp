// A cooker made in steps, on two made-up dishes: a soup that boils, waits for
// leek and egg in any order and simmers; a cake that a tap starts, takes
// flour before milk, bakes, waits for its flip and bakes its second side
// with the ring running on. Its road through the steps on time and by grade,
// what the ingredients and taps may do in each step, burning in a step and
// the revive back to it, the reset from any step, a source's ingredient
// going to the first cooker that waits for it, the level's hooks, and the
// instant-cook prop.

#include "gameplay/kit/step_cooker.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/tap_item.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/player_data_fixture.h"
#include "support/expect_errors.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using kit::BurnRing;
using kit::LookAct;
using State = kit::CommonMakeState;

constexpr gamecore::UpgradeItem kPot{9001};

class StepDish : public kit::StepCooker {
    COMPONENT(StepDish, kit::StepCooker)

public:
    engine::Ref<engine::Object> pan, leek, egg;
    int shape =
        0;  // 0: the soup, 1: the cake, 2: the soup with a look too many, 3: soup that never burns done
    FIELDS(pan, leek, egg, shape)

    std::vector<int> begun;  // every step as it began

protected:
    kit::StepPlan Plan() const override {
        if (shape == 1) return Cake();
        kit::StepPlan soup = Soup();
        if (shape == 2) soup.steps[0].looks.push_back({7, LookAct::Show});  // a look the soup has not
        if (shape == 3) soup.recipe.burnsWhenDone = false;
        return soup;
    }
    void OnStep(int step) override { begun.push_back(step); }

private:
    kit::StepPlan Soup() const {
        kit::StepPlan plan{
            .recipe = {.cookSeconds = {kPot, {2, 2, 2}}, .burnSeconds = 3, .doneHook = "OnTestSoupDone"},
            .looks = {pan, leek, egg},
            .done = {{0, LookAct::Pose, "done"}},
            .burnt = {{0, LookAct::Pose, "burnt"}},
            .speed = kit::GradeValues{kPot, {1, 2, 2}}};
        plan.steps = {
            {.name = "boil",
             .seconds = 1,
             .instantSeconds = 0,
             .looks = {{0, LookAct::Pose, "raw"}},
             .smoke = true},
            {.name = "toppings",
             .needs = {{"leek", {{1, LookAct::Show}}, "", 0.5f},
                       {"egg", {{2, LookAct::Show}}, "", 0.5f, "OnTestEgg"}},
             .ring = BurnRing::Fresh,
             .looks = {{0, LookAct::Pose, "cooking"}},
             .burnt = {{0, LookAct::Pose, "burnt"}},
             .hook = "OnTestToppings",
             .hookWithStation = true},
            {.name = "simmer", .seconds = 0.5f, .cookShare = 1, .instantSeconds = 0.1f},
        };
        return plan;
    }
    kit::StepPlan Cake() const {
        kit::StepPlan plan{.recipe = {.cookSeconds = {kPot, {2, 2, 2}}, .burnSeconds = 3},
                           .looks = {pan},
                           .done = {{0, LookAct::Pose, "done"}},
                           .startsOnTap = true};
        plan.steps = {
            {.name = "batter", .needs = {{"flour"}, {"milk"}}, .inOrder = true},
            {.name = "first side", .cookShare = 0.5f, .looks = {{0, LookAct::Pose, "raw"}}},
            {.name = "flip",
             .waitsForTap = true,
             .ring = BurnRing::Fresh,
             .revived = {{0, LookAct::Pose, "raw"}}},
            {.name = "second side",
             .seconds = 3,
             .ring = BurnRing::Carried,
             .looks = {{0, LookAct::Pose, "cooking"}}},
        };
        return plan;
    }
};
DEFINE_COMPONENT(StepDish);

// The same soup in a pot of another kind, which only it takes a tap for.
class CrockDish : public StepDish {
    COMPONENT(CrockDish, StepDish)
};
DEFINE_COMPONENT(CrockDish);

// A row of soup pots, the first grade of the pot opening as many as it says,
// and the egg's source.
class SoupRow : public kit::Station {
    COMPONENT(SoupRow, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> slots;

    kit::StationPlan Describe() const override {
        return {.dish = gameplay::GameLogic::CurrentLevel()->openFoodTypes.at(0),
                .slotsItem = kPot,
                .order = kit::SlotOrder::FromFirst,
                .ingredientSources = {{"Tap_Src_Test_Egg", "egg"}}};
    }

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return slots; }
};
DEFINE_COMPONENT(SoupRow);

// The level the soup row runs in, which hears the station hooks.
constexpr gamecore::LevelNumber kHookLevel{110};
struct HookLevel : gamecore::StoreLevel {
    using StoreLevel::StoreLevel;
    static inline std::vector<std::pair<std::string, engine::Component*>> heard;
    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object*) override {
        heard.emplace_back(hook, station);
    }
};
[[maybe_unused]] const bool hookLevel = gamecore::LevelFactory::Register<HookLevel>(kHookLevel);

class StepCookerTest : public test::PlayerData {
protected:
    StepCookerTest() {
        kit::InstallGradeReader([this](gamecore::UpgradeItem item) { return item == kPot ? grade : 1; });
    }
    ~StepCookerTest() override { kit::InstallGradeReader({}); }

    StepDish& Make(int shape, engine::Object* parent = nullptr, const char* kind = "StepDish") {
        auto node = engine::Json::parse(R"({
            "name": "pot", "TapItem": {},
            "Dish": {"tapArea": ".", "contentRoot": "content", "smokeMake": "smoke", "smokeDone": "steam",
                         "smokeHu": "burnt_smoke", "daoJiShi": "ring", "pan": "pan", "leek": "leek", "egg": "egg"},
            "children": [
                {"name": "content"}, {"name": "smoke"}, {"name": "steam"}, {"name": "burnt_smoke"},
                {"name": "ring", "DaoJiShi": {}},
                {"name": "pan", "children": [{"name": "raw"}, {"name": "cooking"}, {"name": "done"}, {"name": "burnt"}]},
                {"name": "leek"}, {"name": "egg"}]})");
        node["Dish"]["shape"] = shape;
        node[kind] = node["Dish"];
        node.erase("Dish");
        template_ = engine::Template::FromJson("pot", node, "pot.yaml");
        auto& dish = *world.Instantiate(*template_, parent).Get<StepDish>();
        world.Step(0);
        return dish;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) world.Step(0.01);
    }
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); }
    static std::string Pose(const StepDish& dish) { return std::string(kit::ShownPose(dish.pan)); }
    static void Revive() {
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Revive_No_Kao_Hu);
    }

    // The soup with both toppings in, `at` seconds into its simmer.
    StepDish& SoupSimmering(double at = 0) {
        StepDish& soup = Make(0);
        soup.CheckFill();
        Run(1.05);
        soup.TryAdd("leek");
        soup.TryAdd("egg");
        Run(0.5 + at);
        return soup;
    }

    int grade = 1;
    engine::World world;
    std::shared_ptr<engine::Template> template_;
};

TEST_F(StepCookerTest, TheSoupGoesThroughItsStepsOnTimeAtEachGrade) {
    struct Case {
        int grade;
        double speed, boil, simmer;  // the simmer's 0.5 s are divided by the speed, its cook time is not
    };
    for (Case c : {Case{1, 1, 1, 2.5}, Case{3, 2, 0.5, 2.25}}) {
        SCOPED_TRACE(c.grade);
        grade = c.grade;
        StepDish& soup = Make(0);
        EXPECT_EQ(soup.CurrentStep(), kit::StepCooker::kEmpty);
        ASSERT_TRUE(soup.CheckFill());
        EXPECT_FALSE(soup.CheckFill()) << "a busy cooker takes no second dish";
        EXPECT_EQ(soup.curState, State::Making);
        EXPECT_EQ(Pose(soup), "raw");
        EXPECT_TRUE(Shown(soup.smokeMake));
        EXPECT_FALSE(soup.TryAdd("leek")) << "the boiling soup waits for no topping yet";

        Run(c.boil - 0.05);
        EXPECT_EQ(soup.CurrentStep(), 0);
        Run(0.1);
        EXPECT_EQ(soup.CurrentStep(), 1);
        EXPECT_EQ(Pose(soup), "cooking");
        EXPECT_TRUE(soup.daoJiShi->IsCounting()) << "the ring runs while the soup waits for its toppings";

        EXPECT_TRUE(soup.TryAdd("egg"));
        EXPECT_FALSE(soup.TryAdd("egg")) << "one egg a soup";
        EXPECT_FALSE(soup.TryAdd("rice")) << "nor what it never takes";
        EXPECT_TRUE(Shown(soup.egg));
        EXPECT_FALSE(Shown(soup.leek));
        Run(1);
        EXPECT_EQ(soup.CurrentStep(), 1) << "the egg has landed, the leek is still missing";
        EXPECT_TRUE(soup.TryAdd("leek"));
        Run(0.5 / c.speed - 0.05);
        EXPECT_EQ(soup.CurrentStep(), 1);
        Run(0.1);
        EXPECT_EQ(soup.CurrentStep(), 2) << "the simmer begins once the second topping has landed";
        EXPECT_FALSE(soup.daoJiShi->IsCounting());

        Run(c.simmer - 0.1);
        EXPECT_EQ(soup.curState, State::Making);
        Run(0.1);
        EXPECT_EQ(soup.curState, State::Done);
        EXPECT_EQ(soup.CurrentStep(), soup.DoneStep());
        EXPECT_EQ(Pose(soup), "done");
        EXPECT_FALSE(Shown(soup.smokeMake));
        EXPECT_TRUE(Shown(soup.smokeDone));
        EXPECT_TRUE(soup.daoJiShi->IsCounting());
        EXPECT_EQ(soup.begun, (std::vector<int>{0, 1, 2, 3}));
        world.DestroyNow(soup.object());
    }
}

// Burning remembers the step; a revive returns to it with a fresh ring and the
// dish goes on from there. An ingredient that lands while the food is burnt
// holds the dish in its step until the revive.
TEST_F(StepCookerTest, ARevivedDishGoesOnFromTheStepItBurntIn) {
    StepDish& soup = Make(0);
    soup.CheckFill();
    Run(1.05);
    ASSERT_EQ(soup.CurrentStep(), 1);
    soup.TryAdd("leek");
    Run(2.8);
    soup.TryAdd("egg");
    Run(0.3);
    ASSERT_EQ(soup.curState, State::Hu) << "the ring ran out before the egg landed";
    EXPECT_EQ(soup.CurrentStep(), 1);
    EXPECT_EQ(Pose(soup), "burnt");
    EXPECT_TRUE(Shown(soup.smokeHu));
    EXPECT_FALSE(Shown(soup.smokeMake));
    EXPECT_FALSE(soup.TryAdd("egg"));
    Run(1);
    EXPECT_EQ(soup.CurrentStep(), 1) << "burnt soup does not simmer";

    Revive();
    EXPECT_EQ(soup.curState, State::Making);
    EXPECT_EQ(Pose(soup), "cooking");
    EXPECT_TRUE(Shown(soup.smokeMake));
    EXPECT_FALSE(Shown(soup.smokeHu));
    EXPECT_TRUE(soup.daoJiShi->IsCounting());
    EXPECT_TRUE(soup.HasTaken("leek") && soup.HasTaken("egg")) << "its toppings are still in";
    world.Step(0.01);
    EXPECT_EQ(soup.CurrentStep(), 2);
    Run(2.6);
    EXPECT_EQ(soup.curState, State::Done);

    Run(3.1);
    ASSERT_EQ(soup.curState, State::Hu) << "done food burns too";
    Revive();
    EXPECT_EQ(soup.curState, State::Done);
    EXPECT_EQ(Pose(soup), "done");
    EXPECT_TRUE(Shown(soup.smokeDone));
    EXPECT_TRUE(soup.daoJiShi->IsCounting());
}

TEST_F(StepCookerTest, AReviveRestartsTheRingOfADishThatHadNotBurnt) {
    StepDish& soup = Make(0);
    soup.CheckFill();
    Run(1.05 + 2.5);
    ASSERT_EQ(soup.CurrentStep(), 1);
    Revive();
    Run(2.5);
    EXPECT_EQ(soup.curState, State::Making) << "the ring began again at the revive";
    Run(0.6);
    EXPECT_EQ(soup.curState, State::Hu);
}

// Food whose recipe says so waits done without a ring, also after a revive,
// while the ring of a step before still runs.
TEST_F(StepCookerTest, DoneFoodThatNeverBurnsWaitsWithoutARing) {
    StepDish& soup = Make(3);
    soup.CheckFill();
    Run(1.05);
    ASSERT_TRUE(soup.daoJiShi->IsCounting()) << "the toppings' step keeps its ring";
    soup.TryAdd("leek");
    soup.TryAdd("egg");
    Run(3.1);
    ASSERT_EQ(soup.curState, State::Done);
    EXPECT_FALSE(soup.daoJiShi->IsCounting());
    Revive();
    EXPECT_FALSE(soup.daoJiShi->IsCounting());
    Run(10);
    EXPECT_EQ(soup.curState, State::Done);
}

// From every step, a reset leaves the cooker empty and still: no pictures,
// smokes or ring, and a fresh dish starts from the first step.
TEST_F(StepCookerTest, AResetEmptiesTheCookerFromAnyStep) {
    struct Case {
        const char* name;
        double simmerFor;
    };
    for (Case c : {Case{"simmering", 0.2}, Case{"done", 2.6}, Case{"burnt", 6}}) {
        SCOPED_TRACE(c.name);
        StepDish& soup = SoupSimmering(c.simmerFor);
        soup.RestoreMake();
        EXPECT_EQ(soup.curState, State::Reset);
        EXPECT_EQ(soup.CurrentStep(), kit::StepCooker::kEmpty);
        for (const auto* part :
             {&soup.pan, &soup.leek, &soup.egg, &soup.smokeMake, &soup.smokeDone, &soup.smokeHu})
            EXPECT_FALSE(Shown(*part)) << (*part)->name();
        EXPECT_FALSE(soup.daoJiShi->IsCounting());
        Run(3);
        EXPECT_EQ(soup.curState, State::Reset) << "no routine of the old dish goes on";
        ASSERT_TRUE(soup.CheckFill());
        EXPECT_EQ(soup.CurrentStep(), 0);
        world.DestroyNow(soup.object());
    }
}

// A source's tap goes to the first cooker that waits for its ingredient.
TEST_F(StepCookerTest, AnIngredientGoesToTheFirstCookerWaitingForIt) {
    StepDish& first = Make(0);
    StepDish& second = Make(0);
    for (StepDish* soup : {&first, &second}) soup->CheckFill();
    Run(1.05);
    std::vector<kit::Cooker*> row{&first, &second};
    EXPECT_TRUE(kit::GiveFirst(row, "egg"));
    EXPECT_TRUE(kit::GiveFirst(row, "egg"));
    EXPECT_TRUE(first.HasTaken("egg") && second.HasTaken("egg"));
    EXPECT_FALSE(kit::GiveFirst(row, "egg")) << "a third egg finds no soup";
    EXPECT_TRUE(kit::GiveFirst(row, "leek"));
    EXPECT_TRUE(first.HasTaken("leek"));
    EXPECT_FALSE(second.HasTaken("leek"));
}

// A station's ingredient source feeds the first cooker waiting for it, the
// tap used up when none waits; the level hears each step's, ingredient's
// and done hook, with the station or the cooker as the plan says.
TEST_F(StepCookerTest, AStationFeedsItsCookersAndTheLevelHearsTheirHooks) {
    grade = 2;
    data.curChooseLevelIndex = kHookLevel.value;
    world.CreateObject("game").Add<gameplay::GameLogic>();
    HookLevel::heard.clear();
    engine::Object& root = world.CreateObject("row", nullptr, false);
    auto& row = root.Add<SoupRow>();
    std::vector<StepDish*> soups;
    for (int i = 0; i < 2; ++i) {
        row.slots.emplace_back(&world.CreateObject("slot", &root));
        soups.push_back(&Make(0, row.slots.back().get()));
    }
    root.SetActive(true);
    world.Step(0);
    ASSERT_EQ(row.Cookers().size(), 2u);
    EXPECT_TRUE(row.StartFirstFree());
    EXPECT_TRUE(row.StartFirstFree());
    EXPECT_FALSE(row.StartFirstFree()) << "both pots are busy";
    Run(0.55);
    ASSERT_EQ(soups[1]->CurrentStep(), 1);

    auto egg = [] { return gamecore::GameDriver::Instance().ExecHandlers("Tap_Src_Test_Egg"); };
    EXPECT_TRUE(egg());
    EXPECT_TRUE(soups[0]->HasTaken("egg"));
    EXPECT_FALSE(soups[1]->HasTaken("egg"));
    EXPECT_TRUE(egg());
    EXPECT_TRUE(soups[1]->HasTaken("egg"));
    EXPECT_TRUE(egg()) << "an egg no soup waits for is used up";
    for (StepDish* soup : soups) soup->TryAdd("leek");
    Run(0.3 + 2.25);
    ASSERT_EQ(soups[0]->curState, State::Done);

    using Heard = std::vector<std::pair<std::string, engine::Component*>>;
    EXPECT_EQ(HookLevel::heard, (Heard{{"OnTestToppings", &row},
                                       {"OnTestToppings", &row},
                                       {"OnTestEgg", soups[0]},
                                       {"OnTestEgg", soups[1]},
                                       {"OnTestSoupDone", soups[0]},
                                       {"OnTestSoupDone", soups[1]}}));
}

// A tap fed to the station's cookers of one kind passes over the others
// and is used up once every one of that kind is busy.
TEST_F(StepCookerTest, AStationFeedsATapToItsCookersOfOneKind) {
    grade = 3;
    data.curChooseLevelIndex = kHookLevel.value;
    world.CreateObject("game").Add<gameplay::GameLogic>();
    engine::Object& root = world.CreateObject("row", nullptr, false);
    auto& row = root.Add<SoupRow>();
    std::vector<StepDish*> pots;
    for (const char* kind : {"StepDish", "CrockDish", "StepDish", "CrockDish"}) {
        row.slots.emplace_back(&world.CreateObject("slot", &root));
        pots.push_back(&Make(0, row.slots.back().get(), kind));
    }
    root.SetActive(true);
    world.Step(0);
    ASSERT_EQ(row.Cookers().size(), 4u);
    auto* firstCrock = static_cast<CrockDish*>(pots[1]);
    auto* secondCrock = static_cast<CrockDish*>(pots[3]);
    EXPECT_EQ(row.CookersOf<CrockDish>(), (std::vector<CrockDish*>{firstCrock, secondCrock}));
    EXPECT_EQ(row.CookersOf<StepDish>().size(), 4u) << "a crock is a pot too";

    kit::FeedFirst<CrockDish>(row, "Tap_Src_Test_Crock", &kit::Cooker::CheckFill);
    auto crock = [] { return gamecore::GameDriver::Instance().ExecHandlers("Tap_Src_Test_Crock"); };
    EXPECT_TRUE(crock());
    EXPECT_TRUE(crock());
    EXPECT_EQ(firstCrock->curState, State::Making);
    EXPECT_EQ(secondCrock->curState, State::Making);
    EXPECT_TRUE(crock()) << "both crocks busy: the tap is used up all the same";
    EXPECT_EQ(pots[0]->curState, State::Reset) << "the pots of the other kind stay empty";
    EXPECT_EQ(pots[2]->curState, State::Reset);
}

// An event hooked for the level is told with its station and left to the
// others that hear it; a station that is gone tells nothing more.
TEST_F(StepCookerTest, AnEventHookedForTheLevelIsToldWithItsStation) {
    data.curChooseLevelIndex = kHookLevel.value;
    world.CreateObject("game").Add<gameplay::GameLogic>();
    HookLevel::heard.clear();
    engine::Object& root = world.CreateObject("row");
    auto& row = root.Add<SoupRow>();
    world.Step(0);
    kit::HookOn(row, "Test_Board_Filled", "OnTestBoardFilled");

    auto filled = [] { return gamecore::GameDriver::Instance().ExecHandlers("Test_Board_Filled"); };
    EXPECT_FALSE(filled()) << "the event is left to the others";
    using Heard = std::vector<std::pair<std::string, engine::Component*>>;
    EXPECT_EQ(HookLevel::heard, (Heard{{"OnTestBoardFilled", &row}}));
    world.DestroyNow(root);
    filled();
    EXPECT_EQ(HookLevel::heard.size(), 1u);
}

TEST_F(StepCookerTest, ALookThePlanLacksIsAnErrorThatNamesTheStep) {
    test::ExpectErrors errors;
    StepDish& soup = Make(2);
    soup.CheckFill();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("no look 7"), std::string::npos) << errors.messages[0];
    EXPECT_NE(errors.messages[0].find("step 'boil'"), std::string::npos) << errors.messages[0];
    EXPECT_EQ(Pose(soup), "raw") << "the looks it has still play";
    Run(1.05);
    EXPECT_EQ(soup.CurrentStep(), 1) << "and the dish goes on";
}

TEST_F(StepCookerTest, BurntFoodLeavesOnlyByADoubleTap) {
    StepDish& soup = SoupSimmering(6);
    ASSERT_EQ(soup.curState, State::Hu);
    soup.tapArea->tapCallBack();
    EXPECT_EQ(soup.curState, State::Hu);
    soup.tapArea->doubleTapCallBack();
    EXPECT_EQ(soup.curState, State::Reset);
}

// The cake: a tap starts it, milk goes in only after the flour, the flip is a
// tap, and a ring carried into the second side burns it there.
TEST_F(StepCookerTest, TheCakeStartsByATapTakesItsIngredientsInOrderAndWaitsForItsFlip) {
    StepDish& cake = Make(1);
    EXPECT_FALSE(cake.TryAdd("flour")) << "an empty cooker takes nothing";
    cake.tapArea->tapCallBack();
    ASSERT_EQ(cake.curState, State::Making);
    EXPECT_FALSE(cake.WaitsFor("milk"));
    EXPECT_FALSE(cake.TryAdd("milk")) << "milk only after the flour";
    EXPECT_TRUE(kit::GiveFirst({&cake}, "flour"));
    EXPECT_TRUE(cake.TryAdd("milk"));
    world.Step(0.01);
    EXPECT_EQ(cake.CurrentStep(), 1);
    cake.tapArea->tapCallBack();
    Run(1.05);
    ASSERT_EQ(cake.CurrentStep(), 2) << "a tap while it bakes does not flip it";
    EXPECT_TRUE(cake.daoJiShi->IsCounting());
    Run(1);
    EXPECT_EQ(cake.CurrentStep(), 2) << "it waits for its flip";
    EXPECT_TRUE(cake.WaitsForTap());
    cake.tapArea->tapCallBack();
    EXPECT_FALSE(cake.WaitsForTap()) << "one tap flips it";
    world.Step(0.01);
    EXPECT_EQ(cake.CurrentStep(), 3);
    EXPECT_EQ(Pose(cake), "cooking");
    EXPECT_TRUE(cake.daoJiShi->IsCounting()) << "the ring runs on through the second side";
    Run(2.1);
    ASSERT_EQ(cake.curState, State::Hu) << "3 s after it began in the flip step, the ring burns the cake";
    EXPECT_EQ(cake.CurrentStep(), 3);

    Run(1.5);
    EXPECT_EQ(cake.curState, State::Hu) << "its bake ended while it was burnt";
    Revive();
    EXPECT_EQ(cake.curState, State::Making);
    EXPECT_EQ(Pose(cake), "cooking");
    world.Step(0.01);
    EXPECT_EQ(cake.curState, State::Done) << "the revived cake goes on from its second side";
}

TEST_F(StepCookerTest, TheInstantPropSkipsOrShortensTheTimedSteps) {
    data.curChooseLevelIndex = kHookLevel.value;
    auto& game = world.CreateObject("game").Add<gameplay::GameLogic>();
    game.isInstantMake = true;
    StepDish& soup = Make(0);
    soup.CheckFill();
    EXPECT_EQ(soup.CurrentStep(), 1) << "the boil is skipped at once";
    EXPECT_EQ(soup.begun, (std::vector<int>{0, 1}));
    soup.TryAdd("leek");
    soup.TryAdd("egg");
    Run(0.45);
    EXPECT_EQ(soup.CurrentStep(), 1) << "the toppings still take their time to land";
    Run(0.1);
    EXPECT_EQ(soup.CurrentStep(), 2);
    Run(0.1);
    EXPECT_EQ(soup.curState, State::Done) << "the simmer lasts its instant time";
}

}  // namespace
