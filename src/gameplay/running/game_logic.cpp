/*
 * Runs one level from its creation to its result pop-up, as the single level controller that the
 * rest of the game reaches through `current()`. On creation it replaces any earlier controller,
 * copies the chosen boosters and builds the level; once the stage has loaded, a routine lifts the
 * loading screen. The end of the level is taken once, and a chain of routines then tells the
 * listeners, records the result and shows the win, lose or endless pop-up. Energy, tasks,
 * achievements, the pop-up manager and the way home are reached through a shared set of
 * replaceable hooks.
 */
#include "gameplay/running/game_logic.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/kitchen_on_screen.h"
#include "gameplay/panel/game_loading.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/energy_mgr.h"
#include "playerdata/progress/task_mgr.h"

#include "actions/effects/hooks.h"
#include "actions/effects/main_camera.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/stage_runner.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace gameplay {

namespace {

// Held inside a function so that it is built on first use, whatever order the program's other
// statics start in.
engine::Ref<GameLogic>& Current() {
    static engine::Ref<GameLogic> current;
    return current;
}

// May be null, so the helpers below test it and a game without the audio manager simply stays
// silent.
framework::ZuvAudioPlayManager* Audio() { return framework::ZuvAudioPlayManager::instance(); }

void StopAllSounds() {
    if (auto* audio = Audio()) audio->StopAllAudio(false);
}

void PlayOnce(std::string_view sound) {
    if (auto* audio = Audio()) audio->Play(sound);
}

// A result pop-up: not closed by a touch outside, dimmed, not blurred.
std::shared_ptr<framework::ui::PopLayout> ShowResult(std::string_view name, std::string_view id,
                                                     bool isSystemDialog = false) {
    auto pop = std::make_shared<framework::ui::PopLayout>(
        std::string(GameLogic::kBalanceBundle), std::string(name), std::string(id), true, isSystemDialog);
    pop->isBlurBackGround = false;
    // An installed `popManager` hook decides which manager shows the pop-up; without one the
    // pop-up picks its own default.
    if (GameLogic::hooks().popManager)
        pop->show(GameLogic::hooks().popManager());
    else
        pop->show();
    // Handed back already shown, so that a caller can still hang a dispose callback on it.
    return pop;
}

// The stores whose stars count towards an achievement; the two festival
// stores have none.
struct StoreStarsAchievement {
    int store;
    std::string_view achievement;
};
// The names are parsed as `AchievementID` when they are used, so a misspelt one sets nothing and
// raises no error. A store's number is matched whole: 402 sets "Shop_Total_Stars_S1", while 401
// sets "Shop_Total_Stars_4".
constexpr std::array kStoreStars{
    StoreStarsAchievement{101, "Shop_Total_Stars_1"},   StoreStarsAchievement{201, "Shop_Total_Stars_2"},
    StoreStarsAchievement{301, "Shop_Total_Stars_3"},   StoreStarsAchievement{401, "Shop_Total_Stars_4"},
    StoreStarsAchievement{501, "Shop_Total_Stars_5"},   StoreStarsAchievement{402, "Shop_Total_Stars_S1"},
    StoreStarsAchievement{601, "Shop_Total_Stars_6"},   StoreStarsAchievement{701, "Shop_Total_Stars_7"},
    StoreStarsAchievement{702, "Shop_Total_Stars_S2"},  StoreStarsAchievement{801, "Shop_Total_Stars_8"},
    StoreStarsAchievement{901, "Shop_Total_Stars_9"},   StoreStarsAchievement{1001, "Shop_Total_Stars_10"},
    StoreStarsAchievement{1002, "Shop_Total_Stars_S3"}, StoreStarsAchievement{1101, "Shop_Total_Stars_11"},
    StoreStarsAchievement{1201, "Shop_Total_Stars_12"}, StoreStarsAchievement{1301, "Shop_Total_Stars_13"},
    StoreStarsAchievement{1302, "Shop_Total_Stars_S4"}, StoreStarsAchievement{1401, "Shop_Total_Stars_14"},
    StoreStarsAchievement{1501, "Shop_Total_Stars_15"}, StoreStarsAchievement{1601, "Shop_Total_Stars_16"},
    StoreStarsAchievement{1602, "Shop_Total_Stars_S5"}, StoreStarsAchievement{1701, "Shop_Total_Stars_17"},
};

}  // namespace

