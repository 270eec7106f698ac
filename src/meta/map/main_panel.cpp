/*
 * Runs the map's main panel: it binds the buttons and decides what opens first when the player
 * arrives. OnStart registers the event handlers and sets up the buttons, then starts
 * HandleEntryProcess, which takes one of three ways by entryType and the story flag. The checks
 * joined in a chain answer whether they took the turn, so a chain stops at the first that did.
 * What must not meet another pop-up waits in UntilClear. HandleEntryProcess and PlayLaunchStory
 * hold a Ref to the panel and test it after their waits, because the player may leave the map
 * meanwhile.
 */
#include "meta/map/main_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/gain_anims.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/map/map_tables.h"

#include "playerdata/data/guide_ids.h"
#include "playerdata/data/lesson_levels.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/task_mgr.h"
#include "shell/app/game_system.h"
#include "shell/app/launch_screen.h"
#include "shell/app/server_config.h"
#include "shell/login/login_checks.h"

#include "actions/effects/hooks.h"
#include "actions/effects/web_link.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/system_manager.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/dialog.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_assets.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/guide_data.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"
#include "gameplay/panel/game_loading.h"

namespace meta::map {

namespace GameEvent = gamecore::GameEvent;
using gamecore::LevelNumber;
using gamecore::StoreNumber;
namespace lessons = playerdata::lessons;
using playerdata::kGuideAchievementReward;
using playerdata::kGuideFirstGame;
using playerdata::kGuideStoryBook;
using playerdata::kGuideTaskReward;
using playerdata::UserDataMgr;
using shell::MainEntryType;
using shell::ServerConfig;

namespace {

int LevelState(LevelNumber level) { return UserDataMgr::Instance().GetLevelState(level); }
bool GuideDone(int id) { return UserDataMgr::Instance().GetGuideIdIsDone(id); }
bool Flag(std::string_view key) { return playerdata::UserDefaults::GetBool(key); }
void SetFlag(std::string_view key) { playerdata::UserDefaults::SetBool(key, true); }

void PlayMainMusic(std::string_view tune) {
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->PlayBackMusic(tune);
}

void ShowNotice(std::string text, bool withLink, std::function<void()> confirm) {
    framework::ui::DialogUtils::ShowTxtDialog(framework::ui::DialogUtils::DialogType::Positive,
                                              std::move(text), withLink, std::move(confirm), nullptr, true,
                                              false, !withLink);
}

}  // namespace

void InstallMapHooks() {
    // The type is a static member, so it can be set before a panel exists; OnStart and the entry
    // routines read it later.
    shell::GameSystemHooks::setMainEntryType = [](MainEntryType type) { MainPanel::entryType = type; };
}

void MainPanel::OnStart() {
    // The handlers capture this Ref instead of a bare pointer, so an event that arrives after the
    // panel is gone finds it empty and is let go.
    engine::Ref<MainPanel> self(this);
    AddHandler(GameEvent::Reward_Ad_Loaded, [self](const gamecore::EventPayload&) {
        RaiseFrameRate();
        // The button follows the ad: shown once one is loaded, hidden while the next is loading.
        // InitUI sets the state it starts in, since an ad may have been loaded before this panel
        // existed.
        if (self) SetShown(self->freeDiamondBtn, true);
        return false;
    });
    AddHandler(GameEvent::Reward_Ad_Loading, [self](const gamecore::EventPayload&) {
        if (self) SetShown(self->freeDiamondBtn, false);
        return false;
    });
    AddHandler(GameEvent::Reward_Ad_Closed_And_Need_Reward, [self](const gamecore::EventPayload&) {
        if (self) self->OnFreeDiamondReward();
        return false;
    });
    AddHandler(GameEvent::Check_Guide_First_Game,
               [self](const gamecore::EventPayload&) { return self && self->OnCheckGuideFirstGame(); });
    AddHandler(GameEvent::Daily_Reward_Disposed,
               [self](const gamecore::EventPayload&) { return self && self->OnDailyRewardDisposed(); });
    // Has to run before HandleEntryProcess, which reads the story flag to choose its way.
    if (MapHooks::adaptStoryFlags) MapHooks::adaptStoryFlags();
    InitUI();
    if (entryType == MainEntryType::Normal_Back && MapHooks::saveUserDataToServer)
        MapHooks::saveUserDataToServer();
    StartRoutine(HandleEntryProcess());
}

void MainPanel::OnDestroy() {
    // The routines stop before anything else is taken down, so none of them resumes into a
    // half-destroyed panel.
    StopAllRoutines();
    for (auto& connection : connections_) connection.Disconnect();
    UserDataMgr::Instance().autoJumpLevelIndex = -1;  // a jump the map did not take is dropped with it
    GameEventBehaviour::OnDestroy();
}

void MainPanel::Open(std::string bundle, std::string name) {
    // The name is noted before the next line moves it away; the other way round an empty string
    // could be recorded.
    opened.push_back(name);
    OpenPop(std::move(bundle), std::move(name));
}

void MainPanel::OpenWithEvent(std::string bundle, std::string name, std::string_view event) {
    Open(std::move(bundle), std::move(name));
    if (!event.empty()) effects::AnalyticsEvent::Post(event);
}

void MainPanel::onAchievementBtn() {
    OpenWithEvent("prefab/main/achievement", "achievement_panel", "click_achievement_btn");
}

void MainPanel::onTaskBtn() { OpenWithEvent("prefab/main/task", "task_panel", "click_task_btn"); }

void MainPanel::onCommunityBtn() { Open("prefab/main/connection", "connection_panel"); }

void MainPanel::onSettingBtn() { Open("prefab/main/setting", "setting_panel"); }

void MainPanel::onShopBtn() {
    if (MapHooks::showShop) MapHooks::showShop();
    effects::AnalyticsEvent::Post("click_shop_btn");
}

void MainPanel::onDaZhuanPanBtn() {
    ShowDaZhuanPan();
    effects::AnalyticsEvent::Post("click_zhuan_pan_btn");
}

void MainPanel::OnStoryBookBtn() {
    Open("prefab/main/story_book/panel", "story_book_panel");
    // A tap made without the guide counts as well, so CheckGuideStoryBook does not point at the
    // button afterwards.
    UserDataMgr::Instance().UpdateGuideIdDone(kGuideStoryBook);
    effects::AnalyticsEvent::Post("click_story_book_btn");
}

// The button stands for what is not built yet: the tip is news for the
// whole screen, in the middle, with no tail pointing back at it.
void MainPanel::OnComeSoonBtn() { RefuseTip("tips_come_soon"); }

// When AfterCover opens the daily reward, its chain ends before the launch items. This event gives
// them their turn, once the reward panel and its flying gains are off the screen.
bool MainPanel::OnDailyRewardDisposed() {
    StartRoutine(LaunchItemsWhenClear());
    return false;
}

void MainPanel::InitUI() {
    using Handler = std::pair<engine::Ref<engine::Button>*, void (MainPanel::*)()>;
    // Each row holds the address of a button field and its handler, so a new button needs only a
    // new row. The connections are kept in connections_ and cut in OnDestroy.
    for (auto [button, handler] :
         std::initializer_list<Handler>{{&achievementBtn, &MainPanel::onAchievementBtn},
                                        {&taskBtn, &MainPanel::onTaskBtn},
                                        {&communityBtn, &MainPanel::onCommunityBtn},
                                        {&settingBtn, &MainPanel::onSettingBtn},
                                        {&shopBtn, &MainPanel::onShopBtn},
                                        {&daZhuanPanBtn, &MainPanel::onDaZhuanPanBtn},
                                        {&storyBookBtn, &MainPanel::OnStoryBookBtn},
                                        {&comeSoonBtn, &MainPanel::OnComeSoonBtn},
                                        {&freeDiamondBtn, &MainPanel::OnFreeDiamondBtn}})
        connections_.push_back(Bind(*button, *this, handler));
    SetShown(daZhuanPanBtn, ServerConfig.zhuanPanOpen);
    SetShown(freeDiamondBtn, IsRewardAdLoaded());
}

// ---- The entry sequence ----

engine::Routine MainPanel::HandleEntryProcess() {
    engine::Ref<MainPanel> self(this);
    if (entryType == MainEntryType::Normal_Back) {
        PlayMainMusic("audio|bgm_main");
        // At most one guide is shown for an entry. When one is, the pending jump, the endless hint
        // and the mystery box are all passed over; OnDestroy then drops the jump.
        if (!CheckGuideStoryBook() && !CheckGuideTask() && !CheckGuideAchievement()) {
            co_await engine::Wait(0.1);
            if (!self) co_return;
            // The endless hint is tried only when no jump was pending, so it cannot open over the
            // level the player asked for.
            if (!CheckAutoJumpLevel()) CheckEndlessHint();
            // Started as a routine of its own: the box may wait as long as a start panel stands,
            // and entryDone_ must not wait with it.
            StartRoutine(SmbxWhenClear());
        }
    } else if (Flag("Is_Played_Game_Story")) {
        co_await RemoveEntryCover();
        if (!self) co_return;
        co_await UntilClear();
        if (!self) co_return;
        AfterCover();
    } else {
        co_await PlayLaunchStory();
    }
    // Set on each way that ends with the panel still alive, including the one where the story
    // could not be loaded.
    if (self) entryDone_ = true;
}

// The first launch plays the opening story. If its template cannot be had,
// the player goes on to the map as after the story, instead of waiting under
// the launch cover.
engine::Routine MainPanel::PlayLaunchStory() {
    engine::Ref<MainPanel> self(this);
    framework::ui::TemplatePtr story;
    // Kept apart from the template because the loader may answer with none: a loop that tested
    // only the template would then wait for ever.
    bool answered = false;
    framework::ui::UiAssets::LoadTemplate("prefab/main/launch_story", "launch_story_ui",
                                          [&story, &answered](framework::ui::TemplatePtr loaded) {
                                              story = std::move(loaded);
                                              answered = true;
                                          },
                                          {self});
    while (self && !answered) co_await engine::NextFrame();
    if (!self) co_return;
    if (!story) {
        engine::log::Warning("the opening story could not be loaded; the map opens without it");
        co_await RemoveEntryCover();
        if (self) AfterCover();
        co_return;
    }
    // Made while the cover is still up, so the map does not show bare between the cover and the
    // story. Without a root of its own the story hangs under this panel.
    engine::Ref<engine::Object> made =
        world().Instantiate(*story, lauchStoryRoot ? lauchStoryRoot.get() : &object());
    opened.push_back("launch_story_ui");
    co_await RemoveEntryCover();
    if (!self) co_return;
    // The story may have been taken away while the cover was up; the map then opens without it.
    if (!made) {
        AfterCover();
        co_return;
    }
    // Started only after the cover has gone, so that its beginning is not played out of sight.
    if (MapHooks::startLaunchStory) MapHooks::startLaunchStory(*made);
    PlayMainMusic("audio|bgm_launch_story");
    if (MapHooks::checkAgeCompliance && shell::login::IsNeedGdSm()) MapHooks::checkAgeCompliance();
}

void MainPanel::AfterCover() {
    // While the first-game guide is not done, nothing else is offered, even if that guide could
    // not be shown. Otherwise the daily reward comes first, then the endless hint, then the launch
    // items, and the first to open ends the chain.
    if (!GuideDone(kGuideFirstGame))
        OnCheckGuideFirstGame();
    else if (!CheckDailyReward() && !CheckEndlessHint())
        ShowLauchItems();
    PlayMainMusic("audio|bgm_main");
}

// Clear means no pop-up, no loading cover, no hidden-store button in the middle of its reveal and
// no gain still flying. Something new that covers the map or moves over it has to be added here,
// or the next pop-up will open on top of it.
bool MainPanel::ScreenIsClear() {
    auto standing = [](framework::ui::PopManager* pops) { return pops && pops->getPopCount() > 0; };
    // Pop-ups can stand in two managers, the stage's and the system's, and both must be empty. A
    // stage of another type gives null from the cast and counts as having none.
    auto* stage = dynamic_cast<framework::ui::BaseStage*>(framework::SystemManager::GetStage());
    auto* system = framework::SystemManager::getInstance();
    if (standing(stage ? stage->PopMgr.get() : nullptr) || standing(system ? &system->PopManager() : nullptr))
        return false;
    if (auto* loading = gameplay::GameLoading::Instance(); loading && loading->object().activeInHierarchy())
        return false;
    for (auto* secret : object().GetAllInChildren<MapHideStoreBtn>())
        if (secret->state() == MapHideStoreBtn::State::Revealing) return false;
    AddItemAnimRoot* gains = AddItemAnimRoot::curent();
    return !gains || gains->object().GetAllInChildren<GainAnim>().empty();
}

// A pop-up that follows another waits for its exit and for the gift's coins to
// land; then the street shows alone for a breath, so that the two never meet.
engine::Routine MainPanel::UntilClear() {
    constexpr double kBreath = 0.5;  // seconds of a clear screen between two pop-ups
    double clear = 0;
    while (clear < kBreath) {
        co_await engine::NextFrame();
        // A single busy frame starts the count again. With frames of 0.2 seconds, three clear ones
        // in a row give 0.6 and end the wait; a pop-up after the second sets the 0.4 back to 0.
        clear = ScreenIsClear() ? clear + world().clock().deltaTime : 0;
    }
}

engine::Routine MainPanel::LaunchItemsWhenClear() {
    engine::Ref<MainPanel> self(this);
    co_await UntilClear();
    if (self) ShowLauchItems();
}

// The mystery box waits until the start panel of a jump is closed; a map left
// meanwhile keeps the box for the next time.
engine::Routine MainPanel::SmbxWhenClear() {
    engine::Ref<MainPanel> self(this);
    co_await UntilClear();
    if (self) CheckSmbx();
}

// Gets rid of whatever covers the map for this kind of entry and returns when that is done: the
// launch screen is given time to leave, the loading cover is told to hide, and Normal_Back needs
// nothing.
engine::Routine MainPanel::RemoveEntryCover() {
    if (entryType == MainEntryType::Launch_Game) {
        double shown = world().clock().time - shell::LaunchScreen::EntryEndTime;
        // The launch screen stays at least three seconds past EntryEndTime: if 1.2 have gone by,
        // this waits another 1.8, and after 3 or more it does not wait.
        if (shown < 3.0) co_await engine::Wait(3.0 - shown);
        gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Notify_Launch_Screen_Exit);
        // The notice only begins the exit; this waits for its length, so callers go on when it is
        // over.
        co_await engine::Wait(shell::LaunchScreen::ExitTime);
    } else if (entryType != MainEntryType::Normal_Back) {
        if (auto* loading = gameplay::GameLoading::Instance()) loading->Hide();
    }
}

