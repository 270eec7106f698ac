/*
 * Drives the start-up from the framework's own initialisation to the first stage, as coroutines
 * and callbacks on the application object. Initialize installs hooks and managers and then sends
 * the configuration request; the answer leads to EntryGameProcess directly or, after a failure,
 * through the retry and offline dialogs. Both routes set the game clock before the entry process,
 * whose daily counters read it. entryState_ records how far this has come, and dialog_ holds the
 * dialog shown last until the entry process drops it. Apart from the start-up, touch input moves
 * the frame cap between kHighFps and curLowFps.
 */
#include "shell/app/game_system.h"

#include "playerdata/data/game_setting.h"
#include "playerdata/data/game_util.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/script_localization.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/energy_mgr.h"
#include "playerdata/progress/progress_hooks.h"
#include "playerdata/progress/server_time_mgr.h"
#include "playerdata/progress/task_mgr.h"
#include "shell/app/entry_rules.h"
#include "shell/app/server_config.h"
#include "shell/app/shell_hooks.h"
#include "shell/net/ad_mgr.h"
#include "shell/net/http_mgr.h"
#include "shell/stages/stages.h"
#include "shell/stages/transition.h"

#include "actions/effects/web_link.h"
#include "framework/assets/game_context.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/frame_rate.h"
#include "framework/plugins/audio_components.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/screen_adapter.h"
#include "framework/ui/stage_runner.h"
#include "framework/ui/ui_overlay.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/guide/guide_in_normal_ui.h"
#include "gameplay/kit/grades.h"
#include "gameplay/running/game_logic.h"

#include "engine/input/pointer_system.h"
#include "engine/scene/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/assets/asset_service.h"
#include "framework/core/services.h"

