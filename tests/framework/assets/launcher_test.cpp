/*
 * Checks how a launcher finds its files, reads the downloaded manifest, keeps a log and hands over
 * to the packaged game. The fixture puts a map of fake assets behind the world, and tests fill it
 * with the environment settings or the game's template before they ask for them. Paths come from
 * GameEnvironment, so the manifest, the assembly file and the log are written and read where the
 * launcher itself would look. The launcher tests add a GameLancher to an object, step a few frames
 * and see whether it has left.
 */
#include "engine/assets/asset_kinds.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/assets/game_environment.h"
#include "framework/assets/game_lancher.h"
#include "framework/support/app_fixture.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <string_view>

namespace framework {
namespace {

namespace fs = std::filesystem;

// The component a packaged game would start with.
class LaunchedGame : public engine::Component {
    COMPONENT(LaunchedGame, engine::Component)
};
// Defines the component so that the template further down can name it as a JSON key.
DEFINE_COMPONENT(LaunchedGame);

// Assets by kind and name, as the bundles would give them.
class FakeAssets : public engine::AssetResolver {
public:
    std::shared_ptr<const engine::Asset> Find(std::string_view kind, std::string_view name,
                                              std::string_view) override {
        // Kind and name are joined with a colon, as in "data:GameEnvironment". The third argument
        // is ignored, and an unknown key gives null.
        auto found = assets.find(std::string(kind) + ":" + std::string(name));
        return found == assets.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<const engine::Asset>> assets;
};

class Launcher : public test::AppFolder {
protected:
    // The world gets a plain pointer to `assets`, which is declared before `world` and so is
    // destroyed after it.
    Launcher() { world.SetAssets(&assets); }
    // A log that does not exist reads as an empty string, so a test must look for text it expects
    // as well as for text that should be absent.
    std::string ReadLog() {
        std::ifstream file(GameEnvironment::StoragePath() + GameLancher::kLogFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void WriteManifest(std::string_view text) {
        fs::create_directories(fs::path(GameEnvironment::AssetConfigPath()).parent_path());
        std::ofstream(GameEnvironment::AssetConfigPath()) << text;
    }
    FakeAssets assets;
    engine::World world;
};

TEST_F(Launcher, TheStorageLayoutFollowsTheEnvironmentAsset) {
    EXPECT_EQ(GameEnvironment::AssetConfigPath(),
              (root / "cache").string() + "/Assets/AssetDatabase.manifest");
    EXPECT_EQ(GameEnvironment::AssemblyPath(),
              (root / "cache").string() + "/Assets/AssemblyFolder/AssemblyFile");
    EXPECT_EQ(GameEnvironment::GameRootPath(), "Game/");

    auto asset = std::make_shared<engine::DataAsset>();
    *asset->root = {{"kind", "data"}, {"assetRootFolder", "Res/"}};
    assets.assets["data:GameEnvironment"] = asset;
    // The paths were already asked for above with the defaults, so this shows that a newly given
    // asset is picked up and not hidden by an earlier answer.
    EXPECT_EQ(GameEnvironment::AssetConfigPath(), (root / "cache").string() + "/Res/AssetDatabase.manifest");

    *asset->root = {{"assetRootFolders", "Res/"}};
    asset->file = "assets/env.yaml";
    test::ExpectErrors errors;
    // An unknown key is reported with the asset's file and the key itself, and the folder falls
    // back to its default.
    EXPECT_EQ(GameEnvironment::Instance().assetRootFolder, "Assets/");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("assets/env.yaml"), std::string::npos);
    EXPECT_NE(errors.messages[0].find("assetRootFolders"), std::string::npos);
}

TEST_F(Launcher, TheCheckerReadsTheDownloadedManifest) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        int version;
        uint64_t crc;
    };
    // Lines end and the text stops as the bundle tables read it, so the version logged is theirs.
    const Case cases[] = {{"ManifestVersion=100003\n1a2B\n", 100003, 0x1a2b},
                          {"100007\n", 100007, 0},  // no "=": the whole line is the version
                          {"ManifestVersion=x\nffff\n", 0, 0},
                          {"ManifestVersion=100004\nBundles=3 Platform=Linux\n", 100004, 0},
                          {"ManifestVersion=+100004\n", 0, 0},
                          {"ManifestVersion=100005\r\n1a2B\r\n", 100005, 0x1a2b},
                          {"ManifestVersion=100005\r1a2B", 100005, 0x1a2b},
                          {"\0Manifest\0Version=100004\n1a2B\n"sv, 0, 0}};
    // One checker serves all cases, so Init() must clear what the case before left: the second
    // expects a CRC of 0 right after 0x1a2b.
    auto& checker = world.CreateObject("check").Add<AssetChecker>();
    // The CRC counts only below a valid version: "ManifestVersion=x" gives 0 and 0 although the
    // next line, "ffff", is hexadecimal. The last case needs the sv suffix, as a plain literal
    // would end at its first zero byte.
    for (const Case& c : cases) {
        WriteManifest(c.text);
        checker.Init();
        EXPECT_EQ(checker.version(), c.version) << c.text;
        EXPECT_EQ(checker.crc(), c.crc) << c.text;
        EXPECT_TRUE(checker.complete());
    }
    fs::remove(GameEnvironment::AssetConfigPath());
    checker.Init();
    EXPECT_EQ(checker.version(), 0);
}

TEST_F(Launcher, TheLogKeepsUpToFiveMebibytes) {
    auto path = root / "log.txt";
    for (uintmax_t size : {GLLogger::kMaxKeptBytes, GLLogger::kMaxKeptBytes + 1}) {
        // The comma expression creates an empty file and closes it before resize_file stretches it
        // to the wanted size.
        fs::resize_file((std::ofstream(path).close(), path), size);
        GLLogger(path, [] { return 0.0; }).SaveLogToFile("x");
        // At exactly the limit the text is kept and the new entry adds 2 bytes; one byte more and
        // the log starts over, leaving just those 2.
        EXPECT_EQ(fs::file_size(path), size == GLLogger::kMaxKeptBytes ? size + 2 : 2) << size;
    }
}

TEST_F(Launcher, LogLinesCarryTheLocalTimeAndStopAtShutdown) {
    const char* oldZone = std::getenv("TZ");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    std::string saved = oldZone ? oldZone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    auto path = root / "log.txt";
    GLLogger logger(path, [] { return 1714560000.5; });
    logger.WriteLog("asset check done");
    logger.Shutdown();
    logger.WriteLog("after");
    // The zone belongs to the whole process, so it is put back for later tests. A variable that
    // was not set is removed again, not left empty.
    oldZone ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
    std::ifstream file(path, std::ios::binary);
    // The half second of the clock is dropped, and "after" is missing because it was written after
    // Shutdown().
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              "2024-05-01 10:40:00 asset check done\n\n");
}

TEST_F(Launcher, StartsThePackagedGameAndLeaves) {
    assets.assets["template:Prefabs/AppScript"] =
        engine::Template::FromJson("AppScript", {{"name", "app"}, {"LaunchedGame", engine::Json::object()}});
    fs::create_directories(fs::path(GameEnvironment::AssemblyPath()).parent_path());
    // The file holds plain text, not a library, and the packaged game is still expected to start.
    std::ofstream(GameEnvironment::AssemblyPath()) << "downloaded code";
    auto& app = world.CreateObject("app");
    app.Add<GameLancher>();
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    // The game's component ends up on the object that carried the launcher, and the launcher is
    // removed from it.
    EXPECT_NE(app.Get<LaunchedGame>(), nullptr);
    EXPECT_EQ(app.Get<GameLancher>(), nullptr);
}

TEST_F(Launcher, WithoutThePackagedGameItStaysAndLogsToItsFile) {
    // The clock is fixed before the launcher is added, so that its log lines do not depend on the
    // real time.
    world.clock().wallClock = [] { return 1714560000.0; };
    auto& app = world.CreateObject("app");
    test::ExpectErrors errors;
    app.Add<GameLancher>();
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    EXPECT_NE(app.Get<GameLancher>(), nullptr);
    EXPECT_EQ(errors.messages, std::vector<std::string>{" load application object error "});
    EXPECT_NE(ReadLog().find(" load application object error \n\n"), std::string::npos);

    // Errors reach the file only while the launcher exists; its removal must end that, so the next
    // one may not appear there.
    world.DestroyNow(*app.Get<GameLancher>());
    engine::log::Error("after the launcher");
    EXPECT_EQ(ReadLog().find("after the launcher"), std::string::npos);
}

}  // namespace
}  // namespace framework
