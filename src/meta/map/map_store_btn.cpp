#include "meta/map/map_store_btn.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/map/map_tables.h"
#include "meta/map/store_icons.h"

#include "playerdata/data/guide_ids.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/server_time_mgr.h"
#include "shell/app/server_config.h"
#include "shell/stages/stages.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "framework/ui/ui_overlay.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/stores.h"
#include "gameplay/panel/game_loading.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace meta::map {

namespace GameEvent = gamecore::GameEvent;
using gamecore::LevelNumber;
using gamecore::StoreNumber;
using playerdata::UserDataMgr;

namespace {

bool LevelPassed(LevelNumber level) { return UserDataMgr::Instance().GetLevelState(level) >= 1; }

// A store that cannot be bought yet says which level opens it, at the store.
void RefuseUntilPassed(LevelNumber level, const engine::Object& tapped) {
    std::string text = TermWithLevel("tips_unlock_pre_store", gamecore::GetLevelTitle(level));
    framework::ui::UIOverlay::Instance().ShowTipAt(text, tapped);
    PlaySound("audio|click");
}

// A store without a kitchen answers every tap with this tip, at the store, and nothing else.
bool RefuseWithoutKitchen(StoreNumber store, const engine::Object& tapped) {
    if (HasKitchen(store)) return false;
    RefuseTipAt("tips_come_soon", tapped);
    PlaySound("audio|click");
    return true;
}

void SetScale(const engine::Ref<engine::Object>& part, float scale) {
    if (part) part->transform().SetLocalScale(glm::vec3(scale, scale, 1));
}

// Dims a locked stall so that the open ones stand out.
void Tint(const engine::Ref<engine::Object>& stall, bool unlocked) {
    if (!stall) return;
    if (auto* graphic = stall->Get<engine::Graphic>()) {
        graphic->SetColor(unlocked ? engine::Color::White() : engine::Color{0.72f, 0.68f, 0.66f, 1});
    }
}

// A bus handler's redraw; the event goes on to the other buttons.
template <class Button>
bool Redrawn(Button& button) {
    button.UpdateUI();
    return false;
}

// Registers a bus handler that calls the button's member while the button lives.
template <class Button, class Handler>
void Handle(Button& button, std::string_view event, Handler handler) {
    engine::Ref<Button> self(&button);
    button.AddHandler(event, [self, handler](const gamecore::EventPayload& payload) {
        if (!self) return false;
        if constexpr (std::is_invocable_v<Handler, Button&, const gamecore::EventPayload&>)
            return std::invoke(handler, *self, payload);
        else
            return std::invoke(handler, *self);
    });
}

}  // namespace

void OpenLevelList(StoreNumber store) {
    UserDataMgr::Instance().curChooseGameType = store;
    OpenPop("prefab/main/level_list", "level_list_panel");
}

void OpenUnlockPanel(StoreNumber store) {
    UserDataMgr::Instance().curChooseGameType = store;
    std::string name = "unlock_store_panel";
    if (store.value == 302)
        name = "unlock_chun_jie_store_panel";
    else if (store.value == 802)
        name = "unlock_n2_panel";
    else if (IsHiddenStore(store))
        name = "unlock_hidden_store_panel";
    OpenPop("prefab/main/unlock_store", std::move(name));
}

// ---- Regular store ----

void MapStoreBtn::OnStart() { StartStep(); }

void MapStoreBtn::StartStep() {
    Handle(*this, GameEvent::Unlock_Store_Success, &MapStoreBtn::OnUnlockSuccess);
    Handle(*this, GameEvent::Name_Set_Finished, &MapStoreBtn::OnNameSetFinished);
    Handle(*this, GameEvent::Game_Data_Reset, &MapStoreBtn::OnGameDataReset);
    connections_.push_back(Bind(tapArea, *this, &MapStoreBtn::OnClick));
    UpdateUI();
}

void MapStoreBtn::OnDestroy() {
    StopAllRoutines();
    GameEventBehaviour::OnDestroy();
}