void MainPanel::ShowLauchItems() {
    // Nothing is offered while the launch count is below 2, so a count of 1 leaves the player with
    // the map alone.
    if (playerdata::UserDefaults::GetInt("Cur_Launch_Count") < 2) return;
    // The order is the priority: rating, update, server notice, then the Da_Zhuan_Pan panel. Only
    // one of them opens at a time.
    if (!ChekRate() && !CheckUpdate() && !ChekLaunchHint()) CheckDaZhuanPan();
}

bool MainPanel::ChekRate() {
    // A missing hook is tested with the other conditions, so that the turn passes to the update
    // check instead of being used up by nothing.
    if (shell::Build::IsInConfirm() || LevelState(lessons::kRateTheGame) < 3 || Flag("Is_Hinted_Rate_App") ||
        !MapHooks::gotoRate)
        return false;
    opened.push_back("rate");
    MapHooks::gotoRate();
    return true;
}

bool MainPanel::CheckUpdate() {
    int target = ServerConfig.updateTargetVersion;
    // The target version is part of the key, so the hint shows once per version: a player who has
    // seen it for target 41 sees it again when the server names 42.
    std::string key = "Is_Hinted_Nomal_Update_V" + std::to_string(target);
    if (shell::Build::Version >= target || Flag(key)) return false;
    opened.push_back("update");
    framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Positive, Term("tips_update_version"), true,
        [] {
            if (auto* system = shell::LumoGameSystem::Instance()) system->GotoUpdate();
        },
        nullptr, true, false, false);
    // Set as soon as the dialog is up, whatever the player answers, so declining is enough to
    // silence this version.
    SetFlag(key);
    return true;
}