GameLogic* GameLogic::current() { return Current().get(); }

// The progress managers of the player data answer by default: a counter's
// name is a daily task, an achievement, or both ("Service_Any_Customer").
static RunningLevelHooks ProgressCounters() {
    RunningLevelHooks counters;
    // Without an energy manager the answer is 0, which counts as no unlimited energy, so the level
    // is charged for.
    counters.unlimitedEnergyLeft = [] {
        playerdata::EnergyMgr* energy = playerdata::EnergyMgr::Instance();
        return energy ? double(energy->infiniteLeftTime) : 0.0;
    };
    counters.addCount = [](std::string_view name, int amount) {
        // The two lookups are independent rather than either-or, so a name that is both a task and
        // an achievement moves both. A name that is neither is dropped silently.
        if (auto task = engine::ParseEnum<playerdata::TaskID>(name); task && playerdata::TaskMgr::current())
            playerdata::TaskMgr::current()->UpdateProcess(*task, amount);
        if (auto achievement = engine::ParseEnum<playerdata::AchievementID>(name);
            achievement && playerdata::AchievementMgr::current())
            playerdata::AchievementMgr::current()->UpdateProcess(*achievement, amount);
    };
    // Sets the total instead of adding to it, so winning the same level again cannot count its
    // stars twice.
    counters.setAchievement = [](std::string_view name, int value) {
        if (auto achievement = engine::ParseEnum<playerdata::AchievementID>(name);
            achievement && playerdata::AchievementMgr::current())
            playerdata::AchievementMgr::current()->SetProcess(*achievement, value);
    };
    return counters;
}

// The one set is shared by every level and handed out by reference: a hook replaced here stays
// replaced for later levels. A hook may be left empty, which is why callers in this file test each
// before calling it.
RunningLevelHooks& GameLogic::hooks() {
    static RunningLevelHooks installed = ProgressCounters();
    return installed;
}

void GameLogic::OnCreate() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    gamecore::LevelNumber chosen{data.curChooseLevelIndex};
    engine::log::Info("GameLogic: level {}", chosen.value);
    if (GameLogic* old = current(); old && old != this) {
        engine::log::Error("an old GameLogic was not destroyed");
        engine::log::Error("Old GameLogic lvIndex:{}", old->levelIndex().value);
        // Cleared before the old controller is destroyed, so that code running during its
        // destruction does not find it as the current one. The new one takes the place only
        // afterwards.
        Current() = {};
        world().DestroyNow(*old);
    }
    Current() = engine::Ref<GameLogic>(this);
    mainCamera.Reset(effects::MainCamera(world()));
    // Seated now, before the kitchen's parts start and note where they stand
    // (a visitor's slide brings the counter back there).
    kit::SeatKitchenOnScreenBottom(object());
    // Copied for the length of this level, because the end of the level clears the choices in the
    // player data.
    isBuHuiKaoHu = data.isBuHuiKaoHu;
    isInstantMake = data.isInstantMake;
    isDoubleCoin = data.isDoubleCoin;
    isAutoSend = data.isAutoSend;
    // Stays null for a number that is no level. The controller still lives on then, so the methods
    // that use `gameLevel` test it first.
    gameLevel = gamecore::LevelFactory::CreateLevelConfig(chosen);
    if (!gameLevel)
        engine::log::Error("GameLogic: {} is no level", chosen.value);
    else
        gameLevel->SetProgress(&data);
    // Only store levels take the world's random source; the cast gives null for other kinds and
    // for no level at all.
    if (auto* store = dynamic_cast<gamecore::StoreLevel*>(gameLevel.get()))
        store->SetRandom(world().random());
}

void GameLogic::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    // Clears the entry only while it still points here, so that a controller going away late does
    // not wipe out its successor.
    if (current() == this) Current() = {};
    engine::log::Info("GameLogic destroyed: level {}", levelIndex().value);
}

void GameLogic::SetIsCanCooking(bool value) {
    // Stored before the listeners run, so one that reads it back sees the new value. They are told
    // on every call, even when the value has not changed.
    isCanCooking_ = value;
    ExecHandlers(gamecore::GameEvent::Is_Can_Cooking_Change, value);
}

