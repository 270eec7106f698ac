#pragma once
// A store's upgrade pop-up: one card per item of the store's upgrade table,
// in the order the items open. It marks the item with the cheapest next step
// and keeps that recommendation for the level start panel's hint.

#include "meta/upgrades/upgrade_item.h"
#include "meta/upgrades/upgrade_table.h"

#include "gameplay/guide/guide_in_normal_ui.h"

#include "gamecore/level/level_numbers.h"

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

#include <memory>
#include <vector>

namespace meta::upgrades {

class UpgradePanel : public engine::Component {
    COMPONENT(UpgradePanel, engine::Component)

public:
    engine::Ref<engine::Button> closeBtn;
    gamecore::StoreNumber gameType;
    std::shared_ptr<const UpgradeTable> table;
    std::shared_ptr<const engine::Template> itemTemplate, upgradeEffect;
    engine::Ref<engine::Object> itemsRoot, ribbon;
    engine::Ref<gameplay::GuideInNormalUI> guideUI;
    // Developer buttons a layout may carry; hidden when the panel is set up.
    engine::Ref<engine::Button> superTestBtn, superTestBtn2;
    FIELDS(closeBtn, gameType, table, itemTemplate, upgradeEffect, itemsRoot, ribbon, guideUI, superTestBtn,
           superTestBtn2)

    std::vector<engine::Ref<UpgradeItem>> items;

    void UpdateRecommendTag();
    UpgradeItem* GetRecommendItem();
    void OnUpgradeSuccess(UpgradeItem& item);
    void OnCloseBtn();
    void OnSuperTest() {}
    void OnSuperTest2() {}
    // A confirmation over the panel brings its own title ribbon and close
    // button; the panel's would show as a second pair just beside them.
    void SetUnderConfirmation(bool under);
    // The item of that name on this panel, or null.
    UpgradeItem* ItemNamed(std::string_view name) const;

    // The panel an item stands on, or null.
    static UpgradePanel* Above(const UpgradeItem& item);

protected:
    void OnCreate() override;
    void OnStart() override;
    // The first store's panel points the new player at the griddle.
    void CheckGuideUpgrade();

private:
    bool closing_ = false;
    engine::Connection close_;
};

}  // namespace meta::upgrades