// Answers a reference into ServerConfig, so the caller copies the text if it needs to keep it. A
// language without its own text gets the English one.
const std::string& MainPanel::LaunchHintText(std::string_view language) {
    if (language == "zh-Hans") return ServerConfig.lauchHintZH;
    if (language == "zh-Hant") return ServerConfig.lauchHintZH_TW;
    if (language == "ja") return ServerConfig.lauchHintJP;
    if (language == "ko") return ServerConfig.lauchHintKO;
    return ServerConfig.lauchHintEN;
}

bool MainPanel::ChekLaunchHint() {
    int id = ServerConfig.lauchHintID;
    // An id of -1 means there is no notice. The last id shown is compared for equality, not order,
    // so any different id shows its notice, even a lower one.
    if (id == -1 || shell::Build::IsInConfirm() ||
        playerdata::UserDefaults::GetInt("Launch_Hint_Id", -1) == id)
        return false;
    const playerdata::Localization* terms = playerdata::Localization::Active();
    // Before a localization is active the English text is used.
    std::string text = LaunchHintText(terms ? std::string_view(terms->language()) : "en");
    // An address of six characters or fewer counts as none, and the notice then gets no confirm
    // action.
    bool withLink = ServerConfig.lauchHintUrl.size() > 6;
    engine::Ref<MainPanel> self(this);
    ShowNotice(std::move(text), withLink,
               withLink ? std::function<void()>([self] {
                   if (self) self->LaunchHintConfirm();
               })
                        : nullptr);
    opened.push_back("launch_hint");
    // Stored when the notice is shown, not when it is confirmed, so the same id does not come back
    // at the next launch.
    playerdata::UserDefaults::SetInt("Launch_Hint_Id", id);
    return true;
}

