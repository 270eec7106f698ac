#include "meta/levels/level_detail_panel.h"

#include "meta/levels/level_start.h"
#include "meta/levels/prop_choose_ui.h"

#include "meta/economy/economy_ui.h"

#include "shell/app/server_config.h"
#include "shell/data/store_keys.h"
#include "shell/data/user_data_mgr.h"

#include "actions/effects/hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/guide/guide_in_normal_ui.h"
#include "gameplay/level/guide_data.h"
#include "gameplay/level/level_factory.h"
#include "gameplay/level/stores.h"

#include <cctype>
#include <cmath>

namespace meta::levels {
namespace {

using gameplay::LevelConditionType;
using gameplay::LevelNumber;
using gameplay::PropState;
using gameplay::PropType;
using shell::UserDataMgr;

constexpr int kGuideUpgradeGriddle = 1011;
constexpr gameplay::UpgradeItem kGriddle{114};

}  // namespace

void TipBubble::Show(engine::Object* bubble, const engine::Ref<engine::Text>& label, engine::Object& target,
                     const std::string& text) {
    if (!bubble) return;
    SetText(label, text);
    bubble->SetActive(true);
    bubble->transform().SetPosition(target.transform().position() + glm::vec3(0, 90, 0));
    bubble->transform().SetLocalScale(glm::vec3(1));
}

void TipBubble::Hide(engine::Object* bubble) { SetShown(bubble, false); }

bool LevelDetailPanel::GetUpgradeResStr(std::string& bundle, std::string& name) {
    bundle.clear();
    name.clear();
    const shell::StoreKeys* keys = shell::FindStoreKeys(UserDataMgr::Instance().curChooseGameType);
    if (!keys) return false;
    std::string word(keys->recommendWord);
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    bundle = "prefab/game/upgrade/" + word;
    name = "upgrade_" + word + "_panel";
    return true;
}

void LevelDetailPanel::OnCreate() {
    UserDataMgr& data = UserDataMgr::Instance();
    levelIndex = data.curChooseLevelIndex;
    LevelNumber level{levelIndex};
    SetText(levelIndexTxt, gameplay::LevelTitle(level));
    std::unique_ptr<gameplay::GameLevel> definition = gameplay::LevelFactory::CreateLevelConfig(level);
    int state = data.GetLevelState(level);
    for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i].get(), int(i) < state);
    SetShown(diamondReward.get(), state != 3);
    connections_.push_back(diamondReward ? diamondReward->onClick.Connect([this] {
        ShowTips(diamondReward->object(), Term("level_diamond_reward_tips"));
    })
                                         : engine::Connection{});

    int replayAt = int(shell::ServerConfig.replayStarConfig);
    if (replayAt != 2 && replayAt != 3) replayAt = 1;
    bool firstPlay = state < replayAt;
    SetShown(startBtn.get(), firstPlay);
    SetShown(restartBtn.get(), !firstPlay);
    data.curIsRepeatPlayLevel = !firstPlay;

    if (definition) {
        std::string goalTip = "level_target_coin_tips";
        std::shared_ptr<const engine::Sprite> icon = coinIcon;
        if (definition->countConditionType == LevelConditionType::Zan_Count) {
            goalTip = "level_target_zan_tips";
            icon = zanIcon;
        } else if (definition->countConditionType == LevelConditionType::Food_Count) {
            goalTip = "level_target_food_count_tips";
            icon = foodIcon;
        }
        if (countConditionImage && icon) countConditionImage->SetSprite(icon);
        BindTip(countCondition, goalTip);
        SetText(countConditionTxt, std::to_string(definition->star3Count));

        SetShown(noKaoHuCD.get(), definition->noKaoHu);
        SetShown(noTimeOutCD.get(), definition->noTimeOut);
        SetShown(noAbandonCD.get(), definition->noAbandon);
        SetShown(timeLimitCD.get(), definition->timeLimit > 0);
        BindTip(noKaoHuCD, "level_conditon_no_kao_hu_tips");
        BindTip(noTimeOutCD, "level_conditon_no_timeout_tips");
        BindTip(noAbandonCD, "level_conditon_no_abandon_tips");
        BindTip(timeLimitCD, "level_conditon_time_limit");

        engine::Ref<LevelDetailPanel> self(this);
        auto hide = [self] {
            if (self) self->HideTips();
        };
        auto show = [self](engine::Object& target, const std::string& text) {
            if (self) self->ShowTips(target, text);
        };
        auto slot = [&](const engine::Ref<PropChooseUI>& prop, PropType type, PropState propState) {
            if (prop)
                prop->InitUI(type, propState != PropState::Lock, propState == PropState::Recommend, hide,
                             show);
        };
        slot(noKaoHuProp, PropType::No_Kao_Hu, definition->propNoKaoHuState);
        slot(doubleCoinProp, PropType::Double_Coin, definition->propDoubleCoinState);
        slot(liKeShuProp, PropType::Li_Ke_Shu, definition->propLiKeShuState);
        slot(autoSendProp, PropType::Auto_Send, definition->propAutoSendState);
    }

    connections_.push_back(Bind(upgradeBtn, *this, &LevelDetailPanel::OnUpgradeBtn));
    if (upgrdeHint)
        if (auto* hintBtn = upgrdeHint->Get<engine::Button>())
            connections_.push_back(
                Bind(engine::Ref<engine::Button>(hintBtn), *this, &LevelDetailPanel::OnUpgradeBtn));
    connections_.push_back(Bind(startBtn, *this, &LevelDetailPanel::OnStartBtn));
    connections_.push_back(Bind(restartBtn, *this, &LevelDetailPanel::OnStartBtn));
    connections_.push_back(Bind(closeBtn, *this, &LevelDetailPanel::Dispose));
    connections_.push_back(Bind(tipsUI, *this, &LevelDetailPanel::HideTips));
}

