// A batch machine of three places on a made-up dish of the running level:
// a batch fills every empty place, and a machine that starts only when empty
// serves its first waiting dish on a tap instead of starting. The empty bowls
// under the places stand while their places are open.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/place_boards.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/player_data_fixture.h"
#include "support/expect_errors.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Counts its taps instead of acting on them, so a test can tell which dish a tap on the machine
// reached, and the dish stays in its place afterwards.
class Dish : public kit::BatchFood {
    COMPONENT(Dish, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override { return "Request_Send_Test_Batch"; }
    void OnTap() override { ++taps; }
    int taps = 0;
};
DEFINE_COMPONENT(Dish);

class Steamer : public kit::BatchStation {
    COMPONENT(Steamer, kit::BatchStation)

public:
    // Static, so Make can set them before the component exists. Every Steamer shares them: a later
    // Make also changes what an earlier machine's Describe returns.
    static inline gamecore::FoodType dish{};
    static inline bool onlyWhenEmpty = false;
    static inline float places = 3;
    std::vector<engine::Ref<engine::Object>> bowls;  // beside the places

    kit::BatchPlan Describe() const override {
        return {.dish = dish,
                .places = {{}, {places, places, places}},
                .seconds = {{}, {1, 1, 1}},
                .onlyWhenEmpty = onlyWhenEmpty};
    }

protected:
    const std::vector<engine::Ref<engine::Object>>* Boards() const override { return &bowls; }
    // Fills only after makeTime has passed, so tests run 1.05 seconds to get past the one-second
    // batch. The instant variant below is the same routine and waits just as long.
    engine::Routine Making() override {
        co_await engine::Wait(makeTime);
        Fill(false);
    }
    engine::Routine DoMakeInstant() override { return Making(); }
};
DEFINE_COMPONENT(Steamer);

class BatchStationTest : public test::PlayerData {
protected:
    // The level index has to be set before GameLogic is added, because the dish is then taken from
    // the level that GameLogic runs. at(0) throws if that level opens no food.
    BatchStationTest() {
        data.curChooseLevelIndex = 103;
        game = &world.CreateObject("game").Add<gameplay::GameLogic>();
        Steamer::dish = game->gameLevel->openFoodTypes.at(0);
        dish_ = engine::Template::FromJson(
            "dish", engine::Json::parse(R"({"name": "dish", "TapItem": {}, "Dish": {"tapItem": "."}})"),
            "dish.yaml");
    }

    // Always builds three places; the places argument only says how many are open, and bowls may
    // outnumber them. Activating the root comes last, so the station wakes with its places and
    // template already set, and the zero-length step lets it start without using up any batch
    // time.
    Steamer& Make(bool onlyWhenEmpty, float places = 3, int bowls = 0) {
        Steamer::onlyWhenEmpty = onlyWhenEmpty;
        Steamer::places = places;
        engine::Object& root = world.CreateObject("steamer");
        root.SetActive(false);  // the station is made with its places, as a template makes it
        auto& steamer = root.Add<Steamer>();
        for (int i = 0; i < 3; ++i) steamer.itemRoots.emplace_back(&world.CreateObject("place", &root));
        // Children of the root, not of a place, so they neither fill a place nor count in Dishes.
        for (int i = 0; i < bowls; ++i) steamer.bowls.emplace_back(&world.CreateObject("bowl", &root));
        steamer.doneItemPrefab = dish_;
        root.SetActive(true);
        world.Step(0);
        return steamer;
    }
    void Run(double seconds) {
        // The small tolerance keeps rounding in the summed t from adding a step: 1.05 seconds is
        // 105 steps of 0.01.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) world.Step(0.01);
    }
    static size_t Dishes(const Steamer& steamer) {
        size_t count = 0;
        // Counts whatever stands inside a place, not just Dish objects.
        for (const auto& place : steamer.itemRoots) count += place->childCount();
        return count;
    }

