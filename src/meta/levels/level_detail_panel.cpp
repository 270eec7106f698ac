/*
 * Fills the start panel of an ordinary level from the player's saved state and the level
 * definition, then picks what to point out first. OnCreate must run before OnStart, because it
 * sets levelIndex and explainLikes_, which the checks in OnStart read. OnStart shows at most one
 * lesson; when one is shown, the likes tip waits for the lesson's callback and the upgrade hint is
 * left out. Without a lesson both are tried at once.
 */
#include "meta/levels/level_detail_panel.h"

#include "meta/levels/level_start.h"
#include "meta/levels/prop_choose_ui.h"

#include "meta/economy/economy_ui.h"

#include "playerdata/data/guide_ids.h"
#include "playerdata/data/lesson_levels.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"
#include "shell/app/server_config.h"

#include "actions/effects/hooks.h"
#include "engine/anim/tween.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "framework/core/string_util.h"
#include "gamecore/level/guide_data.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"
#include "gameplay/guide/guide_in_normal_ui.h"

#include <cctype>
#include <cmath>

namespace meta::levels {
namespace {

using gamecore::LevelConditionType;
using gamecore::LevelNumber;
using gamecore::PropType;
using playerdata::kGuideUpgradeGriddle;
namespace lessons = playerdata::lessons;
using playerdata::UserDataMgr;

constexpr gamecore::UpgradeItem kGriddle{114};

}  // namespace

// Both names come from the store's recommendWord in lower case: a word "Abc" would give
// "prefab/game/upgrade/abc" and "upgrade_abc_panel". The strings are cleared first, so a false
// return leaves nothing from an earlier call.
bool LevelDetailPanel::GetUpgradeResStr(std::string& bundle, std::string& name) {
    bundle.clear();
    name.clear();
    const playerdata::StoreKeys* keys = playerdata::FindStoreKeys(UserDataMgr::Instance().curChooseGameType);
    if (!keys) return false;
    std::string word(keys->recommendWord);
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold.
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    bundle = "prefab/game/upgrade/" + word;
    name = "upgrade_" + word + "_panel";
    return true;
}

void LevelDetailPanel::OnCreate() {
    StartPanel::OnCreate();
    UserDataMgr& data = UserDataMgr::Instance();
    levelIndex = data.curChooseLevelIndex;
    LevelNumber level{levelIndex};
    SetText(levelIndexTxt, gamecore::GetLevelTitle(level));
    std::unique_ptr<gamecore::GameLevel> definition = gamecore::LevelFactory::CreateLevelConfig(level);
    int state = data.GetLevelState(level);
    // The state doubles as the number of stars won: state 2 shows stars 0 and 1 and hides star 2,
    // and a negative state shows none.
    for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], int(i) < state);
    SetShown(diamondReward, state != 3);
    connections_.push_back(Bind(diamondReward, *this, &LevelDetailPanel::OnDiamondRewardBtn));

    int replayAt = int(shell::ServerConfig.replayStarConfig);
    // A setting other than 2 or 3 counts as 1. With 1, a level with one star already offers the
    // restart button; with 3, a level with two stars still shows the start button.
    if (replayAt != 2 && replayAt != 3) replayAt = 1;
    bool firstPlay = state < replayAt;
    SetShown(startBtn, firstPlay);
    SetShown(restartBtn, !firstPlay);
    // Taken from the same test as the two buttons, so the saved flag agrees with the button the
    // player sees.
    data.curIsRepeatPlayLevel = !firstPlay;

    if (definition) {
        // The number is the three-star target, not what a win needs: the heading says so.
        SetText(diamondRewardTxt, framework::StringUtil::GroupDigits(definition->star3RewardDiamondCount));
        if (definition->countConditionType == LevelConditionType::Zan_Count) {
            ShowGoal(zanIcon, "level_goal_zan_stars", "level_target_zan_tips", definition->star3Count);
            explainLikes_ = state < 1;
        } else if (definition->countConditionType == LevelConditionType::Food_Count)
            ShowGoal(foodIcon, "level_goal_food_stars", "level_target_food_count_tips",
                     definition->star3Count);
        else
            ShowGoal(coinIcon, "level_goal_coin_stars", "level_target_coin_tips", definition->star3Count);
        // The second argument is true only for a level with a time limit above zero.
        ShowRules(*definition, definition->timeLimit > 0);
        InitSlot(noKaoHuProp, PropType::No_Kao_Hu, definition->propNoKaoHuState);
        InitSlot(doubleCoinProp, PropType::Double_Coin, definition->propDoubleCoinState);
        InitSlot(liKeShuProp, PropType::Li_Ke_Shu, definition->propLiKeShuState);
        InitSlot(autoSendProp, PropType::Auto_Send, definition->propAutoSendState);
    }

    connections_.push_back(Bind(upgradeBtn, *this, &LevelDetailPanel::OnUpgradeBtn));
    // The hint is optional and may carry no button; when it has one, a tap on it does the same as
    // the upgrade button.
    if (upgrdeHint)
        if (auto* hintBtn = upgrdeHint->Get<engine::Button>())
            connections_.push_back(
                Bind(engine::Ref<engine::Button>(hintBtn), *this, &LevelDetailPanel::OnUpgradeBtn));
    // Both buttons share one handler, since only one of them is shown and the start itself is the
    // same.
    connections_.push_back(Bind(startBtn, *this, &LevelDetailPanel::OnStartBtn));
    connections_.push_back(Bind(restartBtn, *this, &LevelDetailPanel::OnStartBtn));
}