void LevelDetailPanel::BindTip(const engine::Ref<engine::Button>& badge, std::string term) {
    if (!badge) return;
    engine::Ref<LevelDetailPanel> self(this);
    engine::Ref<engine::Button> target = badge;
    connections_.push_back(badge->onClick.Connect([self, target, term] {
        if (self && target) self->ShowTips(target->object(), Term(term));
    }));
}

void LevelDetailPanel::OnStart() {
    UserDataMgr& data = UserDataMgr::Instance();
    auto targetOf = [](const engine::Ref<PropChooseUI>& slot) { return slot ? &slot->object() : nullptr; };
    bool shown = false;
    if (levelIndex == 103 && data.GetUpgradeItemGrade(kGriddle) <= 1)
        shown = ShowGuide(kGuideUpgradeGriddle, upgradeBtn ? &upgradeBtn->object() : nullptr, false);
    if (!shown && levelIndex == 105) shown = ShowGuide(1022, targetOf(liKeShuProp), true);
    if (!shown && levelIndex == 108) shown = ShowGuide(1024, targetOf(noKaoHuProp), true);
    if (!shown && levelIndex == 112) shown = ShowGuide(1023, targetOf(doubleCoinProp), true);
    if (!shown && levelIndex == 115) shown = ShowGuide(1025, targetOf(autoSendProp), true);
    if (!shown) UpdateUpgradeHint();
}

bool LevelDetailPanel::ShowGuide(int id, engine::Object* target, bool autoSave) {
    if (!guideUI || !target || UserDataMgr::Instance().GetGuideIdIsDone(id)) return false;
    auto step = std::make_shared<gameplay::GuideData>();
    step->id = id;
    step->target = engine::Ref<engine::Object>(target);
    step->eventType = gameplay::GuideEventType::Click;
    step->isForceGuide = true;
    step->isAutoSaveData = autoSave;
    guideUI->ShowGuide(step, 0.5f);
    return true;
}

// The recommended upgrade of the store, when it is open and not yet at the top.
void LevelDetailPanel::UpdateUpgradeHint() {
    if (levelIndex < 104) return;
    UserDataMgr& data = UserDataMgr::Instance();
    gameplay::StoreNumber store = data.curChooseGameType;
    gameplay::UpgradeItem item{data.GetUpgradeRecommendItem(store)};
    if (item.value == 0 || !data.GetItemIsOpenUpgrade(item) || data.GetUpgradeItemGrade(item) > 2) return;
    wobble_ = StartRoutine(Wobble());
    SetShown(upgrdeHint.get(), data.CheckUserCoinIsEnough(data.GetUpgradeRecommendCoin(store)));
}

engine::Routine LevelDetailPanel::Wobble() {
    if (!upgradeBtn) co_return;
    engine::Transform& button = upgradeBtn->object().transform();
    for (double t = 0;; t += world().clock().deltaTime) {
        float swing = std::fmod(t, 1.6) < 0.6 ? float(std::sin(t * 21) * 8) : 0.0f;
        button.SetLocalEulerAngles(glm::vec3(0, 0, swing));
        co_await engine::NextFrame();
    }
}

void LevelDetailPanel::OnUpgradeBtn() {
    StopRoutine(wobble_);
    if (upgradeBtn) upgradeBtn->object().transform().SetLocalEulerAngles(glm::vec3(0));
    std::string bundle, name;
    if (GetUpgradeResStr(bundle, name)) {
        OpenPop(bundle, name);
        SetShown(upgrdeHint.get(), false);
    }
    effects::AnalyticsEvent::Post("click_upgrade_btn_in_level_detail");
}

// Starts once: a second tap while the kitchen loads takes no more boosters.
void LevelDetailPanel::OnStartBtn() {
    if (started_ || disposed_ || !CheckEnergy()) return;
    started_ = true;
    EnterLevel(LevelNumber{levelIndex},
               {noKaoHuProp.get(), doubleCoinProp.get(), liKeShuProp.get(), autoSendProp.get()});
}

void LevelDetailPanel::ShowTips(engine::Object& target, const std::string& text) {
    TipBubble::Show(tipsUI ? &tipsUI->object() : nullptr, tipsTxt, target, text);
}

void LevelDetailPanel::HideTips() { TipBubble::Hide(tipsUI ? &tipsUI->object() : nullptr); }

void LevelDetailPanel::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

}  // namespace meta::levels