    engine::World world;
    gameplay::GameLogic* game = nullptr;
    std::shared_ptr<engine::Template> dish_;
};

TEST_F(BatchStationTest, ABatchFillsEveryEmptyPlace) {
    Steamer& steamer = Make(false);
    ASSERT_TRUE(steamer.isOpen());
    ASSERT_TRUE(steamer.TryStart());
    EXPECT_FALSE(steamer.TryStart()) << "one batch at a time";
    Run(1.05);
    EXPECT_EQ(Dishes(steamer), 3u);
    EXPECT_FALSE(steamer.TryStart()) << "no empty place";
    world.DestroyNow(*steamer.itemRoots[1]->children()[0]);
    EXPECT_TRUE(steamer.TryStart()) << "a place that emptied takes the next batch";
    Run(1.05);
    // Two dishes stayed and one was added; a batch that ignored full places would give five.
    EXPECT_EQ(Dishes(steamer), 3u);
}

TEST_F(BatchStationTest, AMachineThatStartsOnlyWhenEmptyServesItsWaitingDishesFirst) {
    Steamer& steamer = Make(true);
    steamer.OnMachineTap();
    Run(1.05);
    ASSERT_EQ(Dishes(steamer), 3u);
    // With the first place empty, the tap below has to pass over it and reach the dish in the
    // second.
    world.DestroyNow(*steamer.itemRoots[0]->children()[0]);
    EXPECT_FALSE(steamer.TryStart()) << "two dishes still wait";
    steamer.OnMachineTap();
    auto* second = steamer.itemRoots[1]->children()[0]->Get<Dish>();
    EXPECT_EQ(second->taps, 1) << "the tap went to the first waiting dish";
    EXPECT_FALSE(steamer.isInMake);

    game->SetIsCanCooking(false);
    steamer.OnMachineTap();
    EXPECT_EQ(second->taps, 1) << "nothing while cooking is not allowed";
}

TEST_F(BatchStationTest, ALessonMayPointOnlyAtTheFirstBatch) {
    Steamer& steamer = Make(true);
    EXPECT_TRUE(steamer.isCanGuideMake());
    game->SetIsCanCooking(false);
    EXPECT_FALSE(steamer.isCanGuideMake()) << "not while cooking is not allowed";
    game->SetIsCanCooking(true);
    ASSERT_TRUE(steamer.TryStart());
    EXPECT_FALSE(steamer.isCanGuideMake()) << "not while it makes its batch";
    Run(1.05);
    // The machine must be empty here, or onlyWhenEmpty would refuse the second batch.
    for (auto& place : steamer.itemRoots) world.DestroyNow(*place->children()[0]);
    EXPECT_TRUE(steamer.TryStart() && steamer.isHaveMaked);
    // Ends the second batch, so the refusal below comes from the batch already made and not from
    // one under way.
    steamer.Reset();
    EXPECT_FALSE(steamer.isCanGuideMake()) << "empty again, but it has made a batch";
}

TEST_F(BatchStationTest, AnEmptyBowlStandsUnderEveryOpenPlaceAndLeavesItEmpty) {
    Steamer& steamer = Make(false, 2, 4);
    const auto& bowls = steamer.bowls;
    std::vector<bool> shown;
    shown.reserve(bowls.size());
    for (auto& bowl : bowls) shown.push_back(bowl->activeSelf());
    // Two places are open: bowls 0 and 1 show, bowl 2 belongs to the closed third place, and bowl
    // 3 has no place at all.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}))
        << "a closed place and one past the last hide theirs";

    ASSERT_TRUE(steamer.TryStart()) << "a bowl beside its place leaves the place empty";
    Run(1.05);
    EXPECT_EQ(Dishes(steamer), 2u);
    EXPECT_TRUE(bowls[0]->activeSelf()) << "the empty bowl stays under the dish";

    test::ExpectErrors errors;
    engine::Ref<engine::Object> inside(&world.CreateObject("bowl", steamer.itemRoots[2].get()));
    // Boards match places by index. The two null entries raise no error, so the single message is
    // about the third. The count is asserted first because messages[0] needs an entry.
    kit::ShowBoardsUnderOpenPlaces({nullptr, nullptr, inside}, steamer.itemRoots);
    ASSERT_EQ(errors.messages.size(), 1u) << "a bowl inside its place would keep the place full";
    EXPECT_NE(errors.messages[0].find(inside->Path()), std::string::npos);
}

}  // namespace