// The notice's link comes from the server: only a web address is opened, and
// it goes to the browser as one argument, never through a shell.
void MainPanel::LaunchHintConfirm() { effects::OpenWebLink(ServerConfig.lauchHintUrl); }

bool MainPanel::CheckDaZhuanPan() {
    if (shell::Build::IsInConfirm() || !ServerConfig.zhuanPanOpen ||
        playerdata::UserDefaults::GetInt("Da_Zhuan_Pan_Free_Count") <= 0)
        return false;
    ShowDaZhuanPan();
    return true;
}

void MainPanel::ShowDaZhuanPan() { Open("prefab/main/zhuan_pan", "da_zhuan_pan_panel"); }

bool MainPanel::CheckDailyReward() {
    if (!ServerConfig.dailyRewardOpen || playerdata::UserDefaults::GetInt("Daily_Reward_Index") < 1)
        return false;
    Open("prefab/main/daily_reward", "daily_reward_panel");
    return true;
}

bool MainPanel::CheckEndlessHint() {
    // Offered once the first stall's last ordinary level has three stars and
    // its endless level has not.
    const gamecore::StoreLevels& first = gamecore::AllStores().front();
    // The flag makes this a single offer, so the two places that call this check cannot show it
    // twice.
    if (LevelState(first.lastOrdinary()) != 3 || LevelState(first.last) > 2 || Flag("Endless_Level_Hint"))
        return false;
    SetFlag("Endless_Level_Hint");
    Open("prefab/main/endless_level_hint", "endless_level_hint_panel");
    return true;
}