namespace shell {
namespace {

using framework::ui::DialogUtils::DialogType;

// Offline the clock goes on from where the energy bookkeeping last stored it;
// the device's own clock is not asked, so time spent closed counts for nothing.
int64_t LastCloseTime() {
    // In seconds, as StartGameClock expects; with nothing stored the offline clock starts from 0.
    return playerdata::UserDefaults::GetInt64(playerdata::UserDefaults::Last_Close_Time, 0);
}

// Gives each manager a child object of its own under root, so all of them hang on one parent.
template <class Manager>
void AddManager(engine::Object& root, std::string name) {
    root.world().CreateObject(std::move(name), &root).Add<Manager>();
}

// The game clock's second: the clock's own once it runs.
int64_t GameClockSecond() {
    // Both branches give seconds: CurrServiceTime counts milliseconds, so 1700000000000 there is
    // 1700000000 here.
    playerdata::ServerTimeMgr* clock = playerdata::ServerTimeMgr::Instance();
    return clock && clock->isInited() ? clock->curTime() : playerdata::ServerClock::CurrServiceTime() / 1000;
}

// The plug-in layer's audio components play through the game's audio manager.
void BindAudioDelegates(framework::ZuvAudioPlayManager& manager) {
    using Table = framework::plugins::ZuvPluginAudioPlayDelegate;
    using PluginType = framework::plugins::ZuvAudioPlayManagerType;
    using ManagerType = framework::ZuvAudioPlayManagerType;
    using framework::plugins::AudioFinished;
    using framework::plugins::ClipRef;
    // The delegates are static and can outlive the manager, so each holds a Ref and tests it on
    // every call. Once the manager is gone the play functions return 0 and the others do nothing.
    engine::Ref<framework::ZuvAudioPlayManager> audio(&manager);
    // The two enums are matched by number alone, so a type added or moved in one must be added or
    // moved in the other.
    auto type = [](PluginType t) { return ManagerType(int(t)); };
    // Adapts the callback's parameter, a reference on the manager's side and a pointer on the
    // plug-in's. An empty callback is wrapped as well, which is why it is tested when the sound
    // ends and not here.
    auto finished = [](AudioFinished done) {
        return [done = std::move(done)](engine::AudioSource& source) {
            if (done) done(&source);
        };
    };
    Table::PreLoadAudioClipFunc = [audio](const std::string& name) {
        if (audio) audio->PreLoadAudioClip(name);
    };
    Table::StopAudioFuncByClip = [audio](const ClipRef& clip) {
        if (audio) audio->Stop(clip);
    };
    Table::StopAudioFuncByName = [audio](const std::string& name) {
        // The explicit string_view picks the overload of Stop that takes a name.
        if (audio) audio->Stop(std::string_view(name));
    };
    Table::PlayAudioClipBackMusicFunc = [audio, type](const ClipRef& clip, PluginType t) {
        if (audio) audio->PlayBackMusic(clip, type(t));
    };
    Table::PlayAssetBackMusicFunc = [audio, type](const std::string& name, PluginType t) {
        if (audio) audio->PlayBackMusic(name, type(t));
    };
    Table::PlayAudioClipFunc = [audio, type, finished](const ClipRef& clip, PluginType t, bool back,
                                                       AudioFinished done) -> uint32_t {
        return audio ? audio->Play(clip, type(t), back, finished(std::move(done))) : 0;
    };
    Table::PlayAssetAudioFunc = [audio, type, finished](const std::string& name, PluginType t, bool back,
                                                        AudioFinished done, float volume) -> uint32_t {
        return audio ? audio->Play(name, type(t), back, finished(std::move(done)), volume) : 0;
    };
}

}  // namespace

// Null when there is no system manager or the current one is of another type, so callers test the
// result.
LumoGameSystem* LumoGameSystem::Instance() { return dynamic_cast<LumoGameSystem*>(getInstance()); }

// ---- Start-up ----

engine::Routine LumoGameSystem::Initialize() {
    // The object can go while this coroutine is suspended; after each wait self is tested before
    // any member is touched.
    engine::Ref<LumoGameSystem> self(this);
    co_await SystemManager::Initialize();
    // After a failed framework start nothing of the game is set up and entryState_ stays at
    // Starting.
    if (!self || startupState() == StartupState::Failed) co_return;
    // The screen stays awake: the desktop window never asks the display to sleep.

    // The player's switches, as the settings panel stored them, apply from the first sound on.
    playerdata::Setting::Initialize();
    auto& audio = object().Add<framework::ZuvAudioPlayManager>();
    audio.canPlayBackMusic = playerdata::Setting::Music;
    audio.canPlayEffectMusic = playerdata::Setting::Sound;
    BindAudioDelegates(audio);
    // A guide on a menu moves its spotlight smoothly.
    gameplay::GuideInNormalUI::InstallHighFrameRate([] {
        // Looks the system up at call time instead of capturing this, because the installed
        // function may be called after this object is gone.
        if (LumoGameSystem* system = Instance()) system->ExecuteHighFps();
    });

    gameContext_.Reset(object().Get<framework::GameContext>());
    if (gameContext_ && gameContext_->PopList) {
        framework::ui::UIOverlay::Instance().SetTopCanvas(gameContext_->PopList->Get<engine::Canvas>());
        PopManager().Initialize(*gameContext_->PopList);
    } else {
        engine::log::Error("the application object has no pop-up list; system dialogs cannot open");
    }
    // Not awaited: the cover loads over the coming frames while the rest of the start-up goes on.
    StartRoutine(MakeLoadingCover());
    // A single wait of one frame, not a loop, so the code below must not take the tips for
    // granted.
    if (!framework::ui::UIOverlay::Instance().SimpleTips()) co_await engine::NextFrame();
    if (!self) co_return;

    // Only the framework's own StageRunner has a Transition to set; any other implementation of
    // the service is left as it is.
    if (auto* runner = dynamic_cast<framework::ui::StageRunner*>(
            framework::Services::GetService<framework::ui::IStageRunner>()))
        runner->Transition = std::make_shared<Transition>();

    // A level left through its pause pop-up or its result screen comes back to the map.
    gameplay::GameLogic::hooks().backHome = ShowMainStageFromLevel;

    // The player data tells the clock, energy and tasks what concerns them.
    playerdata::PlayerDataHooks dataHooks;
    // The hooks are moved into the player data by the next call, so anything to be added to
    // dataHooks has to come before it.
    AddProgressHooks(dataHooks);
    playerdata::UserDataMgr::Instance().SetHooks(std::move(dataHooks));
    // The kitchen cooks, counts and prices by the grades the player bought.
    kit::InstallGradeReader([](gamecore::UpgradeItem item) {
        return playerdata::UserDataMgr::Instance().GetUpgradeItemGrade(item);
    });

    // Parent of all the managers below, itself under the application object. EntryGameProcess
    // hands it to the age compliance hook later.
    root_.Reset(&world().CreateObject("NorvuHall", &object()));
    AddManager<HttpMgr>(*root_, "HttpMgr");
    AddManager<AdMgr>(*root_, "AdMgr");
    // Only installed here. EntryGameProcess makes the call, and only when no privacy consent is
    // outstanding.
    GameSystemHooks::initAds = [] {
        if (AdMgr* ads = AdMgr::Instance()) ads->Init();
    };
    AddManager<playerdata::ServerTimeMgr>(*root_, "ServerTimeMgrRoot");
    AddManager<playerdata::EnergyMgr>(*root_, "EnergyMgr");
    AddManager<playerdata::AchievementMgr>(*root_, "AchievementMgr");
    AddManager<playerdata::TaskMgr>(*root_, "TaskMgr");
    if (GameSystemHooks::addManagers) GameSystemHooks::addManagers(*root_);

    // Has to stay last. The answer starts the clock, energy, tasks and cloud save through the
    // managers made above, and without a backend it is handled inside this very call.
    StartGetServerConfig();
}

// The loading cover is shown by one stage and hidden by the next, so it lives
// on the application object with the pop-up list, drawn just below it.
engine::Routine LumoGameSystem::MakeLoadingCover() {
    // Below the launch cover's 950, so while the game starts the launch cover lies over this one.
    constexpr int kCoverCanvasOrder = 900;
    engine::Ref<LumoGameSystem> self(this);
    auto* assets = framework::Services::GetService<framework::IAssetService>();
    if (!assets) co_return;
    // A null bundle skips the wait; the template load below then decides whether there is a cover.
    auto bundle = assets->LoadAssetBundle(kLoadingBundle, {});
    while (bundle && !bundle->Done()) co_await engine::NextFrame();
    if (!self) co_return;
    auto loaded = assets->LoadAssetSync<engine::Template>(kLoadingBundle, kLoadingName);
    auto cover = loaded ? loaded->GetAsset<engine::Template>() : nullptr;
    if (!cover) {
        engine::log::Error("the loading cover {}|{} cannot be loaded; stage changes show no cover",
                           kLoadingBundle, kLoadingName);
        co_return;
    }
    engine::Object& layer = world().CreateObject("GameLoadingLayer", &object(), true);
    layer.Add<engine::Canvas>().sortingOrder = kCoverCanvasOrder;
    layer.Add<engine::CanvasScaler>();
    framework::ui::AdaptCanvasToScreenShape(layer);
    // Made inactive, so that it stays unseen until a stage change shows it.
    engine::Object& made = world().Instantiate(*cover, &layer);
    made.SetActive(false);
}

// ---- The configuration ----

void LumoGameSystem::StartGetServerConfig() {
    // The network dialog's confirm button comes here too, so a retry takes the state from
    // ConfigFailed back to WaitingForConfig.
    entryState_ = EntryState::WaitingForConfig;
    if (!requestConfig) {
        engine::log::Error("no backend is connected: the configuration cannot be asked for");
        // An empty answer has both ok and serverError false, so this ends in the network dialog
        // like a lost connection, before this function returns.
        OnConfigAnswer({});
        return;
    }
    // alive_ is released with this object, which makes the weak pointer expire. An answer arriving
    // after that is dropped without using this.
    std::weak_ptr<int> alive = alive_;
    requestConfig([this, alive](const ConfigAnswer& answer) {
        if (!alive.expired()) OnConfigAnswer(answer);
    });
}

// On failure the text is not looked at and ServerConfig keeps its values. On success it is parsed
// first, because the next step reads serverInitTime from it.
void LumoGameSystem::OnConfigAnswer(const ConfigAnswer& answer) {
    if (!answer.ok) {
        OnGotServerConfigFailed(answer.serverError);
        return;
    }
    ServerConfig.ParseServerConfig(answer.text);
    OnGotServerConfigSuc();
}

// The clock is set before the routine starts, since the entry process asks it at once whether a
// new day has begun.
void LumoGameSystem::OnGotServerConfigSuc() {
    StartGameClock(ServerConfig.serverInitTime, true);
    StartRoutine(EntryGameProcess());
}

// Confirm asks the backend again; cancel, where offered, leads towards offline play. IsNoOf()
// withholds the cancel button, but a server error brings it back: with IsNoOf() true, a status of
// 503 offers offline play and a lost connection only the retry.
void LumoGameSystem::OnGotServerConfigFailed(bool isServerError) {
    entryState_ = EntryState::ConfigFailed;
    bool offlineAllowed = !playerdata::UserDataMgr::Instance().IsNoOf() || isServerError;
    ShowDialog(
        DialogType::Network, "tips_network_retry", [this] { StartGetServerConfig(); },
        offlineAllowed ? std::function<void()>([this] { OnOfflineModeBtn(); }) : nullptr);
}

// A second dialog before offline play begins. Its null cancel makes ShowDialog offer the confirm
// button alone.
void LumoGameSystem::OnOfflineModeBtn() {
    ShowDialog(DialogType::Negative, "tips_offline_mode", [this] { GoOfflineMode(); }, nullptr);
}

// No configuration is parsed on this route, so the entry process works with what ServerConfig
// already holds.
void LumoGameSystem::GoOfflineMode() {
    StartGameClock(LastCloseTime(), false);
    StartRoutine(EntryGameProcess());
}

// Brings every clock to the same start. The units differ: ServerClock takes milliseconds and
// SyncServerTime seconds, so 1700000000 goes to the first as 1700000000000. The 64-bit parameter
// keeps that product from overflowing.
void LumoGameSystem::StartGameClock(int64_t seconds, bool fromServer) {
    if (playerdata::ServerTimeMgr* clock = playerdata::ServerTimeMgr::Instance()) {
        if (fromServer) {
            clock->InitWithServerTime(seconds);
        } else {
            clock->InitWithLocalTime();
        }
    }
    // The player data's server clock and the framework's keep the same time.
    playerdata::ServerClock::SetCurrServiceTime(seconds * 1000);
    SyncServerTime(double(seconds));
}

void LumoGameSystem::ShowDialog(DialogType type, std::string_view term, std::function<void()> confirm,
                                std::function<void()> cancel) {
    // Has to be read before cancel is moved into the call below; afterwards the function object no
    // longer tells whether a handler was given.
    bool onlyConfirm = !cancel;
    // Replaces the dialog held before, so openDialog() reports the latest one.
    dialog_ = framework::ui::DialogUtils::ShowTxtDialog(type, playerdata::ScriptLocalization::Term(term),
                                                        true, std::move(confirm), std::move(cancel), true,
                                                        false, onlyConfirm);
}

void LumoGameSystem::GotoUpdate() { effects::OpenWebLink(GameSystemHooks::storePageUrl); }

// ---- The entry process ----

engine::Routine LumoGameSystem::EntryGameProcess() {
    entryState_ = EntryState::Entering;
    // Lets go of the network or offline dialog that may have led here, so openDialog() is null
    // while the game enters.
    dialog_.reset();
    DailyCounters daily{.dailyRewardOpen = ServerConfig.dailyRewardOpen,
                        .adReviveDayCount = ServerConfig.adReviveDayCount};
    // Relies on the clock having been set by StartGameClock. The days-of-use achievement gains one
    // only when the call reports true, so a second start on a day already counted adds nothing.
    if (UpdateDailyCounters(GameClockSecond(), daily)) {
        if (playerdata::AchievementMgr* achievements = playerdata::AchievementMgr::current())
            achievements->UpdateProcess(playerdata::AchievementID::Use_Many_Days, 1);
    }
    // Energy and tasks are initialised ahead of the version gate, so this happens even when the
    // start stops at the update dialog.
    if (playerdata::EnergyMgr* energy = playerdata::EnergyMgr::Instance()) energy->Init();
    if (playerdata::TaskMgr* tasks = playerdata::TaskMgr::current()) tasks->Init();
    if (!NeedsPrivacyConsent() && GameSystemHooks::initAds) GameSystemHooks::initAds();

    // Ends the routine for good when the gate closes. No stage follows, so nothing else would send
    // the launch cover away and the exit event is raised here.
    if (VersionGateCloses()) {
        entryState_ = EntryState::StoppedAtUpdate;
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Notify_Launch_Screen_Exit);
        ShowDialog(DialogType::Negative, "tips_need_goto_update", [this] { GotoUpdate(); }, nullptr);
        co_return;
    }
    if (GameSystemHooks::addAgeCompliance && root_) GameSystemHooks::addAgeCompliance(*root_);