void MapStoreBtn::UpdateUI() {
    UserDataMgr& data = UserDataMgr::Instance();
    bool unlocked = data.GetStoreUnlocked(gameType);
    SetShown(lockAnim, !unlocked);
    SetShown(comingSoon, !HasKitchen(gameType));
    Tint(shopAnim, unlocked);
    StopRoutine(sway_);
    if (lockAnim) lockAnim->transform().SetLocalEulerAngles(glm::vec3(0));
    lockState_ = unlocked ? LockState::None : CheckIsCanUnlock() ? LockState::Ready : LockState::Standby;
    if (lockState_ == LockState::Ready && object().activeInHierarchy()) sway_ = StartRoutine(SwayLock());
    SetShown(arrowAnim, data.GetCurInProcessStore() == gameType);

    ShowStoreName(nameTxt, gameType);
    if (nameTxt) nameTxt->object().SetActive(unlocked);
}

// A padlock that may be opened sways to call the player over.
engine::Routine MapStoreBtn::SwayLock() {
    double t = 0;
    while (true) {
        co_await engine::NextFrame();
        t += world().clock().deltaTime;
        float angle = static_cast<float>(std::sin(t * 6.0) * 9.0 * (std::fmod(t, 2.0) < 1.0 ? 1.0 : 0.0));
        if (lockAnim) lockAnim->transform().SetLocalEulerAngles(glm::vec3(0, 0, angle));
    }
}

bool MapStoreBtn::CheckIsCanUnlock() const {
    std::optional<LevelNumber> level = CanUnlockLevel(gameType);
    return !level || LevelPassed(*level);
}

void MapStoreBtn::OnClick() {
    UserDataMgr& data = UserDataMgr::Instance();
    // The first tap on the first stall starts its first level at once.
    const gamecore::StoreLevels& first = gamecore::AllStores().front();
    if (gameType == first.number && !data.GetGuideIdIsDone(playerdata::kGuideFirstGame)) {
        data.curChooseGameType = gameType;
        data.curChooseLevelIndex = first.first.value;
        if (auto* loading = gameplay::GameLoading::Instance()) loading->Show();
        shell::ShowGameStage();
        data.UpdateGuideIdDone(playerdata::kGuideFirstGame);
        return;
    }
    if (data.GetStoreUnlocked(gameType)) {
        if (!RefuseWithoutKitchen(gameType, object())) ShowLevelListPanel();
        return;
    }
    if (std::optional<LevelNumber> level = CanUnlockLevel(gameType); level && !LevelPassed(*level)) {
        RefuseUntilPassed(*level, object());
        return;
    }
    if (!RefuseWithoutKitchen(gameType, object())) ShowUnlockStorePanel();
}

void MapStoreBtn::ShowLevelListPanel() { OpenLevelList(gameType); }
void MapStoreBtn::ShowUnlockStorePanel() { OpenUnlockPanel(gameType); }

bool MapStoreBtn::OnUnlockSuccess() { return Redrawn(*this); }

bool MapStoreBtn::OnNameSetFinished() { return Redrawn(*this); }

bool MapStoreBtn::OnGameDataReset() { return Redrawn(*this); }

// ---- Festival store ----

bool MapFestivalBtn::FestivalOn() const {
    return gameType.value == 302 ? shell::ServerConfig.newYearOpen : shell::ServerConfig.n2Open;
}

void MapFestivalBtn::StartStep() {
    bool on = FestivalOn();
    SetShown(offCover, !on);
    if (!on) {
        object().SetActive(false);
        return;
    }
    MapStoreBtn::StartStep();
    // A stall that cannot open yet counts no days down beside its "coming soon" plank.
    SetShown(timeBtn, HasKitchen(gameType));
    timeConnection_ = Bind(timeBtn, *this, &MapFestivalBtn::OnTimeBtn);
    Handle(*this, GameEvent::Swith_Language, &MapFestivalBtn::OnSwithLanguage);
    UpdateTimeTxt();
}