void MainPanel::CheckSmbx() {
    UserDataMgr& data = UserDataMgr::Instance();
    int interval = ServerConfig.smbxInterval;
    // An interval below 1 turns the box off. With an interval of 5 a counter of 4 opens nothing;
    // at 5 the box opens and the count starts again from 0.
    if (interval < 1 || LevelState(lessons::kMysteryBox) < 1 || data.smbxCheckCounter < interval) return;
    Open("prefab/main/smbx_panel", "smbx_panel");
    data.smbxCheckCounter = 0;
}

// Spends the jump left in autoJumpLevelIndex. -1 means none; any other negative number opens that
// level's start panel directly, so -12 opens level 12 without looking at its store or state. A
// positive 12 goes by them: the start panel if the state is 0, the store's level list if it is
// not, and the unlock panel if the store is still locked.
bool MainPanel::CheckAutoJumpLevel() {
    UserDataMgr& data = UserDataMgr::Instance();
    int n = data.autoJumpLevelIndex;
    // Cleared before anything opens, so one request makes one jump.
    data.autoJumpLevelIndex = -1;
    if (n == -1) return false;
    if (n < 0) {
        ShowLevelDetailPanle(-n);
        return true;
    }
    StoreNumber store = data.GetLevelGameType(LevelNumber(n));
    if (data.GetStoreUnlocked(store)) {
        if (LevelState(LevelNumber(n)) == 0)
            ShowLevelDetailPanle(n);
        else
            ShowLevelListPanel(n);
    } else if (store.value != 0 && store.value != 501 && store.value != 801 && HasKitchen(store)) {
        // Noted by hand because OpenUnlockPanel does not go through Open. Stores 0, 501 and 801,
        // and a store without a kitchen, do not get here.
        opened.push_back("unlock");
        OpenUnlockPanel(store);
    }
    // Also true when a locked store opened nothing: the jump is spent, and the caller leaves the
    // endless hint for another entry.
    return true;
}

