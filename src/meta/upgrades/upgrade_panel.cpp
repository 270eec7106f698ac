/*
 * Builds a card for each row of the store's table, tags the cheapest next step and stores it as
 * the recommendation. OnCreate makes the cards, and the griddle tutorial started from OnStart can
 * find its target only after that. OnUpgradeSuccess redraws the bought card and works the
 * recommendation out afresh. A card holds no pointer to its panel; Above finds it by walking up
 * the scene tree.
 */
#include "meta/upgrades/upgrade_panel.h"

#include "meta/upgrades/upgrade_item.h"

#include "meta/economy/economy_ui.h"

#include "playerdata/data/guide_ids.h"
#include "playerdata/data/user_data_mgr.h"

#include "actions/effects/entry_anims.h"
#include "actions/effects/hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "gamecore/level/guide_data.h"
#include "gameplay/guide/guide_in_normal_ui.h"
#include "gameplay/kit/grades.h"

namespace meta::upgrades {
namespace {

using playerdata::kGuideUpgradeGriddle;
constexpr std::string_view kGriddle = "Jian_Bing_Guo";

}  // namespace

void UpgradePanel::OnCreate() {
    // Bound before the checks below, so a panel that lacks its table or card template can still be
    // closed.
    close_ = Bind(closeBtn, *this, &UpgradePanel::OnCloseBtn);
    SetShown(superTestBtn, false);
    SetShown(superTestBtn2, false);
    if (!table || !itemTemplate || !itemsRoot) {
        engine::log::Error("the upgrade panel of store {} has no table, card or place for its cards",
                           gameType.value);
        return;
    }
    for (const UpgradeRow& row : table->items) {
        engine::Object& card = world().Instantiate(*itemTemplate, itemsRoot.get());
        card.SetName(row.item);
        auto* item = card.Get<UpgradeItem>();
        if (!item) {
            engine::log::Error("the upgrade card has no UpgradeItem");
            continue;
        }
        item->SetUp(row, *table);
        items.emplace_back(item);
    }
    // Runs after the loop because comparing the cards needs the prices SetUp gave them.
    UpdateRecommendTag();
}

void UpgradePanel::OnStart() { CheckGuideUpgrade(); }

UpgradeItem* UpgradePanel::ItemNamed(std::string_view name) const {
    for (const auto& item : items)
        if (item && item->typeStr == name) return item.get();
    return nullptr;
}

// The first item with the cheapest next step; locked items count too, so the
// recommendation may name an item that shows no tag yet.
UpgradeItem* UpgradePanel::GetRecommendItem() {
    UpgradeItem* best = nullptr;
    for (const auto& item : items) {
        if (!item) continue;
        // Cleared before the top-grade test, so a card that has just reached its top loses the tag
        // as well.
        item->ShowRecommendTag(false);
        if (item->IsMaxLevel()) continue;
        // A store's step prices depend on the grade alone, so cards of equal grade tie. The strict
        // comparison keeps the earlier one: with next steps of 300, 200 and 200 the second card
        // wins.
        if (!best || item->GetCurNeedCoin() < best->GetCurNeedCoin()) best = item.get();
    }
    return best;
}

void UpgradePanel::UpdateRecommendTag() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    UpgradeItem* best = GetRecommendItem();
    if (!best) {
        // With every card at its top grade, item 0 and price 0 replace the earlier recommendation,
        // which would otherwise stay stored.
        data.SetUpgradeRecommendItem(gameType, gamecore::UpgradeItem{0});
        data.SetUpgradeRecommendCoin(gameType, 0);
        return;
    }
    if (best->IsOpen()) best->ShowRecommendTag(true);
    data.SetUpgradeRecommendItem(gameType, best->type);
    data.SetUpgradeRecommendCoin(gameType, best->GetCurNeedCoin());
}

void UpgradePanel::OnUpgradeSuccess(UpgradeItem& item) {
    // Posted before UpdateRecommendTag, which moves the tags; after it the card could no longer
    // tell whether it was the recommended one when bought.
    effects::AnalyticsEvent::Post(item.RecommendTagShown() ? "upgrade_item_in_recommend"
                                                           : "upgrade_item_out_recommend");
    item.UpdateUI();
    UpdateRecommendTag();
    if (auto* pop = item.object().Get<effects::UIEntryAnim>()) pop->Play();
    if (upgradeEffect) {
        engine::Object& effect = world().Instantiate(*upgradeEffect, &item.object());
        effect.transform().SetLocalPosition(glm::vec3(0, 20, 0));
    }
}

void UpgradePanel::OnCloseBtn() {
    // Keeps ClosePop to a single call when the button fires again before the panel is gone.
    if (closing_) return;
    closing_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

void UpgradePanel::SetUnderConfirmation(bool under) {
    SetShown(ribbon, !under);
    SetShown(closeBtn, !under);
}

UpgradePanel* UpgradePanel::Above(const UpgradeItem& item) {
    // The search starts at the card's parent and takes the nearest panel above it.
    for (engine::Object* at = item.object().parent(); at; at = at->parent())
        if (auto* panel = at->Get<UpgradePanel>()) return panel;
    return nullptr;
}

void UpgradePanel::CheckGuideUpgrade() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    UpgradeItem* griddle = ItemNamed(kGriddle);
    // A grade above 1 means the first step is already paid for, so there is nothing left to teach
    // even if the guide was never marked done.
    if (!griddle || !guideUI || !griddle->IsOpen() || griddle->Grade() > 1 ||
        data.GetGuideIdIsDone(kGuideUpgradeGriddle))
        return;
    auto step = std::make_shared<gamecore::GuideData>();
    step->id = kGuideUpgradeGriddle;
    step->target = engine::Ref<engine::Object>(&griddle->object());
    step->eventType = gamecore::GuideEventType::Click;
    step->tips = Term("guide_upgrade_griddle");
    // Beside it, over the next item, which waits for the griddle anyway: above, the
    // board would reach over the money at the top, and below it hid the card of
    // the store that opens next.
    step->tipsPlace = gamecore::TipsPlace::RightOfTarget;
    step->isForceGuide = true;
    step->isAutoSaveData = false;  // done only once the step is paid for
    guideUI->ShowGuide(step, 0.5f);
}

DEFINE_COMPONENT(UpgradePanel);

}  // namespace meta::upgrades
