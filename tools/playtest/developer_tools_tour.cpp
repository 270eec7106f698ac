// The developer tools during a level, as a developer uses them: a double tap
// in the top-left corner opens the menu; each check, the scene tree and the
// test panel are switched on by touch, photographed and put away; what each
// control of the test panel does is read back from the player's data.

#include "gallery_tours.h"

#include "recipe.h"
#include "scene_print.h"
#include "screens.h"

#include "devtools/debug/debug_canvas.h"
#include "devtools/debug/profiler_tree.h"
#include "devtools/test_panel/super_test_panel.h"
#include "gamecore/level/stores.h"
#include "gameplay/panel/game_common_ui.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "shell/login/social_login_mgr.h"
#include "shell/stages/pause_panel.h"

#include "framework/ui/pop_layout.h"

#include "engine/scene/log.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace playtest {
namespace {

constexpr glm::vec2 kCorner{20, 20};

devtools::DebugCanvas& Overlay(Album& album) {
    auto* overlay = Shown<devtools::DebugCanvas>(album.world());
    if (!overlay) throw Lost("the game has no developer overlay");
    return *overlay;
}

// The item's toggle shows on while the tree exists, even hidden, so the
// first press may only hide it again.
void ShowSceneTree(Album& album) {
    auto shown = [] {
        auto* tree = devtools::ProfilerTreeItem::Tree();
        return tree && tree->object().activeInHierarchy();
    };
    for (int press = 0; press < 2 && !shown(); ++press) {
        album.PressNamed("Scene tree");
        album.Wait(0.5);
    }
    if (!shown()) throw Lost("the scene tree did not open");
}

void HideSceneTree(Album& album) {
    album.PressNamed("Scene tree");
    album.Wait(0.3);
    auto* tree = devtools::ProfilerTreeItem::Tree();
    if (tree && tree->object().activeInHierarchy()) throw Lost("the scene tree did not close");
}

void DoubleTapCorner(Album& album) {
    album.session().Tap(kCorner);
    album.session().Frames(Finger::kDoubleTapGapFrames);
    album.session().Tap(kCorner);
    album.Wait(0.5);
}

devtools::SuperTestPanel& TestPanel(Album& album) {
    auto* panel = Shown<devtools::SuperTestPanel>(album.world());
    if (!panel) throw Lost("the test panel is not on screen");
    return *panel;
}

void ExpectStatus(Album& album, std::string_view expected, std::string_view after) {
    auto& panel = TestPanel(album);
    std::string shown = panel.status ? panel.status->text : std::string();
    if (shown != expected)
        throw Lost(fmt::format("after {} the test panel says \"{}\", not \"{}\"", after, shown, expected));
}

// "Max" has nothing to do on this platform: it says so in the log and leaves the player's data alone.
void CheckMaxDoesNothing(Album& album) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    bool said = false;
    engine::log::SinkScope listen([&said](engine::log::Level level, std::string_view text) {
        said = said || (level == engine::log::Level::Info && text == "Max is not supported on this platform");
    });
    // What the other controls write: the counts, the first stall's levels and the save's version.
    auto counts = [&data] {
        std::vector<int> read{data.GetUserCoin(), data.GetUserDiamond(),
                              playerdata::UserDefaults::GetInt(playerdata::UserDefaults::User_Energy_Count),
                              data.GetGameDataVersion()};
        const auto& first = gamecore::AllStores().front();
        for (int level = first.first.value; level <= first.last.value; ++level)
            read.push_back(data.GetLevelState(gamecore::LevelNumber(level)));
        return read;
    };
    auto before = counts();
    album.PressNamed("actions/max");
    album.Wait(0.3);
    if (!said) throw Lost("the test panel's Max did not say that it has no use here");
    if (counts() != before) throw Lost("the test panel's Max changed the player's data");
}

// Logged in, "Fetch save" first sends the device's progress to an empty cloud, and later brings it
// back over a device that has lost some; "Upload save" then succeeds and says so.
void CheckFetchAndUpload(Album& album) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    using gamecore::LevelNumber;
    // The login that the settings offer; the level goes on under it.
    if (auto* logins = shell::SocialLoginMgr::instance()) logins->Login(shell::SocialLoginMgr::kLumo);
    RunUntil(album.session(), [&] { return data.GetIsLogined(); }, 10);
    if (!data.GetIsLogined()) throw Lost("the player could not log in");

    const int coins = data.GetUserCoin();
    album.PressNamed("actions/fetch");  // nothing in the cloud yet: the device's progress goes up
    album.Wait(1);
    album.TypeInto("coins/count", "1");
    album.PressNamed("coins/set");
    album.TypeInto("stars/level", "119");
    album.TypeInto("stars/stars", "-1");
    album.PressNamed("stars/set");
    album.Wait(0.3);
    if (data.GetUserCoin() != 1 || data.GetLevelState(LevelNumber(119)) != -1)
        throw Lost("the test panel did not take the device's progress back");
    album.PressNamed("actions/fetch");  // the cloud is ahead now: it is restored
    album.Wait(1);
    if (data.GetUserCoin() != coins || data.GetLevelState(LevelNumber(119)) != 3)
        throw Lost(fmt::format("the test panel's fetch gave {} coins and level 119 at {}, not {} and 3",
                               data.GetUserCoin(), data.GetLevelState(LevelNumber(119)), coins));
    album.Shot("devtools_test_panel_fetched");

    album.PressNamed("actions/upload");
    album.Wait(1);
    ExpectStatus(album, "保存数据成功", "a logged-in player's upload");
    album.Shot("devtools_test_panel_uploaded");
    album.Wait(3);  // the tip goes
}