void MainPanel::ShowLevelDetailPanle(int level) {
    UserDataMgr& data = UserDataMgr::Instance();
    // The level and its store are left in UserDataMgr before the pop-up is asked for, since Open
    // carries only a bundle and a name.
    data.curChooseLevelIndex = level;
    data.curChooseGameType = data.GetLevelGameType(LevelNumber(level));
    auto made = gamecore::LevelFactory::CreateLevelConfig(LevelNumber(level));
    // A level whose config could not be made falls to the ordinary start panel.
    if (made && made->levelType == gamecore::LevelType::Endless)
        Open("prefab/main/endless_level_detail", "endless_level_detail_panel");
    else
        Open("prefab/main/level_detail", "level_detail_panel");
}

void MainPanel::ShowLevelListPanel(int level) {
    StoreNumber store = UserDataMgr::Instance().GetLevelGameType(LevelNumber(level));
    opened.push_back("level_list_panel");
    OpenLevelList(store);
}

// ---- Guides ----

bool MainPanel::ShowGuide(int id, engine::Object* target, float delay, engine::Object* lit,
                          std::string_view tip, gamecore::TipsPlace place) {
    // No target answers false, so a chain of guides goes on to the next; this is what lets callers
    // pass a button that may be absent.
    if (!target) return false;
    // An installed hook takes the guide over completely and answers for it; it is not given the
    // lit object, the tip or the tip's place.
    if (MapHooks::showGuide) return MapHooks::showGuide(id, target, delay);
    if (!guideUI) return false;
    auto step = std::make_shared<gamecore::GuideData>();
    step->id = id;
    step->target = engine::Ref<engine::Object>(target);
    step->lit = engine::Ref<engine::Object>(lit);
    step->eventType = gamecore::GuideEventType::Click;
    if (!tip.empty()) step->tips = Term(tip);
    step->tipsPlace = place;
    step->isForceGuide = true;
    // The first game's step is marked done by the tap that starts the first level.
    step->isAutoSaveData = id != kGuideFirstGame;
    guideUI->ShowGuide(step, delay);
    return true;
}