    // Needed from here on only, as nothing above waits.
    engine::Ref<LumoGameSystem> self(this);
    if (GameSystemHooks::prepareForLevels) {
        GameSystemHooks::prepareForLevels();
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // Both are required: a login type stored without a user ID goes to the login stage.
    if (data.GetLoginType() != playerdata::LoginType::None && !data.GetLoginUserID().empty()) {
        // Awaited before the map is shown, so the map does not open while the save is still being
        // compared. Without an HttpMgr the comparison is left out and the map opens all the same.
        if (HttpMgr* http = HttpMgr::Instance()) co_await http->TryRestoreOrPostUserData();
        if (!self) co_return;
        if (GameSystemHooks::setMainEntryType) GameSystemHooks::setMainEntryType(MainEntryType::Launch_Game);
        ShowMainStage();
    } else {
        if (GameSystemHooks::setLoginEntryType)
            GameSystemHooks::setLoginEntryType(LoginEntryType::Launch_Game);
        ShowLoginStage();
    }
    // Means that the call showing the first stage has returned, not that its screen is ready.
    entryState_ = EntryState::Entered;
}

// True when this build is below the minimum; a version equal to the limit passes. With version
// 110, a received limit of 120 is stored and closes the gate, and a later offline start, where
// minVersionLimit is 0, still reads 120 and closes it again. Since 0 stands for no limit received,
// it never overwrites the stored one.
bool LumoGameSystem::VersionGateCloses() {
    int limit = ServerConfig.minVersionLimit;
    if (limit != 0) {
        playerdata::UserDefaults::SetInt(playerdata::UserDefaults::Up_Low_Min, limit);
        return Build::Version < limit;
    }
    // A limit once received keeps applying offline.
    return Build::Version < playerdata::UserDefaults::GetInt(playerdata::UserDefaults::Up_Low_Min, 0);
}

// ---- Frame rate ----

bool LumoGameSystem::AnyTouch() const {
    // Without a pointer system nothing counts as touched, and the cap drops once the idle time has
    // passed.
    auto* pointers = engine::PointerSystem::Of(world());
    if (!pointers) return false;
    for (int finger = 0; finger <= 10; ++finger) {
        if (pointers->Pressed(finger)) return true;
    }
    return false;
}

// With keepHighFpsTimeLen at 2 and the last touch seen at second 10.0, the cap stays high up to
// 12.0 and drops at the first check after it.
void LumoGameSystem::LowerFrameRateWhenIdle() {
    if (AnyTouch()) {
        ExecuteHighFps();
    } else if (world().clock().time - highFpsStartTime_ > keepHighFpsTimeLen) {
        ExecuteLowFps();
    }
}

void LumoGameSystem::ExecuteHighFps() {
    // Renewed even if the cap is high already, so the idle time counts from the latest call. Any
    // caller thereby buys keepHighFpsTimeLen seconds of high rate without a touch.
    highFpsStartTime_ = world().clock().time;
    if (framework::FrameRate::Target() != kHighFps) framework::FrameRate::SetTarget(kHighFps);
}

void LumoGameSystem::ExecuteLowFps() {
    if (framework::FrameRate::Target() != curLowFps) framework::FrameRate::SetTarget(curLowFps);
}

// Without executeNow the new value still takes hold at the next idle check, which finds the target
// different from curLowFps. With it the cap drops at once, until a touch raises it again.
void LumoGameSystem::SetLowFPS(int fps, bool executeNow) {
    curLowFps = fps;
    if (executeNow) ExecuteLowFps();
}

DEFINE_COMPONENT(LumoGameSystem);

}  // namespace shell
