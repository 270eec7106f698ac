#include "framework/config/zuv_frame_config.h"
#include "framework/config/zuv_game_config.h"
#include "framework/support/app_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace framework {
namespace {

// Stands in for the game's configuration: it binds one tag above the framework's.
class TestGameConfig : public ZuvFrameConfig {
public:
    std::string AppName() const override { return "NorvuHall"; }
    std::string LogFilePath() const override { return AppStoragePath() + "net/"; }
};

}  // namespace

std::unique_ptr<ZuvFrameConfig> ZuvFrameConfig::bindConfig(Priority3) {
    return std::make_unique<TestGameConfig>();
}

namespace {

TEST(FrameConfig, TheHighestBindingThatExistsWins) {
    EXPECT_EQ(ZuvFrameConfig::bindConfig(ZuvFrameConfig::Priority2{})->AppName(), "ZuvFrame_App");
    EXPECT_EQ(ZuvFrameConfig::bindConfig(ZuvFrameConfig::Priority5{})->AppName(), "NorvuHall");
    EXPECT_NE(dynamic_cast<TestGameConfig*>(&ZuvFrameConfig::Instance()), nullptr);
    EXPECT_EQ(&ZuvFrameConfig::Instance(), &ZuvFrameConfig::Instance());
}

TEST(FrameConfig, FrameworkDefaults) {
    auto config = ZuvFrameConfig::bindConfig(ZuvFrameConfig::PriorityBase{});
    EXPECT_EQ(config->BaseVersionSpliter(), 100000);
    EXPECT_EQ(config->ScreenDesignHeight(), 750);
    EXPECT_EQ(config->AssetBundlesFolder(), "AssetBundles");
    EXPECT_EQ(config->ShaderLOD_High(), 800);
    EXPECT_EQ(config->ShaderLOD_Middle(), 500);
    EXPECT_EQ(config->ShaderLOD_Low(), 200);
    EXPECT_FALSE(config->PopAlphaBgAct());
    EXPECT_FALSE(config->IsNewAlphaBGMethod());
    EXPECT_EQ(config->AlphaBgColor(), engine::Color::Black());
    EXPECT_EQ(config->EditorAssetBundleFileRelativePath().find('\\'), std::string::npos);
}

using FrameConfigPaths = test::AppFolder;

TEST_F(FrameConfigPaths, TheStoragePathIsWorkedOutOnceAndKept) {
    TestGameConfig config;
    const std::string& first = config.AppStoragePath();
    EXPECT_EQ(first, (root / "cache").generic_string() + "/");
    SetAppFolders({root / "elsewhere", root / "elsewhere"});
    EXPECT_EQ(&config.AppStoragePath(), &first);
    EXPECT_EQ(config.AppStoragePath(), (root / "cache").generic_string() + "/");
    EXPECT_EQ(config.LogFilePath(), first + "net/");
}

TEST_F(FrameConfigPaths, ARememberedPathKeepsTheFirstDefault) {
    EXPECT_EQ(ZuvFrameConfig::GetPath("/first", "Path_Key"), "/first");
    OpenStore();
    EXPECT_EQ(ZuvFrameConfig::GetPath("/second", "Path_Key"), "/first");
    EXPECT_EQ(store->GetString("Path_Key"), "/first");
}

TEST_F(FrameConfigPaths, WithoutAStoreTheDefaultServes) {
    SetPreferences(nullptr);
    EXPECT_EQ(ZuvFrameConfig::GetPath("/first", "Path_Key"), "/first");
}

using GameConfigSettings = test::AppFolder;

TEST_F(GameConfigSettings, IdentifiersComeFromTheSettingsFileAndAreEmptyWithoutIt) {
    auto empty = ZuvGameConfig::bindGameConfig(ZuvGameConfig::Priority5{});
    EXPECT_EQ(empty->lumoAppKey(), "");
    EXPECT_EQ(empty->brolKey(), "");
    EXPECT_EQ(empty->releaseSvr(), "");
    EXPECT_EQ(empty->uploadLogUrl(), "");
    EXPECT_EQ(empty->releaseSvrPort(), 443);
    EXPECT_EQ(empty->ticketName(), "brol_login_vusk");

    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data" / std::string(ZuvGameConfig::kSettingsFile))
        << "[platform]\nlumoAppKey = k3y\nreleaseSvr = login.example\nreleaseSvrPort = 8443\n"
           "uploadLogHost = logs.example\n";
    auto given = ZuvGameConfig::bindGameConfig(ZuvGameConfig::Priority5{});
    EXPECT_EQ(given->lumoAppKey(), "k3y");
    EXPECT_EQ(given->releaseSvr(), "login.example");
    EXPECT_EQ(given->releaseSvrPort(), 8443);
    EXPECT_EQ(given->testSvrPort(), 443);
    EXPECT_EQ(given->uploadLogUrl(), "http://logs.example:10001/upload_file.php");
}

}  // namespace
}  // namespace framework
