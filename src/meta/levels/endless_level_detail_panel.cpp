#include "meta/levels/endless_level_detail_panel.h"

#include "meta/levels/level_start.h"
#include "meta/levels/prop_choose_ui.h"

#include "meta/economy/economy_ui.h"
#include "meta/map/store_icons.h"

#include "shell/data/store_keys.h"
#include "shell/data/user_data_mgr.h"
#include "shell/data/user_defaults.h"

#include "engine/scene/object.h"
#include "framework/ui/dialog.h"
#include "gameplay/level/level_factory.h"

namespace meta::levels {
namespace {

using gameplay::LevelConditionType;
using gameplay::PropState;
using gameplay::PropType;
using shell::UserDataMgr;
using UD = shell::UserDefaults;

}  // namespace

void EndlessLevelDetailPanel::OnCreate() {
    UserDataMgr& data = UserDataMgr::Instance();
    levelIndex = data.curChooseLevelIndex;
    gameplay::LevelNumber level{levelIndex};
    gameplay::StoreNumber store = data.GetLevelGameType(level);
    const shell::StoreKeys* keys = shell::FindStoreKeys(store);
    SetText(titleTxt, Term("endless_title") + " " + std::string(keys ? keys->titlePrefix : ""));
    if (storeIcon) storeIcon->InitUI(store);
    SetText(recordTxt, Term("endless_best") + std::to_string(data.GetEndlessLevelBestScore(store)));

    std::unique_ptr<gameplay::GameLevel> definition = gameplay::LevelFactory::CreateLevelConfig(level);
    if (definition) {
        bool likes = definition->countConditionType == LevelConditionType::Endless_Zan_Count;
        if (countConditionImage && (likes ? zanIcon : foodIcon))
            countConditionImage->SetSprite(likes ? zanIcon : foodIcon);
        BindTip(countCondition, likes ? "level_target_zan_tips" : "level_target_food_count_tips");
        SetText(countConditionTxt, std::to_string(definition->endlessTargetCount));
        SetShown(noKaoHuCD.get(), definition->noKaoHu);
        SetShown(noTimeOutCD.get(), definition->noTimeOut);
        SetShown(noAbandonCD.get(), definition->noAbandon);
        SetShown(timeLimitCD.get(), definition->endlessInitTime > 0);
        BindTip(noKaoHuCD, "level_conditon_no_kao_hu_tips");
        BindTip(noTimeOutCD, "level_conditon_no_timeout_tips");
        BindTip(noAbandonCD, "level_conditon_no_abandon_tips");
        BindTip(timeLimitCD, "level_conditon_time_limit");

        engine::Ref<EndlessLevelDetailPanel> self(this);
        auto hide = [self] {
            if (self) self->HideTips();
        };
        auto show = [self](engine::Object& target, const std::string& text) {
            if (self) self->ShowTips(target, text);
        };
        auto slot = [&](const engine::Ref<PropChooseUI>& prop, PropType type, PropState propState) {
            if (!prop) return;
            prop->isEndlessMode = true;
            prop->InitUI(type, propState != PropState::Lock, propState == PropState::Recommend, hide, show);
        };
        slot(noKaoHuProp, PropType::No_Kao_Hu, definition->propNoKaoHuState);
        slot(liKeShuProp, PropType::Li_Ke_Shu, definition->propLiKeShuState);
        slot(autoSendProp, PropType::Auto_Send, definition->propAutoSendState);
    }
    connections_.push_back(Bind(startBtn, *this, &EndlessLevelDetailPanel::OnStartBtn));
    connections_.push_back(Bind(closeBtn, *this, &EndlessLevelDetailPanel::Dispose));
    connections_.push_back(Bind(tipsUI, *this, &EndlessLevelDetailPanel::HideTips));
}

void EndlessLevelDetailPanel::BindTip(const engine::Ref<engine::Button>& badge, std::string term) {
    if (!badge) return;
    engine::Ref<EndlessLevelDetailPanel> self(this);
    engine::Ref<engine::Button> target = badge;
    connections_.push_back(badge->onClick.Connect([self, target, term] {
        if (self && target) self->ShowTips(target->object(), Term(term));
    }));
}

bool EndlessLevelDetailPanel::AnyChosen() const {
    for (const auto* slot : {noKaoHuProp.get(), liKeShuProp.get(), autoSendProp.get()})
        if (slot && slot->GetIsChosen()) return true;
    return false;
}

// The warning shows once, set when it opens: declining it starts nothing.
void EndlessLevelDetailPanel::OnStartBtn() {
    if (started_ || disposed_ || !CheckEnergy()) return;
    if (!AnyChosen() || UD::GetBool(UD::Is_Hinted_Endless_Prop_Effective_Time)) return EntryGame();
    UD::SetBool(UD::Is_Hinted_Endless_Prop_Effective_Time, true);
    engine::Ref<EndlessLevelDetailPanel> self(this);
    framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Negative, Term("tips_endless_prop_attention"), true,
        [self] {
            if (self) self->EntryGame();
        },
        nullptr, false, false, false);
}

void EndlessLevelDetailPanel::EntryGame() {
    if (started_ || disposed_) return;
    started_ = true;
    EnterLevel(gameplay::LevelNumber{levelIndex}, {noKaoHuProp.get(), liKeShuProp.get(), autoSendProp.get()});
}

void EndlessLevelDetailPanel::ShowTips(engine::Object& target, const std::string& text) {
    TipBubble::Show(tipsUI ? &tipsUI->object() : nullptr, tipsTxt, target, text);
}

void EndlessLevelDetailPanel::HideTips() { TipBubble::Hide(tipsUI ? &tipsUI->object() : nullptr); }

void EndlessLevelDetailPanel::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

}  // namespace meta::levels
