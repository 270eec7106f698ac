/*
 * Turns the buttons and text fields of a developer pop-up into direct writes to the player's saved
 * progress. A click runs a handler that reads its numbers from the fields, stops without writing
 * if one is unusable, and otherwise changes the stored data. Edits of the counts, the level
 * progress and the full wipe then fire a game event so that listeners can follow. The edits stay
 * local until an upload, which the save button, the wipe and closing the panel each request.
 */
#include "devtools/test_panel/super_test_panel.h"

#include "meta/map/set_name_panel.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/energy_mgr.h"
#include "shell/net/http_mgr.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"

#include "framework/core/string_util.h"
#include "framework/ui/dialog.h"
#include "framework/ui/panel_steps.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_overlay.h"

#include "engine/scene/log.h"

#include <map>

namespace devtools {
namespace {

namespace GameEvent = gamecore::GameEvent;
using gamecore::LevelNumber;
using gamecore::LevelState;
using gamecore::StoreNumber;

constexpr int kWipedEnergy = 5;
// The text spells out 101 and 1746, so it has to change together with kFirstLevel and kLastLevel.
constexpr std::string_view kLevelRangeTip = "输入错误，请输入101-1746范围的数字";
// The text spells out -1 to 3 while the check uses LevelState::Lock and LevelState::Star3, so a
// change to those values needs one here too.
constexpr std::string_view kStarRangeTip = "输入错误，请输入-1到3范围的数字";

void Fire(std::string_view event, const gamecore::EventPayload& payload = {}) {
    gamecore::GameDriver::Instance().ExecHandlers(event, payload);
}

// The stores whose first level opens them, by that level; the first store is open from the start.
std::map<int, StoreNumber> StoreFirstLevels() {
    // Keyed by level so that SetLevelProcess can look up each level it passes. The loop starts at
    // index 1 to leave out the first store, and with no stores the map stays empty.
    std::map<int, StoreNumber> first;
    auto stores = gamecore::AllStores();
    for (size_t i = 1; i < stores.size(); ++i) first[stores[i].first.value] = stores[i].number;
    return first;
}

// The answer is optional. Without an HttpMgr a given answer is called at once with false, so the
// caller still hears of the failure.
void UploadForced(shell::HttpMgr::Answer answer = {}) {
    if (shell::HttpMgr* http = shell::HttpMgr::Instance()) {
        http->TrySaveUserDataToServer(true, std::move(answer));
    } else if (answer) {
        answer(false);
    }
}

}  // namespace

void SuperTestPanel::OnStart() {
    // Binds a button to a member function. Each callback holds a reference to the panel and tests
    // it at the click, so a click after the panel is gone does nothing. A button left unassigned
    // is skipped, and the rest still work.
    auto attach = [self = engine::Ref(this)](const engine::Ref<engine::Button>& button,
                                             void (SuperTestPanel::*handler)()) {
        if (!button) return;
        button->onClick
            .Connect([self, handler] {
                if (self) ((*self).*handler)();
            })
            .Release();
    };
    attach(saveUserDataToServer, &SuperTestPanel::OnSaveUserDataToServer);
    attach(downloadUserData, &SuperTestPanel::OnDownloadUserData);
    attach(resetUserDefault, &SuperTestPanel::OnResetUserDefault);
    attach(levelProcessBtn, &SuperTestPanel::SetLevelProcess);
    attach(coinCountBtn, &SuperTestPanel::SetCoinCount);
    attach(diamondCountBtn, &SuperTestPanel::SetDiamondCount);
    attach(tiLiCountBtn, &SuperTestPanel::SetTiLiCount);
    attach(levelStarSetBtn, &SuperTestPanel::OnSetLevelStar);
    attach(setNameBtn, &SuperTestPanel::OnSetNameBtn);
    attach(maxBtn, &SuperTestPanel::OnMaxBtn);
    attach(closeBtn, &SuperTestPanel::OnCloseBtn);
}

std::optional<int> SuperTestPanel::ReadNumber(std::string_view text, std::string_view what) {
    auto value = framework::StringUtil::ParseNumber<int>(text);
    if (!value) engine::log::Warning("the test panel's {} is no whole number: \"{}\"", what, text);
    return value;
}

// A missing field reads as empty text, so it ends like a typing mistake: a logged warning and no
// value.
std::optional<int> SuperTestPanel::Read(const engine::Ref<engine::InputField>& field,
                                        std::string_view what) const {
    return ReadNumber(field ? std::string_view(field->text) : std::string_view(), what);
}

// Writes the text to the status label as well as the overlay, because the overlay tip may not be
// visible on every screen. Both the label and the title may be absent.
void SuperTestPanel::Tip(std::string_view text) {
    if (status) status->SetText(std::string(text));
    auto& overlay = framework::ui::UIOverlay::Instance();
    if (title)
        overlay.ShowTipOver(text, *title);
    else
        overlay.ShowTip(text);
}

// Both numbers are checked before anything is stored, so a bad star count leaves the level as it
// was. A field that holds no number ends the handler with only a log line, while a number out of
// range also shows a tip.
void SuperTestPanel::OnSetLevelStar() {
    auto level = Read(levelIndex, "level number");
    if (!level) return;
    // A number in range that names no level would store a state for nothing.
    if (*level < kFirstLevel || *level > kLastLevel ||
        !gamecore::LevelFactory::CreateLevelConfig(LevelNumber(*level))) {
        Tip(kLevelRangeTip);
        return;
    }
    auto stars = Read(levelStar, "star count");
    if (!stars) return;
    if (*stars < int(LevelState::Lock) || *stars > int(LevelState::Star3)) {
        Tip(kStarRangeTip);
        return;
    }
    playerdata::UserDataMgr::Instance().ForceSetLevelState(LevelNumber(*level), LevelState(*stars));
    Tip("设置关卡星级成功");
}

// Passes every listed level below the target with three stars, leaving the target and later levels
// untouched. With 104 typed, levels up to 103 are passed; with 101 none is, yet the reset event
// and the success tip still follow.
void SuperTestPanel::SetLevelProcess() {
    auto target = Read(levelProcess, "level number");
    if (!target) return;
    if (*target < kFirstLevel || *target > kLastLevel) {
        Tip(kLevelRangeTip);
        return;
    }
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    auto opens = StoreFirstLevels();
    for (LevelNumber level : gamecore::LevelFactory::GetAllLevelIndexs()) {
        // Stopping here relies on the level list being in ascending order; a smaller number
        // further on would be missed.
        if (level.value >= *target) break;
        auto config = gamecore::LevelFactory::CreateLevelConfig(level);
        if (!config) continue;
        // The config is given the player data before OnLevelPass is called on it below.
        config->SetProgress(&data);
        data.UpdateLevelState(level, LevelState::Star3);
        config->OnLevelPass(LevelState::Star1);
        // A store opens only when its first level is itself passed. If that level were 131, a
        // target of 131 would leave the store alone and 132 would unlock it and make it the
        // current one.
        if (auto store = opens.find(level.value); store != opens.end()) {
            Fire(GameEvent::Unlock_Store_Success, store->second);
            data.SetStoreUnlocked(store->second);
            data.SetCurInProcessStore(store->second);
        }
    }
    // Fired once after the loop, so listeners react to the finished progress and not to each
    // level.
    Fire(GameEvent::Game_Data_Reset);
    Tip("设置关卡进度成功");
}

// Shared by the coin, diamond and energy buttons, which differ only in the Count they pass. The
// preference is written before the event fires, so a handler that reads it back finds the new
// number.
void SuperTestPanel::SetCount(const engine::Ref<engine::InputField>& field, const Count& count) {
    auto value = Read(field, count.what);
    if (!value) return;
    // Straight into the store, past any cap that the game's own writes keep (energy's five).
    playerdata::UserDefaults::SetInt(count.key, *value);
    if (count.saveNow) playerdata::UserDefaults::Save();
    Fire(count.event, *value);
    Tip(count.tip);
}

void SuperTestPanel::SetCoinCount() {
    SetCount(coinCount, {"coin count", playerdata::UserDefaults::User_Coin_Count, GameEvent::Coin_Update_UI,
                         "设置金币数成功"});
}

void SuperTestPanel::SetDiamondCount() {
    SetCount(diamondCount, {"diamond count", playerdata::UserDefaults::User_Diamond_Count,
                            GameEvent::Diamond_Update_UI, "设置钻石数成功"});
}

void SuperTestPanel::SetTiLiCount() {
    SetCount(tiLiCount, {"energy count", playerdata::UserDefaults::User_Energy_Count,
                         GameEvent::Energy_Update, "设置体力数成功", true});
}

void SuperTestPanel::OnSaveUserDataToServer() {
    // The answer may arrive after the panel has closed, so the reference is tested before the tip
    // is shown.
    UploadForced([self = engine::Ref(this)](bool stored) {
        if (self) self->Tip(stored ? "保存数据成功" : "Saving the data failed");
    });
}

void SuperTestPanel::OnDownloadUserData() {
    if (shell::HttpMgr* http = shell::HttpMgr::Instance())
        http->StartRoutine(http->TryRestoreOrPostUserData());
}

// The order matters: the wipe comes first, then the defaults check and the energy manager put
// their values in place, and only then does the event tell listeners to read again. The upload
// goes last so that it is requested for the wiped state.
void SuperTestPanel::OnResetUserDefault() {
    playerdata::UserDefaults::DeleteAll();
    playerdata::UserDefaults::CheckUserDefaults();
    if (playerdata::EnergyMgr* energy = playerdata::EnergyMgr::Instance()) energy->OnLogOut(kWipedEnergy);
    Fire(GameEvent::Game_Data_Reset);
    UploadForced();
    using framework::ui::DialogUtils::DialogType;
    framework::ui::DialogUtils::ShowTxtDialog(
        DialogType::Positive, "清除所有数据成功，请关闭游戏重新进入！", true, [] {}, [] {}, true, false,
        true);
}

// Looks up the tree for the holder of the pop-up; without one nothing closes, but the upload is
// still requested. The upload touches no member, so it may follow the closing of the panel.
void SuperTestPanel::Dispose() {
    if (auto* holder = object().GetInParent<framework::ui::PopLayoutHolder>(true)) {
        if (framework::ui::PopLayout* pop = holder->GetPopLayout()) pop->dispose(true);
    }
    UploadForced();
}

// Closes this panel, which also uploads, before opening the naming pop-up. The lines after Dispose
// use no member of the panel.
void SuperTestPanel::OnSetNameBtn() {
    Dispose();
    meta::map::SetNamePanel::sGameType = StoreNumber(101);
    framework::ui::OpenPop("prefab/main/set_name", "set_name_panel");
}

void SuperTestPanel::OnMaxBtn() { engine::log::Info("Max is not supported on this platform"); }

DEFINE_COMPONENT(SuperTestPanel);

}  // namespace devtools
