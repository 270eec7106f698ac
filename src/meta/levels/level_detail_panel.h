#pragma once
// The start panel of an ordinary level: its title and stars won, its goal and
// rules, four booster slots, the store's kitchen upgrades with a hint when
// the recommended one is affordable, and start (or play again).

#include "meta/levels/start_panel.h"

#include "gameplay/guide/guide_in_normal_ui.h"

#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace meta::levels {

class LevelDetailPanel : public StartPanel {
    COMPONENT(LevelDetailPanel, StartPanel)

public:
    engine::Ref<engine::Text> levelIndexTxt;
    // Beside the first-three-star diamond badge: how many diamonds it gives.
    engine::Ref<engine::Text> diamondRewardTxt;
    std::vector<engine::Ref<engine::Object>> stars;
    std::shared_ptr<const engine::Sprite> coinIcon;
    engine::Ref<PropChooseUI> noKaoHuProp, doubleCoinProp, liKeShuProp, autoSendProp;
    engine::Ref<engine::Button> upgradeBtn, startBtn, restartBtn, diamondReward;
    engine::Ref<gameplay::GuideInNormalUI> guideUI;
    engine::Ref<engine::Object> upgrdeHint;
    FIELDS(levelIndexTxt, diamondRewardTxt, stars, coinIcon, noKaoHuProp, doubleCoinProp, liKeShuProp,
           autoSendProp, upgradeBtn, startBtn, restartBtn, diamondReward, guideUI, upgrdeHint)

    void OnStartBtn();
    void OnUpgradeBtn();
    void OnDiamondRewardBtn();
    void UpdateUpgradeHint();
    void ExplainLikes();
    // Each shows its lesson when this level teaches it and it is not yet done; true when shown.
    bool CheckGuideUpgrade();
    bool CheckGuideUseLiKeShu();
    bool CheckGuideUseNoKaoHu();
    bool CheckGuideUseDoubleCoin();
    bool CheckGuideUseAutoSend();
    bool wobbling() const { return wobble_.IsRunning(); }

    // The store's upgrade pop-up; false, with both empty, for a store without one.
    static bool GetUpgradeResStr(std::string& bundle, std::string& name);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // A forced step on `target` with the words of the term `tip` over it.
    bool ShowGuide(int id, engine::Object* target, bool autoSave, std::string_view tip);
    bool CheckBoosterGuide(gamecore::PropType booster);
    engine::Routine Wobble();

    engine::RoutineHandle wobble_;
    // A likes goal not yet won: the panel says at once how a like is earned.
    bool explainLikes_ = false;
};

}  // namespace meta::levels
