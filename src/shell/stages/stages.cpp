/*
 * Maps stores to their screens, builds the login, main and level stages, and switches between
 * them. GameStage does the long work: it checks the chosen store against the level, loads the
 * bundles in turn, shows the store's panel, sends its texture pages over several frames and only
 * then starts the level. Since a stage can go away during a wait, its routines test a reference to
 * themselves before going on. If the level cannot start, OnErrorBackHome returns the chosen props
 * and leads back to the map.
 */
#include "shell/stages/stages.h"

#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "shell/app/game_system.h"
#include "shell/app/shell_hooks.h"

#include "gameplay/panel/game_loading.h"
#include "gameplay/running/game_logic.h"

#include "framework/assets/asset_service.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/services.h"
#include "framework/core/system_manager.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/page_upload.h"
#include "engine/input/pointer_system.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"

#include <array>
#include <optional>

namespace shell {
namespace {

using framework::ui::UIPanel;
using gamecore::StoreNumber;

ScreenPanel Store(int number, std::string_view path, std::string name) {
    return {StoreNumber(number), {path, std::move(name)}};
}

// The entries are not sorted by number, so a lookup has to go through them one by one.
const std::array<ScreenPanel, 24>& StoreTable() {
    static const std::array<ScreenPanel, 24> table = {
        Store(101, "prefab/game/jian_bing", "game_jian_bing"),
        Store(201, "prefab/game/mi_xian", "game_mi_xian"),
        Store(301, "prefab/game/rou_jia_mo", "game_rou_jia_mo"),
        Store(401, "prefab/game/dan_gao", "game_dan_gao"),
        Store(501, "prefab/game/leng_mian", "game_leng_mian"),
        Store(402, "prefab/game/tang_hua", "game_tang_hua"),
        Store(601, "prefab/game/huo_guo", "game_huo_guo"),
        Store(701, "prefab/game/dan_zai", "game_dan_zai"),
        Store(702, "prefab/game/shao_kao", "game_shao_kao"),
        Store(801, "prefab/game/chao_cai", "game_chao_cai"),
        Store(901, "prefab/game/xin_jiang", "game_xin_jiang"),
        Store(302, "prefab/game/chun_jie", "game_chun_jie"),
        Store(1001, "prefab/game/ma_la_tang", "game_ma_la_tang"),
        Store(1002, "prefab/game/xue_gao", "game_xue_gao"),
        Store(1101, "prefab/game/luo_si_fen", "game_luo_si_fen"),
        Store(1201, "prefab/game/ka_fei", "game_ka_fei"),
        Store(1301, "prefab/game/chang_fen", "game_chang_fen"),
        Store(1302, "prefab/game/you_le_yuan", "game_you_le_yuan"),
        Store(1401, "prefab/game/si_chuan", "game_si_chuan"),
        Store(1501, "prefab/game/shan_dong", "game_shan_dong"),
        Store(1601, "prefab/game/yun_nan", "game_yun_nan"),
        Store(1602, "prefab/game/shui_guo", "game_shui_guo"),
        Store(1701, "prefab/game/lv_dou_gao", "game_lv_dou_gao"),
        Store(802, "prefab/game/n2", "game_n2"),
    };
    return table;
}

// The stage's UI step for a login or main screen: show it and wait until it is loaded.
engine::Routine ShowAndWait(framework::ui::BaseStage& stage, const ScreenPanel& screen) {
    // The reference empties if the panel is destroyed, which ends the wait as well. The screen is
    // held by reference across frames and so must outlive the routine, as the repository's static
    // screens do.
    engine::Ref<UIPanel> panel(ShowScreen(stage, screen));
    while (panel && !panel->Loaded) co_await engine::NextFrame();
}

}  // namespace

const ScreenPanel& PanelRepository::LoginScreen() {
    // Store 0 has no entry in the store table, so StoreScreen does not find this screen or the
    // main one.
    static const ScreenPanel screen{StoreNumber(0), {"prefab/login", "login_panel"}};
    return screen;
}

const ScreenPanel& PanelRepository::MainScreen() {
    static const ScreenPanel screen{StoreNumber(0), {"prefab/main/main", "main_panel"}};
    return screen;
}

std::span<const ScreenPanel> PanelRepository::StoreScreens() { return StoreTable(); }

// Gives null for a store without a screen; GameStage::buildUI turns that into a return to the map.
const ScreenPanel* PanelRepository::StoreScreen(StoreNumber store) {
    for (const ScreenPanel& screen : StoreTable()) {
        if (screen.store == store) return &screen;
    }
    return nullptr;
}

UIPanel* ShowScreen(framework::ui::BaseStage& stage, const ScreenPanel& screen) {
    // The descriptor is passed by address, which stays good because the screens are static.
    UIPanel* panel = stage.PanelMgr.ShowScreenPanel<framework::ui::UIScreen>(&screen.descriptor);
    if (!panel) {
        engine::log::Error("the screen {}|{} could not be made; the stage goes on without it",
                           screen.descriptor.Path, screen.descriptor.Name);
    }
    return panel;
}

// ---- Login and main ----

engine::Routine LoginStage::buildUI() {
    engine::Ref<LoginStage> self(this);
    co_await BaseStage::buildUI();
    if (self) co_await ShowAndWait(*this, PanelRepository::LoginScreen());
}

engine::Routine MainStage::buildUI() { co_await ShowAndWait(*this, PanelRepository::MainScreen()); }

// ---- The level's stage ----

// A level takes several fingers at once (two hands on the kitchen); the rest of the game one.
void GameStage::OnCreate() {
    BaseStage::OnCreate();
    if (auto* system = LumoGameSystem::Instance()) system->SetLowFPS(LumoGameSystem::kHighFps, true);
    if (auto* pointers = engine::PointerSystem::Of(world())) pointers->multiTouch = true;
}

void GameStage::OnDestroy() {
    BaseStage::OnDestroy();
    // Lets go of the pages that SendPages kept for the level.
    pages_.clear();
    // The frame rate and the single touch are set back here because OnCreate changed them for the
    // whole game, not just for this stage.
    if (auto* system = LumoGameSystem::Instance()) system->SetLowFPS(30, false);
    if (auto* pointers = engine::PointerSystem::Of(world())) pointers->multiTouch = false;
}

// Waits for the load to end but does not tell whether it worked. With no asset service or no
// request it ends at once. The path is a view, so its text must live until the routine is done.
engine::Routine GameStage::LoadBundle(std::string_view path) {
    auto* assets = framework::Services::GetService<framework::IAssetService>();
    if (!assets) co_return;
    auto request = assets->LoadAssetBundle(path, {});
    while (request && !request->Done()) co_await engine::NextFrame();
}

engine::Routine GameStage::buildUI() {
    engine::Ref<GameStage> self(this);
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    StoreNumber store = data.curChooseGameType;
    gamecore::LevelNumber level(data.curChooseLevelIndex);
    // The store and the level are chosen separately, so they are compared before anything is
    // loaded.
    if (store != data.GetLevelGameType(level)) {
        engine::log::Error("GameStage: store {} does not match level {}, going back to the map",
                           playerdata::StoreName(store), level.value);
        OnErrorBackHome();
        co_return;
    }
    data.SetCurInProcessStore(store);
    co_await LoadBundle(kUtilBundle);
    // The stage may have gone during the wait; its members must not be touched then. The same test
    // follows the later waits.
    if (!self) co_return;

    const ScreenPanel* screen = PanelRepository::StoreScreen(store);
    if (!screen) {
        engine::log::Error("GameStage: unknown store {}, going back to the map",
                           playerdata::StoreName(store));
        OnErrorBackHome();
        co_return;
    }
    engine::log::Info("loading the store bundle {}", screen->descriptor.Path);
    // The store's bundle is loaded before its panel is asked for, and the result bundle is waited
    // for too, before the level can start.
    co_await LoadBundle(screen->descriptor.Path);
    if (!self) co_return;
    co_await LoadBundle(kResultBundle);
    if (!self) co_return;

    engine::log::Info("showing the main panel of store {}", playerdata::StoreName(store));
    engine::Ref<UIPanel> panel(ShowScreen(*this, *screen));
    while (panel && !panel->Loaded) co_await engine::NextFrame();
    if (!self) co_return;
    // The store's panel brings the running level; without one there is nothing to start.
    if (panel && gameplay::GameLogic::current()) {
        // The pages are sent before the level starts, so that this work is not left for the first
        // moments of play.
        co_await SendPages(screen->descriptor.Path);
        if (!self) co_return;
    }
    // The running level is asked for again, since sending the pages may have taken many frames. A
    // panel that was not made or has gone counts as no level.
    if (gameplay::GameLogic* game = panel ? gameplay::GameLogic::current() : nullptr) {
        game->OnGameStageLoaded();
    } else {
        engine::log::Error("the level {} has no running level in its screen; back to the map", level.value);
        OnErrorBackHome();
    }
}

engine::Routine GameStage::SendPages(std::string_view storeBundle) {
    auto* library = dynamic_cast<engine::AssetLibrary*>(world().assets());
    // Only an engine::AssetLibrary can list its pages; with another source of assets this step is
    // left out.
    if (!library) co_return;
    // An optional lets the upload be made inside the try and still be used after it.
    std::optional<engine::PageUpload> upload;
    try {
        upload.emplace(library->Pages(storeBundle));
    } catch (const engine::AssetError& e) {
        // A failure to list the pages is only logged: the routine ends and buildUI goes on to
        // start the level.
        engine::log::Error("{}; the level goes on", e.what());
        co_return;
    }
    engine::Ref<GameStage> self(this);
    // One share is sent per frame until Step reports the end. The first goes out at once, so a
    // small bundle may need no wait at all.
    while (!upload->Step(kPageSendingEachFrame)) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    // Kept by the stage until OnDestroy, so the pages last as long as the level's stage.
    pages_ = upload->TakePages();
}

// For a level that could not start: gives back the props chosen for it, silences the audio and
// returns to the map.
void GameStage::OnErrorBackHome() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // The flag is a reference into UserDataMgr, so clearing it below clears the player's choice
    // itself.
    struct Chosen {
        bool& flag;
        std::string_view prop;
    };
    Chosen chosen[] = {{data.isBuHuiKaoHu, playerdata::UserDefaults::Prop_No_Kao_Hu},
                       {data.isDoubleCoin, playerdata::UserDefaults::Prop_Double_Coin},
                       {data.isInstantMake, playerdata::UserDefaults::Prop_Li_Ke_Shu},
                       {data.isAutoSend, playerdata::UserDefaults::Prop_Auto_Send}};
    // With double coin and auto send chosen, each of the two gets one back and the others stay as
    // they are. Clearing the flags keeps a second call from giving them back again.
    for (Chosen& c : chosen) {
        if (c.flag) data.UpdateGamePropCount(c.prop, 1);
        c.flag = false;
    }
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->StopAllAudio(true);
    ShowMainStageFromLevel();
}

void ShowLoginStage() {
    framework::SystemManager::showStage<LoginStage>(StageRepository::LoginStage.SceneName, true);
}
void ShowMainStage() {
    framework::SystemManager::showStage<MainStage>(StageRepository::MainStage.SceneName, true);
}
void ShowMainStageFromLevel() {
    // The entry type is set before the main stage is asked for; without a hook the step is
    // skipped.
    if (GameSystemHooks::setMainEntryType) GameSystemHooks::setMainEntryType(MainEntryType::Normal_Back);
    // The cover goes up at once, over the kitchen, and its hiding waits until the map shows.
    gameplay::GameLoading* loading = gameplay::GameLoading::Instance();
    if (loading) loading->Show();
    ShowMainStage();
    if (loading) loading->Hide();
}
// The stage reads the store and the level from UserDataMgr while it builds, so both must be chosen
// before this call.
void ShowGameStage() {
    framework::SystemManager::showStage<GameStage>(StageRepository::GameStage.SceneName, true);
}

DEFINE_COMPONENT(LoginStage);
DEFINE_COMPONENT(MainStage);
DEFINE_COMPONENT(GameStage);

}  // namespace shell