int MapFestivalBtn::LeftDays(int64_t endTime, int64_t now) {
    int64_t left = endTime - now;
    int64_t days = left > 86399 ? left / 86400 : 1;
    return static_cast<int>(std::min<int64_t>(days, 100));
}

void MapFestivalBtn::UpdateTimeTxt() {
    playerdata::ServerTimeMgr* clock = playerdata::ServerTimeMgr::Instance();
    leftDay = LeftDays(endTime, clock ? clock->curTime() : 0);
    SetText(timeTxt, LeftDaysText(leftDay));
}

std::string MapFestivalBtn::LeftDaysText(int days) {
    if (days == 1) return Term("left_one_day");
    return Term("left") + std::to_string(days) + Term("day");
}

void MapFestivalBtn::OnTimeBtn() { RefuseTip("tips_n1_time_limite"); }

bool MapFestivalBtn::OnSwithLanguage() {
    UpdateTimeTxt();
    return false;
}

// ---- Secret store ----

std::string MapHideStoreBtn::RevealKey(StoreNumber store) {
    return "Hidden_Store_Chu_Xian_" + playerdata::StoreName(store);
}

void MapHideStoreBtn::OnStart() {
    Handle(*this, GameEvent::Unlock_Store_Success,
           [](MapHideStoreBtn& button, const gamecore::EventPayload& payload) {
               const auto* unlocked = std::any_cast<StoreNumber>(&payload);
               return button.OnUnlockSuccess(unlocked ? *unlocked : StoreNumber());
           });
    Handle(*this, GameEvent::Game_Data_Reset, &MapHideStoreBtn::OnGameDataReset);
    tap_ = Bind(tapArea, *this, &MapHideStoreBtn::OnClick);
    UpdateUI();
}

void MapHideStoreBtn::OnDestroy() {
    StopAllRoutines();
    GameEventBehaviour::OnDestroy();
}

void MapHideStoreBtn::UpdateUI() {
    UserDataMgr& data = UserDataMgr::Instance();
    bool unlocked = data.GetStoreUnlocked(gameType);
    // A reveal under way shows the cover, then the stall, as it goes: a redraw
    // meanwhile (another store's unlock) must not bring the lifted cover back.
    if (!unlocked && state_ == State::Revealing && CheckIsCanUnlock()) return;
    SetShown(hiddenAnim, !unlocked);
    SetShown(shopAnim, unlocked);
    Tint(shopAnim, true);
    if (engine::Object* name = object().Find("name")) name->SetActive(unlocked);
    SetShown(arrowAnim, false);
    SetShown(comingSoon, !unlocked && CheckIsCanUnlock() && !HasKitchen(gameType));
    if (unlocked) {
        StopRoutine(reveal_);
        SetShown(topEventMask, false);
        SetShown(lockAnim, false);
        SetShown(arrowAnim, data.GetCurInProcessStore() == gameType);
        state_ = State::Unlocked;
        return;
    }
    SetShown(lockAnim, true);
    if (!CheckIsCanUnlock()) {
        SetScale(lockAnim, 0);
        state_ = State::Hidden;
        return;
    }
    if (playerdata::UserDefaults::GetBool(RevealKey(gameType))) {
        SetScale(lockAnim, 0.8f);
        ShowLockedStall();
        state_ = State::Appeared;
        return;
    }
    // Stored before the reveal plays, so that it plays once even if the map is left meanwhile.
    playerdata::UserDefaults::SetBool(RevealKey(gameType), true);
    state_ = State::Revealing;
    reveal_ = StartRoutine(Reveal());
}

// Once its cover has lifted, a secret store still locked stands as any locked
// store does: its stall dimmed under the padlock, the chain over its name.
void MapHideStoreBtn::ShowLockedStall() {
    if (hiddenAnim) hiddenAnim->SetActive(false);
    SetShown(shopAnim, true);
    Tint(shopAnim, false);
}