bool MainPanel::CheckGuideStoryBook() {
    if (LevelState(lessons::kStoryBook) != 0 || GuideDone(kGuideStoryBook)) return false;
    return ShowGuide(kGuideStoryBook, storyBookBtn ? &storyBookBtn->object() : nullptr, 0.5f, nullptr,
                     "guide_open_story_book", gamecore::TipsPlace::AboveTarget);
}

bool MainPanel::CheckGuideTask() {
    playerdata::TaskMgr* tasks = playerdata::TaskMgr::current();
    // The guide is forced and waits for a tap on its target, so it is not offered while the button
    // is missing or hidden.
    if (!taskBtn || !taskBtn->object().activeInHierarchy() ||
        UserDataMgr::Instance().GetCurInProcessStore().value > 400 || !tasks ||
        !tasks->IsExistCanGetReward() || GuideDone(kGuideTaskReward))
        return false;
    return ShowGuide(kGuideTaskReward, &taskBtn->object(), 0.5f, nullptr, "guide_get_task_reward",
                     gamecore::TipsPlace::AboveTarget);
}

bool MainPanel::CheckGuideAchievement() {
    playerdata::AchievementMgr* achievements = playerdata::AchievementMgr::current();
    // Unlike the task guide, this leaves a missing button to ShowGuide, which answers false for
    // it.
    if (UserDataMgr::Instance().GetCurInProcessStore().value > 400 || !achievements ||
        !achievements->IsExistCanGetReward() || GuideDone(kGuideAchievementReward))
        return false;
    return ShowGuide(kGuideAchievementReward, achievementBtn ? &achievementBtn->object() : nullptr, 0.5f,
                     nullptr, "guide_get_achievement_reward", gamecore::TipsPlace::AboveTarget);
}

bool MainPanel::OnCheckGuideFirstGame() {
    // Doubles as the handler of Check_Guide_First_Game, so it tests the guide again although
    // AfterCover has just done so.
    if (GuideDone(kGuideFirstGame) || !jianBingBtn || !jianBingBtn->tapArea) return false;
    opened.push_back("first_game_guide");
    // The light takes in the whole stall with its name plank; a circle as wide
    // as the tap area would leave the plank's lower corners in the dark. The
    // words stand right of it, over the street's locked stalls, since the
    // stall stands at the street's left end on every screen.
    return ShowGuide(kGuideFirstGame, &jianBingBtn->tapArea->object(), 0, jianBingBtn->object().Find("drawn"),
                     "guide_open_first_store", gamecore::TipsPlace::RightOfTarget);
}

// ---- Free diamonds ----

void MainPanel::OnFreeDiamondBtn() {
    // The index is kept only if an ad really started; OnFreeDiamondReward compares it to know that
    // the reward belongs to this button.
    if (ShowRewardAd()) curAdIndex = CurShowRewardAdIndex();
    effects::AnalyticsEvent::Post("click_free_diamond_btn");
}

void MainPanel::OnFreeDiamondReward() {
    // -1 means this panel is waiting for no ad. An ad shown from elsewhere raises the same event
    // under another index, and is ignored here.
    if (curAdIndex < 0 || curAdIndex != CurShowRewardAdIndex()) return;
    // Cleared before paying, so a second event for the same ad gives nothing.
    curAdIndex = -1;
    int diamonds = ServerConfig.adRewardDiamondCount;
    // Credited before the panel is opened: the pop-up only displays the amount, and the diamonds
    // do not depend on its loading.
    UserDataMgr::Instance().UpdateUserDiamond(diamonds, false);
    auto pop = OpenPop("prefab/main/get_reward", "get_reward_panel");
    // The callback is handed to the pop-up itself; a shared pointer in it could keep the pop-up
    // alive through its own callback.
    std::weak_ptr<framework::ui::PopLayout> weak = pop;
    pop->AddNotifyLoadedCB([weak, diamonds] {
        if (auto p = weak.lock())
            if (auto* panel = p->GetScript<GetRewardPanel>()) panel->SetDiamond(diamonds);
    });
}

DEFINE_COMPONENT(MainPanel);

}  // namespace meta::map