// One control of the test panel: what is typed where, and what the player's data reads afterwards.
struct PanelControl {
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* button;
    std::function<int()> read;
    int expected;
};

void CheckTestPanel(Album& album) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    using gamecore::LevelNumber;
    const PanelControl controls[] = {
        {{{"coins/count", "12345"}}, "coins/set", [&] { return data.GetUserCoin(); }, 12345},
        {{{"diamonds/count", "77"}}, "diamonds/set", [&] { return data.GetUserDiamond(); }, 77},
        // Stored past the cap of five that the game's own writes keep, as entered.
        {{{"energy/count", "99"}},
         "energy/set",
         [] { return playerdata::UserDefaults::GetInt(playerdata::UserDefaults::User_Energy_Count); },
         99},
        {{{"stars/level", "105"}, {"stars/stars", "-1"}},
         "stars/set",
         [&] { return data.GetLevelState(LevelNumber(105)); },
         -1},
        {{{"progress/level", "120"}},
         "progress/set",
         [&] { return data.GetLevelState(LevelNumber(119)); },
         3},
    };
    for (const PanelControl& control : controls) {
        for (const auto& [path, value] : control.inputs) album.TypeInto(path, value);
        album.PressNamed(control.button);
        album.Wait(0.3);
        if (int read = control.read(); read != control.expected)
            throw Lost(
                fmt::format("the test panel's {} gave {}, not {}", control.button, read, control.expected));
    }
    album.Shot("devtools_test_panel_set");
    CheckMaxDoesNothing(album);
    // A guest's upload is skipped, and the panel says it failed.
    album.PressNamed("actions/upload");
    album.Wait(0.5);
    ExpectStatus(album, "Saving the data failed", "a guest's upload");
    album.Shot("devtools_test_panel_upload");
    album.Wait(3);  // the tip goes
    CheckFetchAndUpload(album);
    // Wiping puts back a new player's counts and says so in a dialog.
    album.PressNamed("actions/wipe");
    album.Wait(1);
    album.Shot("devtools_test_panel_wiped");
    if (data.GetUserCoin() == 12345) throw Lost("the test panel's wipe left the coins as they were");
    album.PressNamed("confirm");
    album.Wait(0.5);
}

// Every tool switched on and off again while the level stands paused, so
// that nothing but the tools can change the scene; it must be as it was.
void CheckLeavesSceneAsFound(Album& album) {
    auto* ui = Shown<gameplay::GameCommonUI>(album.world());
    auto& pause = album.Open(ui && ui->pauseBtn ? &ui->pauseBtn->object() : nullptr, "the pause button");
    engine::Object& overlay = Overlay(album).object();
    auto before = PrintScene(album.world(), &overlay);
    DoubleTapCorner(album);
    album.PressNamed("Checks");
    for (const char* tool : {"Canvas rebuilds", "Overdraw"}) album.PressNamed(tool);
    ShowSceneTree(album);
    if (ChangedPrints(before, PrintScene(album.world(), &overlay)).empty())
        throw Lost("the checks changed nothing while on");
    for (const char* tool : {"Canvas rebuilds", "Overdraw"}) album.PressNamed(tool);
    HideSceneTree(album);
    DoubleTapCorner(album);
    album.Wait(0.5);
    auto changed = ChangedPrints(before, PrintScene(album.world(), &overlay));
    if (!changed.empty())
        throw Lost(
            fmt::format("the tools left {} objects changed, first {}", changed.size(), changed.front()));
    auto* panel = pause.object().GetInChildren<shell::PausePanel>();
    album.Press(panel && panel->resumeBtn ? &panel->resumeBtn->object() : nullptr, "resume");
}

}  // namespace

void DeveloperToolsTour(Album& album) {
    constexpr int kLevel = 110;
    LaunchWithSave(album, kLevel);
    playerdata::UserDataMgr::Instance().SetUserEnergy(playerdata::UserDataMgr::kMaxEnergy);
    StartFromPanel(album.session(), album.finger(), kLevel, std::nullopt);
    // The visitor's talk first; the bot takes it and serves the customers a while.
    auto recipe = MakeRecipe("JianBing");
    if (recipe) PlayLevel(album.session(), album.finger(), *recipe, 25, AtResult::Stay);
    CheckLeavesSceneAsFound(album);
    album.Wait(2);

    DoubleTapCorner(album);
    if (!Overlay(album).opened()) throw Lost("a double tap in the corner did not open the developer menu");
    album.Shot("devtools_menu");
    album.PressNamed("Checks");
    album.Wait(0.3);
    album.Shot("devtools_menu_checks");

    album.PressNamed("Canvas rebuilds");
    album.Wait(0.1);
    album.Shot("devtools_canvas_rebuilds");
    album.PressNamed("Canvas rebuilds");

    album.PressNamed("Overdraw");
    album.Wait(0.3);
    album.Shot("devtools_overdraw");
    album.PressNamed("Overdraw");

    ShowSceneTree(album);
    album.Shot("devtools_scene_tree");
    album.PressNamed("expand");  // the first root's children
    album.Wait(0.5);
    album.Shot("devtools_scene_tree_expanded");
    HideSceneTree(album);

    album.PressNamed("Test panel");
    album.Wait(1);
    if (Overlay(album).opened()) throw Lost("the menu stayed open over the test panel");
    album.Shot("devtools_test_panel");
    CheckTestPanel(album);
    album.PressNamed("super_test_panel/close");
    album.Wait(1);
    if (Shown<devtools::SuperTestPanel>(album.world())) throw Lost("the test panel's close left it open");
    DoubleTapCorner(album);
    album.PressNamed("Test panel");
    album.Wait(1);
    album.PressNamed("actions/name");
    album.Wait(1.5);
    album.Shot("devtools_store_naming");
}

}  // namespace playtest
