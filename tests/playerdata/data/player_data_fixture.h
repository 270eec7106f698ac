#pragma once
// A fresh preference store for each test, handed to the game as its own, and
// the first store's real level table for restores that pass levels.

#include "engine/prefs/pref_store.h"
#include "framework/config/app_context.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/level/level_factory.h"
#include "playerdata/data/user_data_mgr.h"
#include "support/temporary_folder.h"

#include "yaml_tree.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

class PlayerData : public testing::Test {
protected:
    PlayerData() : store(std::make_unique<engine::PrefStore>(folder.path())) {
        framework::SetPreferences(store.get());
        static auto table = gamecore::LevelTable::FromJson(
            packer::ReadYaml(std::string(LL_SOURCE_DIR) + "/assets/stores/JianBing/levels.yaml", "levels"),
            "assets/stores/JianBing/levels.yaml");
        gamecore::LevelFactory::UseTable(table);
        data.ResetTempState();
    }
    ~PlayerData() override {
        framework::SetPreferences(nullptr);
        gamecore::LevelFactory::Reset();
        gamecore::GameDriver::Instance().Clear();
    }

    TemporaryFolder folder{"playerdata"};
    std::unique_ptr<engine::PrefStore> store;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
};

}  // namespace test
