#pragma once
// The confirmation of one upgrade step: what the item's values are now and
// at the next grade (price, pots, cook time), and the coins the step costs.
// Its button pays once; a second tap, or one after the step was bought
// elsewhere, pays nothing.

#include "meta/upgrades/upgrade_item.h"

#include "gameplay/guide/guide_in_normal_ui.h"

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <memory>
#include <vector>

namespace framework::ui {
class PopLayout;
}

namespace meta::upgrades {

class UpgradePanel;

class UpgradeConfirmPanel : public engine::Component {
    COMPONENT(UpgradeConfirmPanel, engine::Component)

public:
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> priceChange, guoZiChange, timeChange, panZiChange;
    engine::Ref<engine::Text> priceFromValue, priceToValue, guoZiFromValue, guoZiToValue, timeFromValue,
        timeToValue, panZiFromValue, panZiToValue, tips, coinNeedTxt;
    engine::Ref<engine::Button> closeBtn, upgradeBtn;
    engine::Ref<gameplay::GuideInNormalUI> guideUI;
    FIELDS(content, priceChange, guoZiChange, timeChange, panZiChange, priceFromValue, priceToValue,
           guoZiFromValue, guoZiToValue, timeFromValue, timeToValue, panZiFromValue, panZiToValue, tips,
           coinNeedTxt, closeBtn, upgradeBtn, guideUI)

    int coinNeed = 0;
    int curLevel = 0;
    engine::Ref<UpgradeItem> upgradeItem;

    void Init(UpgradeItem* item, const std::shared_ptr<framework::ui::PopLayout>& pop);
    void OnUpgradeBtn();
    void Dispose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The griddle tutorial's last step: pay for the first upgrade. True when
    // the step is to show.
    bool CheckGuideUpgrade();

    std::weak_ptr<framework::ui::PopLayout> pop_;
    engine::Ref<UpgradePanel> over_;  // the panel whose title this one stands in for
    bool answered_ = false;
    std::vector<engine::Connection> connections_;
};

}  // namespace meta::upgrades
