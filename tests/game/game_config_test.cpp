/*
 * Checks that the framework's shared configuration is the game's own GameConfig, with its own
 * names and log path, while the bundle folder keeps the framework's value.
 */
#include "game/game_config.h"

#include "framework/core/zuv_application.h"

#include <gtest/gtest.h>

namespace {

TEST(GameConfig, TheLinkedGameBindsItsOwnConfiguration) {
    auto* config = dynamic_cast<game::GameConfig*>(&framework::ZuvFrameConfig::Instance());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->AppName(), "NorvuHall");
    EXPECT_EQ(config->BuildName(), "");
    EXPECT_EQ(config->LogFilePath(), framework::ZuvApplication::StoragePath() + "net/");
    EXPECT_EQ(config->AssetBundlesFolder(), "AssetBundles") << "the rest stays the framework's";
}

}  // namespace
