#pragma once
// The main map as a player meets it: the economy's screens fixture with the
// map panel made from its real template on a canvas below the pop-ups, the
// first store's kitchen from the packed bundles, and ways to pass levels
// and give another store a kitchen.

#include "../economy/economy_fixture.h"
#include "support/expect_errors.h"

#include "meta/map/main_panel.h"
#include "meta/map/map_layout.h"
#include "meta/map/map_store_btn.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/level_table.h"
#include "gamecore/level/stores.h"

#include "playerdata/data/store_keys.h"
#include "shell/app/server_config.h"

#include "engine/render/camera.h"

namespace test {

class MapScreens : public EconomyScreens {
protected:
    void SetUp() override {
        EconomyScreens::SetUp();
        gamecore::LevelFactory::UseLibrary(&library);
        data.SetStoreUnlocked(gamecore::StoreNumber(101));
        // Passing the first store's levels would offer the endless level's hint, a pop-up of another screen.
        playerdata::UserDefaults::SetBool("Endless_Level_Hint", true);
        // The tips' overlay, as the application puts it on its top canvas.
        world.CreateObject("camera").Add<engine::Camera>();
        engine::Object* top = framework::ui::UIOverlay::Instance().TopCanvas()
                                  ? &framework::ui::UIOverlay::Instance().TopCanvas()->object()
                                  : nullptr;
        engine::Object& tips = world.Instantiate(*Template("prefab/util", "simple_tips"), top);
        framework::ui::UIOverlay::Instance().SetSimpleTips(tips.Get<engine::Tooltip>());
    }
    void TearDown() override {
        meta::map::MapHooks::showGuide = nullptr;
        meta::map::MainPanel::entryType = shell::MainEntryType::Normal_Back;
        gamecore::LevelFactory::Reset();
        shell::ServerConfig = {};
        EconomyScreens::TearDown();
    }

    // The map panel, its entry sequence started as after a level unless told otherwise.
    meta::map::MainPanel& Map(shell::MainEntryType entry = shell::MainEntryType::Normal_Back) {
        meta::map::MainPanel::entryType = entry;
        engine::Object& canvas = world.CreateObject("map canvas", nullptr, true);
        canvas.Add<engine::Canvas>().sortingOrder = 10;
        canvas.rect()->SetSizeDelta({1334, 750});
        engine::Object& made = world.Instantiate(*Template("prefab/main/main", "main_panel"), &canvas);
        Settle(0.5);  // the tips' overlay loads meanwhile
        return *made.Get<meta::map::MainPanel>();
    }
    template <class T = meta::map::MapStoreBtn>
    T& Stall(meta::map::MainPanel& map, std::string_view key) {
        engine::Object* stall = map.object().Find(std::string("map/content/") + std::string(key));
        EXPECT_TRUE(stall && stall->Get<T>()) << key;
        return *stall->Get<T>();
    }
    // Moves the street so that the store is in view, as the map does for the store in progress.
    void ScrollTo(meta::map::MainPanel& map, int store) {
        if (engine::Object* content = map.object().Find("map/content"))
            content->transform().SetLocalPosition(
                meta::map::MapInitPosAdapter::GetLocationShopPos(gamecore::StoreNumber(store)));
        Frames(2);
    }

    // A store gets a kitchen: a level table of its own.
    static void GiveKitchen(std::string_view key) {
        auto table = std::make_shared<gamecore::LevelTable>();
        table->store = gamecore::StoreByKey(key);
        gamecore::LevelFactory::UseTable(table);
    }
    void Pass(int first, int last, int stars = 3) {
        for (int level = first; level <= last; ++level)
            data.ForceSetLevelState(gamecore::LevelNumber(level), gamecore::LevelState(stars));
    }
    // Every level up to `last` passed at three stars, and the first four
    // stores opened, or all of them.
    void PlayUpTo(int last, bool allOpened) {
        Pass(101, last);
        for (const playerdata::StoreKeys& keys : playerdata::AllStoreKeys())
            if (allOpened || keys.number <= 401) data.SetStoreUnlocked(gamecore::StoreNumber(keys.number));
    }
    // Counts the event on the bus; the fixture's tear-down clears the bus.
    static void Listen(std::string_view id, int& heard) {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(id);
        record->handler = [&heard](const gamecore::EventPayload&) {
            ++heard;
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
    }
    void CloseMap(meta::map::MainPanel& map) {
        world.Destroy(*map.object().parent());
        Frames(2);
    }
    std::string TopPopName() {
        framework::ui::PopLayout* pop = StandingPop(Pops());
        return pop ? pop->resName : std::string();
    }
};

}  // namespace test