void LevelDetailPanel::OnStart() {
    // The chain stops at the first lesson that is shown, so two forced guides can't open over each
    // other. The order is the priority: the upgrade lesson comes before the booster lessons.
    bool shown = CheckGuideUpgrade() || CheckGuideUseLiKeShu() || CheckGuideUseNoKaoHu() ||
                 CheckGuideUseDoubleCoin() || CheckGuideUseAutoSend();
    if (shown) return;
    ExplainLikes();
    UpdateUpgradeHint();
}

// What earns a like is not plain from the heart alone: the first time a level
// asks for likes, the panel says so, after the lesson when there is one.
void LevelDetailPanel::ExplainLikes() {
    if (explainLikes_ && countCondition) ShowTips(countCondition->object(), Term("level_target_zan_tips"));
}

void LevelDetailPanel::OnDiamondRewardBtn() {
    if (diamondReward) ShowTips(diamondReward->object(), Term("level_diamond_reward_tips"));
}

bool LevelDetailPanel::CheckGuideUpgrade() {
    if (levelIndex != lessons::kUpgradeGriddle.value) return false;
    // A grade above 1 means the upgrade was already bought, so the lesson is skipped even if its
    // guide id was not marked done.
    if (UserDataMgr::Instance().GetUpgradeItemGrade(kGriddle) > 1) return false;
    // The upgrade pop-up marks the lesson done once the upgrade is bought.
    return ShowGuide(kGuideUpgradeGriddle, upgradeBtn ? &upgradeBtn->object() : nullptr, false,
                     "guide_upgrade_kitchen");
}

bool LevelDetailPanel::CheckGuideUseLiKeShu() { return CheckBoosterGuide(PropType::Li_Ke_Shu); }
bool LevelDetailPanel::CheckGuideUseNoKaoHu() { return CheckBoosterGuide(PropType::No_Kao_Hu); }
bool LevelDetailPanel::CheckGuideUseDoubleCoin() { return CheckBoosterGuide(PropType::Double_Coin); }
bool LevelDetailPanel::CheckGuideUseAutoSend() { return CheckBoosterGuide(PropType::Auto_Send); }

bool LevelDetailPanel::CheckBoosterGuide(PropType booster) {
    // Points at the Ref member, not at the component, so an unset slot can be told apart below and
    // passed on as a null target.
    const engine::Ref<PropChooseUI>* slot = nullptr;
    switch (booster) {
        case PropType::No_Kao_Hu: slot = &noKaoHuProp; break;
        case PropType::Double_Coin: slot = &doubleCoinProp; break;
        case PropType::Li_Ke_Shu: slot = &liKeShuProp; break;
        case PropType::Auto_Send: slot = &autoSendProp; break;
        default: return false;
    }
    for (const lessons::BoosterLesson& lesson : lessons::kBoosterLessons) {
        // Booster and level must both match. The first match decides the result, and it is still
        // false when ShowGuide refuses.
        if (lesson.booster == booster && levelIndex == lesson.level.value)
            return ShowGuide(lesson.guide, *slot ? &(*slot)->object() : nullptr, true, lesson.tip);
    }
    return false;
}

