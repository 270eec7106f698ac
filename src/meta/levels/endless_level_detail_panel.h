#pragma once
// The start panel of a store's endless level: the store, the player's best
// score there, the score target and rules, and three booster slots. The first
// start with a booster warns once that boosters last a minute in endless play.

#include "meta/levels/level_detail_panel.h"
#include "meta/map/store_icons.h"

namespace meta::levels {

class EndlessLevelDetailPanel : public engine::Component {
    COMPONENT(EndlessLevelDetailPanel, engine::Component)

public:
    engine::Ref<map::StoreIcons> storeIcon;
    engine::Ref<engine::Text> titleTxt, recordTxt, countConditionTxt, tipsTxt;
    engine::Ref<engine::Image> countConditionImage;
    std::shared_ptr<const engine::Sprite> zanIcon, foodIcon;
    engine::Ref<engine::Button> countCondition, noKaoHuCD, noTimeOutCD, noAbandonCD, timeLimitCD;
    engine::Ref<engine::Button> startBtn, closeBtn, tipsUI;
    engine::Ref<PropChooseUI> noKaoHuProp, liKeShuProp, autoSendProp;
    FIELDS(storeIcon, titleTxt, recordTxt, countConditionTxt, tipsTxt, countConditionImage, zanIcon, foodIcon,
           countCondition, noKaoHuCD, noTimeOutCD, noAbandonCD, timeLimitCD, startBtn, closeBtn, tipsUI,
           noKaoHuProp, liKeShuProp, autoSendProp)

    int levelIndex = 0;

    void OnStartBtn();
    void EntryGame();
    void Dispose();
    void ShowTips(engine::Object& target, const std::string& text);
    void HideTips();

protected:
    void OnCreate() override;

private:
    void BindTip(const engine::Ref<engine::Button>& badge, std::string term);
    bool AnyChosen() const;

    bool started_ = false, disposed_ = false;
    std::vector<engine::Connection> connections_;
};

}  // namespace meta::levels
