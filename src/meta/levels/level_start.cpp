/*
 * Turns the boosters chosen on a start panel into what the play will read: flags in UserDataMgr, a
 * smaller stock, and progress for achievements and tasks. CheckEnergy only tests and tells the
 * player, so a caller has to ask it before EnterLevel, which never looks at energy itself. One
 * table ties a booster to its flag, achievement and event.
 */
#include "meta/levels/level_start.h"

#include "meta/levels/prop_choose_ui.h"

#include "meta/economy/economy_ui.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/energy_mgr.h"
#include "playerdata/progress/task_mgr.h"
#include "shell/stages/stages.h"

#include "actions/effects/hooks.h"
#include "gameplay/panel/game_loading.h"

namespace meta::levels {
namespace {

using gamecore::PropType;
using playerdata::AchievementID;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): four rows, in reading order
struct PropUse {
    PropType type;
    // A pointer to member, so one loop can clear or set a different flag for each row.
    bool playerdata::UserDataMgr::* flag;
    AchievementID achievement;
    const char* analytics;
};

constexpr PropUse kPropUses[] = {
    {PropType::No_Kao_Hu, &playerdata::UserDataMgr::isBuHuiKaoHu, AchievementID::Use_No_Kao_Hu,
     "use_prop_no_kao_hu"},
    {PropType::Double_Coin, &playerdata::UserDataMgr::isDoubleCoin, AchievementID::Use_Zhao_Cai_Mao,
     "use_prop_double_coin"},
    {PropType::Li_Ke_Shu, &playerdata::UserDataMgr::isInstantMake, AchievementID::Use_Li_Ke_Shu,
     "use_prop_li_ke_shu"},
    {PropType::Auto_Send, &playerdata::UserDataMgr::isAutoSend, AchievementID::Use_Auto_Send,
     "use_prop_auto_send"},
};

}  // namespace

bool CheckEnergy() {
    if (playerdata::CanStartLevel()) return true;
    OpenPop("prefab/main/energy", "energy_panel");
    RefuseTip("tips_not_enough_energy");
    effects::AnalyticsEvent::Post("tips_not_enough_energy");
    return false;
}

void EnterLevel(gamecore::LevelNumber level, const std::vector<PropChooseUI*>& slots) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // The flags live in the singleton and outlast a play: without this, a booster used last time
    // would still be on.
    for (const PropUse& use : kPropUses) data.*use.flag = false;
    data.curChooseLevelState = data.GetLevelState(level);
    for (const PropUse& use : kPropUses) {
        for (PropChooseUI* slot : slots) {
            // Null slots are allowed, so a panel may pass slots it does not have.
            if (!slot || slot->type != use.type || !slot->GetIsChosen()) continue;
            data.*use.flag = true;
            data.UpdateGamePropCount(playerdata::UserDataMgr::PropKey(use.type), -1);
            if (auto* achievements = playerdata::AchievementMgr::current())
                achievements->UpdateProcess(use.achievement, 1);
            if (auto* tasks = playerdata::TaskMgr::current())
                tasks->UpdateProcess(playerdata::TaskID::Use_Some_Tool, 1);
            effects::AnalyticsEvent::Post(use.analytics);
        }
    }
    // An installed enterKitchen replaces both the loading cover and the stage change.
    if (enterKitchen) return enterKitchen();
    if (auto* loading = gameplay::GameLoading::Instance()) loading->Show();
    shell::ShowGameStage();
}

}  // namespace meta::levels
