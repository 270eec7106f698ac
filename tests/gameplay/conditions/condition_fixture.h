#pragma once
// The real condition row from the packed bundles, on a world with a canvas,
// pointer input, the action ticker, a fresh preference store, the game's
// texts and a pop-up layer for the revive offer, for a level whose fields
// each test sets on the running level. Touches go through the pointer system as the player's would.

#include "support/temporary_folder.h"
#include "support/ui_fixture.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/level_factory.h"
#include "gameplay/conditions/level_condition_mgr.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/conditions/revive_layer.h"
#include "gameplay/running/game_logic.h"

#include "actions/action_ticker.h"
#include "engine/assets/asset_library.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/template.h"
#include "framework/config/app_context.h"
#include "playerdata/data/user_data_mgr.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

class ConditionFixture : public UiFixture {
protected:
    ConditionFixture() {
        world.CreateObject("actions").Add<actions::ZuvActionBehaviour>();
        Listen(gamecore::GameEvent::Game_End,
               [this](const gamecore::EventPayload& p) { ends.push_back(std::any_cast<bool>(p)); });
    }
    ~ConditionFixture() override {
        world.DestroyNow(game.object());
        gamecore::GameDriver::Instance().Clear();
        gamecore::LevelFactory::Reset();
        playerdata::UserDataMgr::Instance().ResetTempState();
        framework::SetPreferences(nullptr);
    }

    // Builds the row for `level` and lets the widgets start.
    gameplay::LevelConditionMgr& Open() {
        row = &world.Instantiate(*library.Load<engine::Template>("gameplay/conditions/level_condition_row"),
                                 canvasObject);
        auto* mgr = row->Get<gameplay::LevelConditionMgr>();
        mgr->LoadConditions();
        Frames(3);
        return *mgr;
    }

    // The level's goal and its thresholds for one, two and three stars.
    void SetGoal(gamecore::LevelConditionType type, int star1, int star2, int star3) {
        level.countConditionType = type;
        level.star1Count = star1;
        level.star2Count = star2;
        level.star3Count = star3;
    }

    template <class T>
    T* Widget() const {
        return row ? row->GetInChildren<T>(true) : nullptr;
    }

    void Listen(std::string_view id, std::function<void(const gamecore::EventPayload&)> heard,
                bool answer = false) {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(id);
        record->handler = [heard = std::move(heard), answer](const gamecore::EventPayload& p) {
            heard(p);
            return answer;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
    }
    bool Fire(std::string_view id, const gamecore::EventPayload& payload = {}) {
        return gamecore::GameDriver::Instance().ExecHandlers(id, payload);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(int(std::lround(seconds * 60))); }
    bool paused() const { return world.clock().timeScale == 0; }

    gameplay::RevivePanel* Offer() { return pops.Offer(); }
    bool OfferOpen() const { return pops.OfferOpen(); }
    // A press and release on a button, as a finger would.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        Tap(button->object());
    }

    // The running level, on a level of its own whose fields the test sets.
    gameplay::GameLogic& StartLevel() {
        world.SetAssets(&library);
        framework::SetPreferences(store.get());
        playerdata::UserDataMgr::Instance().ResetTempState();
        gamecore::LevelFactory::UseLibrary(&library);
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = 101;
        auto& logic = world.CreateObject("game").Add<gameplay::GameLogic>();
        logic.gameLevel = std::make_unique<gamecore::GameLevel>();
        logic.gameLevel->levelIndex = gamecore::LevelNumber{101};
        logic.gameLevel->SetProgress(&playerdata::UserDataMgr::Instance());
        return logic;
    }

    engine::AssetLibrary library;
    TemporaryFolder folder{"conditions"};
    std::unique_ptr<engine::PrefStore> store = std::make_unique<engine::PrefStore>(folder.path());
    gameplay::GameLogic& game = StartLevel();
    ReviveLayer pops{world, library};
    gamecore::GameLevel& level = *game.gameLevel;
    engine::Object* row = nullptr;
    std::vector<bool> ends;  // each Game_End: passed or lost
};

}  // namespace test
