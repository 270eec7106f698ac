#pragma once
// The start panel of an ordinary level: its title and stars won, its goal and
// rules, four booster slots, the store's kitchen upgrades with a hint when
// the recommended one is affordable, and start (or play again).

#include "meta/levels/prop_choose_ui.h"

#include "gameplay/guide/guide_in_normal_ui.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <vector>

namespace meta::levels {

// The tip bubble that a start panel shows beside a badge or slot.
class TipBubble {
public:
    static void Show(engine::Object* bubble, const engine::Ref<engine::Text>& label, engine::Object& target,
                     const std::string& text);
    static void Hide(engine::Object* bubble);
};

class LevelDetailPanel : public engine::Component {
    COMPONENT(LevelDetailPanel, engine::Component)

public:
    engine::Ref<engine::Text> levelIndexTxt, countConditionTxt, tipsTxt;
    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::Image> countConditionImage;
    std::shared_ptr<const engine::Sprite> coinIcon, zanIcon, foodIcon;
    engine::Ref<engine::Button> countCondition, noKaoHuCD, noTimeOutCD, noAbandonCD, timeLimitCD;
    engine::Ref<PropChooseUI> noKaoHuProp, doubleCoinProp, liKeShuProp, autoSendProp;
    engine::Ref<engine::Button> upgradeBtn, startBtn, restartBtn, closeBtn, diamondReward, tipsUI;
    engine::Ref<gameplay::GuideInNormalUI> guideUI;
    engine::Ref<engine::Object> upgrdeHint;
    FIELDS(levelIndexTxt, countConditionTxt, tipsTxt, stars, countConditionImage, coinIcon, zanIcon, foodIcon,
           countCondition, noKaoHuCD, noTimeOutCD, noAbandonCD, timeLimitCD, noKaoHuProp, doubleCoinProp,
           liKeShuProp, autoSendProp, upgradeBtn, startBtn, restartBtn, closeBtn, diamondReward, tipsUI,
           guideUI, upgrdeHint)

    int levelIndex = 0;

    void OnStartBtn();
    void OnUpgradeBtn();
    void Dispose();
    void ShowTips(engine::Object& target, const std::string& text);
    void HideTips();
    void UpdateUpgradeHint();
    bool wobbling() const { return wobble_.IsRunning(); }

    // The store's upgrade pop-up; false, with both empty, for a store without one.
    static bool GetUpgradeResStr(std::string& bundle, std::string& name);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool ShowGuide(int id, engine::Object* target, bool autoSave);
    engine::Routine Wobble();
    void BindTip(const engine::Ref<engine::Button>& badge, std::string term);

    bool started_ = false, disposed_ = false;
    engine::RoutineHandle wobble_;
    std::vector<engine::Connection> connections_;
};

}  // namespace meta::levels
