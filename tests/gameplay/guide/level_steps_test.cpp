// Tutorial rows as the later stores write them: a step about the object its
// hook brought, a step that holds the customers' patience until another step
// ends, and a step that waits for a condition of the running game.

#include "gamecore/bus/game_event.h"
#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_fixture.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Json;
using engine::Object;
using gamecore::GuideData;

class HookedGriddle : public engine::Component {
    COMPONENT(HookedGriddle, engine::Component)
public:
    engine::Ref<Object> tapArea;
    FIELDS(tapArea)
};
DEFINE_COMPONENT(HookedGriddle);

// Level 102 of the real table with two more steps: the first points at the
// hook's pancake when nothing serves by itself, and holds patience until the
// second, raised by the bun steamer, ends.
Json TableWithSteps(Json first, Json second) {
    Json table = test::ReadSource(test::kJianBingLevels);
    Json& guides = table["levels"][1]["guides"];
    guides.push_back(std::move(first));
    guides.push_back(std::move(second));
    return table;
}

const Json kHeld = {{"id", 102003},
                    {"on", "OnJianBingDone"},
                    {"target", {{"from", "hook"}}},
                    {"pausePatience", 102004},
                    {"when", {"noAutoServe"}}};
const Json kRelease = {{"id", 102004}, {"on", "OnBaoZiDone"}, {"target", "tapArea"}, {"pausePatience", true}};

class LevelSteps : public testing::Test {
protected:
    LevelSteps() {
        gamecore::GameDriver::Instance().Clear();
        auto& host = world.CreateObject("host").Add<gamecore::GameEventBehaviour>();
        host.AddHandler(gamecore::GameEvent::Notify_Guide_In_Game, [this](const gamecore::EventPayload& p) {
            shown.push_back(std::any_cast<std::shared_ptr<GuideData>>(p));
            return true;
        });
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = 102;
        game = &world.CreateObject("game").Add<gameplay::GameLogic>();
        table = gamecore::LevelTable::FromJson(TableWithSteps(kHeld, kRelease), test::kJianBingLevels);
        // The running level owns it, as in the game, so hooks reach it through GameLogic too.
        auto owned = std::make_unique<gamecore::StoreLevel>(table, *table->Find(gamecore::LevelNumber{102}));
        level = owned.get();
        game->gameLevel = std::move(owned);
        level->SetProgress(&data);
        griddle = &world.CreateObject("griddle").Add<HookedGriddle>();
        griddle->tapArea = world.CreateObject("tap", &griddle->object());
    }
    ~LevelSteps() override {
        world.DestroyNow(game->object());
        playerdata::UserDataMgr::Instance().ResetTempState();
        gamecore::GameDriver::Instance().Clear();
    }

    test::WithJianBing jianBing;
    test::MemoryProgress data;
    engine::World world;
    gameplay::GameLogic* game = nullptr;
    std::shared_ptr<const gamecore::LevelTable> table;
    gamecore::StoreLevel* level = nullptr;
    HookedGriddle* griddle = nullptr;
    std::vector<std::shared_ptr<GuideData>> shown;
};

TEST_F(LevelSteps, AStepPointsAtTheHooksObjectAndHoldsPatienceUntilTheNamedStepEnds) {
    Object& pancake = world.CreateObject("pancake");
    game->isAutoSend = true;
    level->OnStationHook("OnJianBingDone", griddle, &pancake);
    EXPECT_TRUE(shown.empty()) << "nothing to teach while the prop serves";

    game->isAutoSend = false;
    game->StationHook("OnJianBingDone", *griddle, &pancake);  // as a station raises it
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->target.get(), &pancake);
    EXPECT_TRUE(game->isCustomerTimerPaused);
    shown[0]->callBack();
    EXPECT_TRUE(game->isCustomerTimerPaused) << "held until the second step ends";

    level->OnStationHook("OnBaoZiDone", griddle);
    ASSERT_EQ(shown.size(), 2u);
    shown[1]->callBack();
    EXPECT_FALSE(game->isCustomerTimerPaused);
}

TEST_F(LevelSteps, AHookWithoutItsObjectShowsNothing) {
    level->OnStationHook("OnJianBingDone", griddle);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(game->isCustomerTimerPaused);
}

TEST(LevelStepFaults, NameTheKeyOfABadStep) {
    struct Case {
        const char* what;
        Json step;
        const char* key;
    };
    auto with = [](const char* key, Json value) {
        Json step = kHeld;
        step[key] = std::move(value);
        return step;
    };
    for (const Case& c : {
             Case{"an unknown condition", with("when", {"flying"}), "when[0]"},
             Case{"patience held for a step the level lacks", with("pausePatience", 999), "guides"},
             Case{"a target from anything but the hook", with("target", {{"from", "station"}}),
                  "target.from"},
         }) {
        SCOPED_TRACE(c.what);
        try {
            gamecore::LevelTable::FromJson(TableWithSteps(c.step, kRelease), test::kJianBingLevels);
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
    }
}

}  // namespace
