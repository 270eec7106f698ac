#pragma once
// The lose screen. A lost level still pays the coins it earned; the screen
// shows which goal fell short and which rule was broken, suggests a kitchen
// upgrade, and offers to try again.

#include "gamecore/level/level_enums.h"
#include "gameplay/results/balance_base.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/ui/text.h"

#include <optional>
#include <string>
#include <vector>

namespace gameplay {

class BalanceLose;

// A goal's line: the count reached against the three-star count.
class LoseTargetItem : public engine::Component {
    COMPONENT(LoseTargetItem, engine::Component)

public:
    engine::Ref<engine::Object> coin, zan, food;
    engine::Ref<engine::Text> curCountTxt, targetCountTxt;
    engine::Ref<engine::Object> pass, fail;
    engine::Ref<engine::Text> words;  // why the goal lost the level, shown when it did
    gamecore::LevelConditionType type = gamecore::LevelConditionType::None;
    FIELDS(coin, zan, food, curCountTxt, targetCountTxt, pass, fail, words)

    void Init(gamecore::LevelConditionType conditionType, int curCount, int target);
    // The mark compares with the third star, yet the first one wins the level:
    // short of it, the line says so in words, so that a lost level is never
    // left unexplained.
    void SayWhetherItLost(bool reachedFirstStar);
    void OnClick();

protected:
    void OnStart() override;
};

// A rule's line: kept or broken.
class LoseTargetNoItem : public engine::Component {
    COMPONENT(LoseTargetNoItem, engine::Component)

public:
    engine::Ref<engine::Object> pass, fail;
    engine::Ref<engine::Text> words;  // the rule in words, shown when it was broken
    gamecore::LevelConditionType type = gamecore::LevelConditionType::None;
    FIELDS(pass, fail, words)

    void Init(gamecore::LevelConditionType conditionType, bool passed);
    // The line's width without words, as laid out.
    float MarkWidth() const;
    // A broken rule's line widens to hold its words, which wrap to keep the
    // whole line within `room` design units.
    void ShowWords(float room);
    void OnClick();

protected:
    void OnStart() override;

private:
    static constexpr float kWordsMargin = 16;  // between the words and the line's right end
    std::optional<float> lineWidth_;
};

class BalanceLose : public BalanceBase {
    COMPONENT(BalanceLose, BalanceBase)

public:
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Button> tryAgainBtn;
    engine::Ref<engine::Text> coinCount;
    engine::Ref<LoseTargetItem> countCd;
    engine::Ref<LoseTargetNoItem> noKaoHuCd, noTimeOutCd, noAbandonCd;
    engine::Ref<engine::Object> tipsUI;  // the tip bubble; a tap on it hides it
    engine::Ref<engine::Object> upgrdeHint;
    engine::Ref<engine::Text> tipsTxt;
    engine::Ref<engine::Skeleton> character;
    FIELDS(upgradeBtn, tryAgainBtn, coinCount, countCd, noKaoHuCd, noTimeOutCd, noAbandonCd, tipsUI,
           upgrdeHint, tipsTxt, character)

    void UpdateUpgradeHint();
    // The store's upgrade panel; false, with both empty, for a store without one.
    static bool GetUpgradeResStr(gamecore::StoreNumber store, std::string& bundle, std::string& name);
    void OnUpgradeBtn();
    void OnTryAgainBtn();
    void ShowTips(const engine::Transform& target, const std::string& text);
    void OnTapTipsUI();

protected:
    void OnStart() override;

private:
    void FillConditionLines();
    void ShareRoomForWords(const std::vector<LoseTargetNoItem*>& rules, int broken);
};

}  // namespace gameplay