// The cover lifts after two seconds and the padlock pops in, with taps held off the map.
engine::Routine MapHideStoreBtn::Reveal() {
    if (EconomyHooks::setLowFps) EconomyHooks::setLowFps(60, true);
    SetShown(topEventMask, true);
    SetScale(lockAnim, 0);
    co_await engine::Wait(2.0);
    ShowLockedStall();
    co_await engine::Wait(0.52);
    PlaySound("audio|hidden_show");
    co_await engine::Wait(0.2);
    struct Step {
        float to;
        double seconds;
    };
    for (Step step : {Step{0.9f, 0.2}, Step{0.75f, 0.15}, Step{0.8f, 0.1}}) {
        float from = lockAnim ? lockAnim->transform().localScale().x : 0;
        for (double t = 0; t < step.seconds;) {
            co_await engine::NextFrame();
            t += world().clock().deltaTime;
            SetScale(lockAnim, from + (step.to - from) * static_cast<float>(std::min(t / step.seconds, 1.0)));
        }
    }
    SetShown(topEventMask, false);
    if (EconomyHooks::setLowFps) EconomyHooks::setLowFps(30, false);
    state_ = State::Appeared;
}

bool MapHideStoreBtn::CheckIsCanUnlock() const { return LevelPassed(HiddenAppearLevel(gameType)); }

void MapHideStoreBtn::OnClick() {
    UserDataMgr& data = UserDataMgr::Instance();
    if (state_ == State::Revealing) return;
    if (data.GetStoreUnlocked(gameType)) {
        if (RefuseWithoutKitchen(gameType, object())) return;
        data.curChooseGameType = gameType;
        if (data.isCanShowHiddenStoreTipsPanel)
            ShowHiddenTipsPanel();
        else
            ShowLevelListPanel();
        return;
    }
    if (!CheckIsCanUnlock()) {
        RefuseUntilPassed(HiddenAppearLevel(gameType), object());
        return;
    }
    if (!RefuseWithoutKitchen(gameType, object())) ShowUnlockStorePanel();
}

void MapHideStoreBtn::ShowHiddenTipsPanel() {
    UserDataMgr::Instance().curChooseGameType = gameType;
    OpenPop("prefab/main/hidden_store_tips", "hidden_store_tips_panel");
}

void MapHideStoreBtn::ShowLevelListPanel() { OpenLevelList(gameType); }
void MapHideStoreBtn::ShowUnlockStorePanel() { OpenUnlockPanel(gameType); }

// Any store's unlock moves the store in progress, and so the arrow; the whole
// button is redrawn, which also turns this store's cover into its stall.
bool MapHideStoreBtn::OnUnlockSuccess(StoreNumber) { return Redrawn(*this); }

bool MapHideStoreBtn::OnGameDataReset() { return Redrawn(*this); }

// ---- The secret store's tip ----

void HiddenStoreTipsPanel::OnStart() {
    close_ = Bind(closeBtn, *this, &HiddenStoreTipsPanel::Dispose);
    UserDataMgr::Instance().isCanShowHiddenStoreTipsPanel = false;
    engine::Ref<HiddenStoreTipsPanel> self(this);
    Invoke(5.0, [self] {
        if (self) self->Dispose();
    });
}

void HiddenStoreTipsPanel::Dispose() {
    CancelInvokes();
    if (isDisposed) return;
    isDisposed = true;
    if (closeBtn) closeBtn->interactable = false;
    // The level list opens in its place at once, so the tip goes without its exit.
    ClosePop(*this, false);
    OpenLevelList(UserDataMgr::Instance().curChooseGameType);
}

DEFINE_COMPONENT(MapStoreBtn);
DEFINE_COMPONENT(MapFestivalBtn);
DEFINE_COMPONENT(MapHideStoreBtn);
DEFINE_COMPONENT(HiddenStoreTipsPanel);

}  // namespace meta::map
