#pragma once
// A stall's real kitchen template, built from the packed bundles on a world
// with a canvas, pointer input and the action ticker, for a level of the
// stall's own table, run by a real running level on fresh player data.
// Touches go through the pointer system as the player's would, and a test
// may hear what the bus carries. A fixture opens the pancake stall unless it
// names another in `store`.

#include "support/ui_fixture.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_factory.h"
#include "gameplay/kit/grades.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"
#include "support/temporary_folder.h"

#include "actions/action_ticker.h"
#include "engine/assets/asset_library.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/template.h"
#include "framework/config/app_context.h"
#include "platform/launch_scene.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace test {

class KitchenFixture : public UiFixture {
protected:
    KitchenFixture() : prefs(std::make_unique<engine::PrefStore>(prefsFolder.path())) {
        framework::SetPreferences(prefs.get());
        playerdata::UserDataMgr::Instance().ResetTempState();
        world.SetAssets(&library);
        world.CreateObject("actions").Add<actions::ZuvActionBehaviour>();
        gamecore::LevelFactory::UseLibrary(&library);
        kit::InstallGradeReader([this](gamecore::UpgradeItem item) {
            auto it = grades.find(item.value);
            return it == grades.end() ? everyGrade : it->second;
        });
    }
    ~KitchenFixture() override {
        for (auto& record : heard_) gamecore::GameDriver::Instance().RemoveHandler(record);
        // The level may have left already (back home); end only the one still running.
        if (auto* running = gameplay::GameLogic::current()) world.DestroyNow(running->object());
        kit::InstallGradeReader({});
        gamecore::GameDriver::Instance().Clear();
        gamecore::LevelFactory::Reset();
        playerdata::UserDataMgr::Instance().ResetTempState();
        framework::SetPreferences(nullptr);
    }

    // Starts the level and builds its kitchen; set `grades` and the chosen props before.
    engine::Object& Open(int levelNumber) {
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = levelNumber;
        // A test that opens several levels ends the one before, as leaving its stage would.
        if (game) world.DestroyNow(game->object());
        game = &world.CreateObject("game").Add<gameplay::GameLogic>();
        level = game->gameLevel.get();
        kitchen = &world.Instantiate(*library.Load<engine::Template>("stores/" + store + "/kitchen/kitchen"),
                                     canvasObject);
        Frame();
        return *kitchen;
    }

    engine::Object& Find(std::string_view path) const {
        engine::Object* found = kitchen->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // An ordered dish in a bubble of its own, as the order bubble places it.
    engine::Object& Order(std::string_view templateName, glm::vec2 at = {0, 250}) {
        engine::Object& bubble = Box("bubble", at, {200, 120}, nullptr, false);
        engine::Object& row = world.CreateObject("dishes", &bubble, true);
        engine::Object& dish = world.Instantiate(
            *library.Load<engine::Template>("stores/" + store + "/kitchen/" + std::string(templateName)),
            &row);
        Frame();
        return dish;
    }

    // What an ordered dish of template `templ` costs when the order item is `item` ("81*1100"),
    // at the grades set now.
    int OrderPrice(std::string_view templ, std::string_view item) {
        auto& need = *Order(templ).Get<kit::NeedBase>();
        need.InitUI(level->ParseFoodConfig(item).config.get());
        return need.GetFoodPrice();
    }
    struct PriceCase {
        std::map<int, int> grades;
        const char* templ;
        const char* item;
        int price;
    };
    // Each ordered dish at its grades costs what the case says.
    void ExpectPrices(std::initializer_list<PriceCase> cases) {
        for (const PriceCase& c : cases) {
            SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.grades.size()));
            grades = c.grades;
            EXPECT_EQ(OrderPrice(c.templ, c.item), c.price);
        }
    }

    // Two presses inside the double-tap window.
    void DoubleTap(const engine::Object& o) {
        Tap(o);
        Frame(0.05);
        Tap(o);
    }

    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }

    void Send(std::string_view event, const gamecore::EventPayload& payload = {}) {
        gamecore::GameDriver::Instance().ExecHandlers(event, payload);
    }

    // The objects an event carried, from now on.
    std::vector<engine::Object*>& Hear(std::string_view event) {
        auto& got = heardObjects_[std::string(event)];
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(event);
        record->handler = [&got](const gamecore::EventPayload& payload) {
            if (auto* object = std::any_cast<engine::Object*>(&payload)) got.push_back(*object);
            return false;
        };
        record->priority = 100;
        gamecore::GameDriver::Instance().AddHandler(record);
        heard_.push_back(record);
        return got;
    }

    std::string store = "JianBing";
    TemporaryFolder prefsFolder{"kitchen"};
    std::unique_ptr<engine::PrefStore> prefs;
    platform::AnimationKinds animationKinds;  // the customers' rigs and clips, as the game loads them
    engine::AssetLibrary library;
    std::map<int, int> grades;
    int everyGrade = 1;  // the grade of every item that `grades` leaves out
    gameplay::GameLogic* game = nullptr;
    gamecore::GameLevel* level = nullptr;
    engine::Object* kitchen = nullptr;

private:
    std::vector<gamecore::HandlerRecord> heard_;
    std::map<std::string, std::vector<engine::Object*>> heardObjects_;
};

}  // namespace test
