/*
 * Fills the start panel from the level index held in UserDataMgr, then starts that level at most
 * once. The index gives the store and the level definition, and the definition gives the goal, the
 * rules and the state of each booster slot. A tap on start goes through OnStartBtn, which may put
 * a warning dialog in between, and ends in EntryGame, which hands the slots to EnterLevel. Both
 * steps test started_ and disposed_, so late taps and late dialog answers do nothing.
 */
#include "meta/levels/endless_level_detail_panel.h"

#include "meta/levels/level_start.h"
#include "meta/levels/prop_choose_ui.h"

#include "meta/economy/economy_ui.h"
#include "meta/map/store_icons.h"

#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "framework/core/string_util.h"
#include "framework/ui/dialog.h"
#include "gamecore/level/level_factory.h"

namespace meta::levels {
namespace {

using gamecore::LevelConditionType;
using gamecore::PropType;
using playerdata::UserDataMgr;
using UD = playerdata::UserDefaults;

}  // namespace

void EndlessLevelDetailPanel::OnCreate() {
    StartPanel::OnCreate();
    InitUI();
}

void EndlessLevelDetailPanel::InitUI() {
    UserDataMgr& data = UserDataMgr::Instance();
    levelIndex = data.curChooseLevelIndex;
    gamecore::LevelNumber level{levelIndex};
    gamecore::StoreNumber store = data.GetLevelGameType(level);
    const playerdata::StoreKeys* keys = playerdata::FindStoreKeys(store);
    // A store without an entry in the keys table keeps the plain title, with nothing after the
    // space.
    SetText(titleTxt, Term("endless_title") + " " + (keys ? keys->titlePrefix() : std::string()));
    if (storeIcon) storeIcon->InitUI(store);
    SetText(recordTxt,
            Term("endless_best") + framework::StringUtil::GroupDigits(data.GetEndlessLevelBestScore(store)));

    std::unique_ptr<gamecore::GameLevel> definition = gamecore::LevelFactory::CreateLevelConfig(level);
    if (definition) {
        // A condition type other than Endless_Zan_Count is shown as a food goal.
        bool likes = definition->countConditionType == LevelConditionType::Endless_Zan_Count;
        ShowGoal(likes ? zanIcon : foodIcon, likes ? "level_goal_zan" : "level_goal_food",
                 likes ? "level_target_zan_tips" : "level_target_food_count_tips",
                 definition->endlessTargetCount);
        ShowRules(*definition, definition->endlessInitTime > 0);
        for (const auto* slot : {&noKaoHuProp, &liKeShuProp, &autoSendProp})
            if (*slot) (*slot)->isEndlessMode = true;
        InitSlot(noKaoHuProp, PropType::No_Kao_Hu, definition->propNoKaoHuState);
        InitSlot(liKeShuProp, PropType::Li_Ke_Shu, definition->propLiKeShuState);
        InitSlot(autoSendProp, PropType::Auto_Send, definition->propAutoSendState);
    }
    SetShown(leaderboardBtn, false);
    connections_.push_back(Bind(startBtn, *this, &EndlessLevelDetailPanel::OnStartBtn));
}

bool EndlessLevelDetailPanel::AnyChosen() const {
    for (const auto* slot : {noKaoHuProp.get(), liKeShuProp.get(), autoSendProp.get()})
        if (slot && slot->GetIsChosen()) return true;
    return false;
}

// The warning shows once, set when it opens: declining it starts nothing.
void EndlessLevelDetailPanel::OnStartBtn() {
    if (started_ || disposed_ || !CheckEnergy()) return;
    // With no booster chosen the flag stays unset, so the warning waits for the first start that
    // has one.
    if (!AnyChosen() || UD::GetBool(UD::Is_Hinted_Endless_Prop_Effective_Time)) return EntryGame();
    UD::SetBool(UD::Is_Hinted_Endless_Prop_Effective_Time, true);
    // The answer may come after the panel is gone, so the callback holds a Ref and tests it before
    // use.
    engine::Ref<EndlessLevelDetailPanel> self(this);
    framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Negative, Term("tips_endless_prop_attention"), true,
        [self] {
            if (self) self->EntryGame();
        },
        nullptr, false, false, false);
}

void EndlessLevelDetailPanel::EntryGame() {
    // Tested again because the dialog path arrives here later than the checks in OnStartBtn.
    if (started_ || disposed_) return;
    started_ = true;
    EnterLevel(gamecore::LevelNumber{levelIndex}, {noKaoHuProp.get(), liKeShuProp.get(), autoSendProp.get()});
}

DEFINE_COMPONENT(EndlessLevelDetailPanel);

}  // namespace meta::levels