void GameLogic::Count(std::string_view counter, int amount) {
    if (hooks().addCount) hooks().addCount(counter, amount);
}

// Passes a station's named event on to the level's rules. The two ordering hooks exist on every
// kind of level and go without `object`; any other name reaches store levels only and is ignored
// elsewhere.
void GameLogic::StationHook(std::string_view hook, engine::Component& station, engine::Object* object) const {
    if (!gameLevel) return;
    if (hook == "OnNpcDianCan") {
        gameLevel->OnNpcDianCan(&station);
        return;
    }
    if (hook == "OnCustomerDianCan") {
        gameLevel->OnCustomerDianCan(&station);
        return;
    }
    if (auto* store = dynamic_cast<gamecore::StoreLevel*>(gameLevel.get()))
        store->OnStationHook(hook, &station, object);
}

void GameLogic::OnGameStageLoaded() { StartRoutine(ReadyToStart()); }

// Waits at least one frame, then for as long as the stage switch runs, before the cover is lifted
// and the start is reported.
engine::Routine GameLogic::ReadyToStart() {
    co_await engine::NextFrame();
    // The kitchen is made ready to be drawn under the cover; the level starts as it shows.
    while (framework::ui::StageSwitchRunning()) co_await engine::NextFrame();
    engine::log::Info("loading screen hidden, level {} starts", levelIndex().value);
    if (GameLoading* loading = GameLoading::Instance()) loading->Hide();
    PostLevelEvent("__Start");
}

// Energy is taken when the rush begins, not when the level loads, so leaving before then costs
// none. Unlimited energy must have at least 1 left to spare the charge: with 0.5 left, one energy
// is still taken.
void GameLogic::OnRushTimeStarted() {
    isRushTimeStarted = true;
    bool unlimited = hooks().unlimitedEnergyLeft && hooks().unlimitedEnergyLeft() >= 1;
    if (!unlimited) playerdata::UserDataMgr::Instance().UpdateUserEnergy(-1);
}

// Stops the world's clock, which is also the only record of the pause: `IsPaused` reads the scale
// back.
void GameLogic::OnPause() {
    world().clock().timeScale = 0;
    if (auto* audio = Audio()) audio->PauseAllEffect();
}

void GameLogic::OnResume() {
    world().clock().timeScale = 1;
    if (auto* audio = Audio()) audio->ResumeAllEffect();
}

// Any scale but 1 counts as paused, so a clock merely slowed to 0.5 would too.
bool GameLogic::IsPaused() const { return world().clock().timeScale != 1; }

void GameLogic::OnGameEnd(bool isPass) {
    // The first result stands: a loss reported after a win, or the reverse, changes nothing and
    // starts no second pop-up.
    if (isGameEnded) return;
    isGameEnded = true;
    isGamePassed = isPass;
    // Cooking is shut off at once, ahead of the routine that works out the result.
    SetIsCanCooking(false);
    PostLevelEvent("__End");
    StartRoutine(GameEndProcess(isPass));
}

engine::Routine GameLogic::GameEndProcess(bool isPass) {
    ExecHandlers(gamecore::GameEvent::Game_End, isPass);
    co_await engine::NextFrame();
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // The boosters are used up whether the level was won or lost. This comes before the test for a
    // level, so they are cleared even when there is none.
    data.isBuHuiKaoHu = data.isInstantMake = data.isDoubleCoin = data.isAutoSend = false;
    if (!gameLevel) co_return;

    // Endless levels are tested first because `isPass` does not decide their result: only `Star3`
    // counts as a pass, and the level is told of its end either way.
    if (IsEndless()) {
        gameLevel->OnLevelPass(levelState);
        PostLevelEvent(levelState == gamecore::LevelState::Star3 ? "_Pass_Star3" : "_Lose");
        StartRoutine(ShowEndlessBalance());
    } else if (isPass) {
        // Runs before the stars are counted below, since that count is read from the player data
        // the level was given as its progress.
        gameLevel->OnLevelPass(levelState);
        if (levelState == gamecore::LevelState::Star3) Count("Get_Some_3_Star");
        Count("Pass_Any_Level");
        CountStoreStars();
        // Built from the state's name, so level 12 passed with `Star3` posts "L12_Pass_Star3".
        PostLevelEvent(fmt::format("_Pass_{}", engine::EnumName(levelState)));
        StartRoutine(ShowBalanceWin());
    } else {
        Count("Lose_Many_Times");
        PostLevelEvent("_Lose");
        StartRoutine(ShowBalanceLose());
    }
}