// Refuses without a guide UI, without a target, or when the lesson is already done. The false
// return is what lets OnStart go on to the next check.
bool LevelDetailPanel::ShowGuide(int id, engine::Object* target, bool autoSave, std::string_view tip) {
    if (!guideUI || !target || UserDataMgr::Instance().GetGuideIdIsDone(id)) return false;
    auto step = std::make_shared<gamecore::GuideData>();
    step->id = id;
    step->target = engine::Ref<engine::Object>(target);
    step->eventType = gamecore::GuideEventType::Click;
    step->tips = Term(tip);
    // A booster's board hangs below the slots, over the buttons the step holds
    // back anyway: above, it hid the level's goal the player is choosing for.
    step->tipsPlace =
        target->Get<PropChooseUI>() ? gamecore::TipsPlace::BelowTarget : gamecore::TipsPlace::AboveTarget;
    step->isForceGuide = true;
    step->isAutoSaveData = autoSave;
    // The guide may call back after the panel is gone, so the callback tests the Ref before it
    // uses the panel.
    engine::Ref<LevelDetailPanel> self(this);
    step->callBack = [self] {
        if (self) self->ExplainLikes();
    };
    guideUI->ShowGuide(step, 0.5f);
    return true;
}

// The recommended upgrade of the store, when it is open and not yet at the top.
void LevelDetailPanel::UpdateUpgradeHint() {
    if (levelIndex < lessons::kFirstUpgradeHint.value) return;
    UserDataMgr& data = UserDataMgr::Instance();
    gamecore::StoreNumber store = data.curChooseGameType;
    gamecore::UpgradeItem item{data.GetUpgradeRecommendItem(store)};
    // Gives up when the store has no recommended item (value 0), when the item is not open for
    // upgrades, or when its grade is 3 or more.
    if (item.value == 0 || !data.GetItemIsOpenUpgrade(item) || data.GetUpgradeItemGrade(item) > 2) return;
    // The button swings whether or not the player can pay; only the hint on the next line depends
    // on the coins. The handle is kept so that OnUpgradeBtn can stop the swing.
    wobble_ = StartRoutine(Wobble());
    SetShown(upgrdeHint, data.CheckUserCoinIsEnough(data.GetUpgradeRecommendCoin(store)));
}

// The button swings for 0.6 s of every 1.6 s. Like the other loops that only catch the eye, it
// comes to rest between two swings once nobody has touched the screen for a while, and swings
// again at the next touch: a panel left alone needs no new pictures.
engine::Routine LevelDetailPanel::Wobble() {
    if (!upgradeBtn) co_return;
    engine::Transform& button = upgradeBtn->object().transform();
    const engine::Clock& clock = world().clock();
    // Has no end of its own: it runs a step per frame until the routine is stopped.
    for (double t = 0;;) {
        // The remainder tells the phase: t = 2.0 leaves 0.4 and is within a swing, t = 2.5 leaves
        // 0.9 and is between two. Only between swings can t stand still, so a swing under way runs
        // to its end, and after a rest the count goes on from where it stopped.
        bool between = std::fmod(t, 1.6) >= 0.6;
        if (!between || clock.realTime - clock.lastInputTime < engine::Tween::kRestAfterSeconds)
            t += clock.deltaTime;
        // The angle stays within 8 either way and is exactly 0 between swings.
        float swing = std::fmod(t, 1.6) < 0.6 ? float(std::sin(t * 21) * 8) : 0.0f;
        button.SetLocalEulerAngles(glm::vec3(0, 0, swing));
        co_await engine::NextFrame();
    }
}

void LevelDetailPanel::OnUpgradeBtn() {
    // Stopped before the angle is reset: a running Wobble would turn the button again on the next
    // frame, and a stopped one leaves it at whatever tilt it last set.
    StopRoutine(wobble_);
    if (upgradeBtn) upgradeBtn->object().transform().SetLocalEulerAngles(glm::vec3(0));
    std::string bundle, name;
    // A store without an upgrade pop-up opens nothing and keeps its hint, but the click is still
    // posted below.
    if (GetUpgradeResStr(bundle, name)) {
        OpenPop(bundle, name);
        SetShown(upgrdeHint, false);
    }
    effects::AnalyticsEvent::Post("click_upgrade_btn_in_level_detail");
}

// Starts once: a second tap while the kitchen loads takes no more boosters.
void LevelDetailPanel::OnStartBtn() {
    // CheckEnergy comes last, so it is not asked once the level has started. When it refuses,
    // started_ stays false and the player can tap again.
    if (started_ || disposed_ || !CheckEnergy()) return;
    started_ = true;
    EnterLevel(LevelNumber{levelIndex},
               {noKaoHuProp.get(), doubleCoinProp.get(), liKeShuProp.get(), autoSendProp.get()});
}

DEFINE_COMPONENT(LevelDetailPanel);

}  // namespace meta::levels