// Sends the store's whole star count rather than this level's share. A store without an entry in
// the table sets nothing.
void GameLogic::CountStoreStars() const {
    if (!hooks().setAchievement) return;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    gamecore::StoreNumber store = data.GetLevelGameType(levelIndex());
    for (const StoreStarsAchievement& entry : kStoreStars)
        if (entry.store == store.value)
            hooks().setAchievement(entry.achievement, data.GetStoreStarsCount(store));
}

engine::Routine GameLogic::ShowBalanceWin() {
    // The god of wealth's rain shows the win itself once the envelopes are in.
    if (isCaiShenSendGift) {
        engine::log::Info("win screen held back for the god of wealth's envelopes");
        co_return;
    }
    engine::log::Info("showing the win screen of level {}", levelIndex().value);
    StopAllSounds();
    PlayOnce("audio|level_win");
    co_await engine::Wait(1.5);
    ShowResult("win", "win");
}

// The level's sounds play on for 1 second before the lose sound, and the pop-up follows 0.5 later.
// It thus appears 1.5 after the start, as the win screen does.
engine::Routine GameLogic::ShowBalanceLose() {
    engine::log::Info("showing the lose screen of level {}", levelIndex().value);
    co_await engine::Wait(1);
    StopAllSounds();
    PlayOnce("audio|level_lose");
    co_await engine::Wait(0.5);
    ShowResult("lose", "lose");
}

// With three stars the reward panel comes first and the balance panel opens when it is disposed
// of; otherwise the balance panel follows the lose sound directly.
engine::Routine GameLogic::ShowEndlessBalance() {
    engine::log::Info("showing the endless result of level {}", levelIndex().value);
    StopAllSounds();
    if (levelState == gamecore::LevelState::Star3) {
        PlayOnce("audio|level_win");
        auto pop = ShowResult("endless_reward_anim_panel", "", true);
        // The pop-up may outlast this controller, so the callback holds a reference it can test
        // instead of a bare `this`.
        engine::Ref<GameLogic> self(this);
        pop->DisposeCallback = [self] {
            if (self) self->PopEndlessBalancePanel();
        };
        co_return;
    }
    PlayOnce("audio|level_lose");
    co_await engine::Wait(1.5);
    PopEndlessBalancePanel();
}

void GameLogic::PopEndlessBalancePanel() { ShowResult("endless_balance", "endless_balance"); }

void GameLogic::StartCaiShenBalanceWinProcess() { StartRoutine(CaiShenBalanceWinProcess()); }

engine::Routine GameLogic::CaiShenBalanceWinProcess() {
    co_await engine::Wait(1.5);
    // Tested after the wait, as the level can be lost meanwhile. Only a level that has ended in a
    // loss stops here; one won or still running goes on to the win screen.
    if (isGameEnded && !isGamePassed) co_return;
    ExecHandlers(gamecore::GameEvent::Notify_User_Assets_UI_Exit);
    ExecHandlers(gamecore::GameEvent::Notify_Lv_Condition_UI_Entry);
    ExecHandlers(gamecore::GameEvent::Notify_Lv_In_Use_Prop_UI_Entry);
    ShowCaiShenBalanceWin();
}

void GameLogic::ShowCaiShenBalanceWin() {
    // A level lost during the envelope rain has shown its lose screen; it gets no win screen as well.
    if (isGameEnded && !isGamePassed) return;
    engine::log::Info("showing the win screen of level {} after the envelopes", levelIndex().value);
    StopAllSounds();
    PlayOnce("audio|level_win");
    ShowResult("win", "win");
}

// Where to go is left to the hook; with none installed, only the sounds stop.
void GameLogic::BackHome() {
    StopAllSounds();
    if (hooks().backHome) hooks().backHome();
}

// The suffix is joined on as it is and must bring its own underscores: "__Start" on level 12 gives
// "L12__Start".
void GameLogic::PostLevelEvent(std::string_view suffix) const {
    effects::AnalyticsEvent::Post(fmt::format("L{}{}", levelIndex().value, suffix));
}

DEFINE_COMPONENT(GameLogic);

}  // namespace gameplay
