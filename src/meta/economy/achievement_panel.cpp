/*
 * Fills a recycling list with achievement ids and draws each visible row from the achievement
 * manager. The panel copies the ids once when it is created, and the list then asks for rows by
 * index through a callback. A row keeps the id it shows instead of a pointer, so a refresh or a
 * claim looks the achievement up again and sees its current state. A claim is stored first; the
 * row changes and the gain animation starts only after that.
 */
#include "meta/economy/achievement_panel.h"

#include "meta/economy/economy_ui.h"
#include "meta/rewards/store_together.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/string_util.h"

#include <algorithm>
#include <cstdlib>

namespace meta {

using playerdata::AchievementID;
using playerdata::AchievementMgr;

// The panel

void AchievementPanel::OnCreate() {
    AchievementMgr* manager = AchievementMgr::current();
    if (manager)
        for (const playerdata::AchievementItem& item : manager->achievementsDic())
            achiKeys.push_back(item.id);
    close_ = Bind(closeBtn, *this, &AchievementPanel::OnCloseBtn);
    if (!itemsList) return;

    // The callback holds a Ref and tests it, so a list that outlives the panel binds nothing. It
    // is installed before Data, so rows built at once can already be bound.
    engine::Ref<AchievementPanel> self(this);
    itemsList->UpdateItemCB = [self](int index, const std::any&, engine::Object& row) {
        if (self) self->OnGetItemByIndex(index, row);
    };
    std::vector<std::any> rows(achiKeys.begin(), achiKeys.end());
    itemsList->Data(std::move(rows));

    // The first claimable row, in table order, starts at the top.
    firstShown_ = 0;
    // Reached but not yet claimed is what counts; with no such row, or no manager, the list stays
    // at index 0.
    if (manager) {
        for (size_t i = 0; i < achiKeys.size(); ++i) {
            const playerdata::AchievementItem* item = manager->Find(achiKeys[i]);
            if (item && item->IsReached() && !item->GetIsGotReward()) {
                firstShown_ = static_cast<int>(i);
                break;
            }
        }
    }
    if (auto* scroll = itemsList->object().Get<engine::ScrollRect>(); scroll && scroll->content) {
        auto* content = scroll->content->rect();
        // The offset is limited to what the content can scroll. With a pitch of 100 and row 5, top
        // is 500; if content is 900 high and the viewport 600, room is 300 and the list stops
        // there, with the row below the top edge. Content shorter than the viewport gives a
        // negative room, raised to 0 because std::clamp needs its upper bound no lower than its
        // lower one.
        float top = itemsList->LinePitch() * static_cast<float>(firstShown_);
        engine::Object& viewport = scroll->viewport ? *scroll->viewport : scroll->object();
        float room = content->size().y - viewport.rect()->size().y;
        content->SetAnchoredPosition(
            {content->anchoredPosition().x, std::clamp(top, 0.0f, std::max(room, 0.0f))});
    }
}

AchievementItemUI* AchievementPanel::OnGetItemByIndex(int index, engine::Object& row) {
    if (index < 0 || index >= static_cast<int>(achiKeys.size())) return nullptr;
    auto* view = row.Get<AchievementItemUI>();
    if (!view) return nullptr;
    // Recycled rows come through here many times; Init connects the button only on the first.
    view->Init();
    AchievementMgr* manager = AchievementMgr::current();
    view->UpdateUI(manager ? manager->Find(achiKeys[size_t(index)]) : nullptr);
    return view;
}

void AchievementPanel::OnCloseBtn() {
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

// A row

void AchievementItemUI::Init() {
    if (inited_) return;
    inited_ = true;
    click_ = Bind(rwardBtn, *this, &AchievementItemUI::OnGetRewardBtn);
}

// Every part that depends on the row's state starts hidden.
void AchievementItemUI::ResetUI() {
    for (engine::Object* part :
         {rewardCount ? &rewardCount->object() : nullptr, processBoard.get(),
          rwardBtn ? &rwardBtn->object() : nullptr, diamondIcon.get(), coinIcon.get(), rewardedIcon.get()})
        SetShown(part, false);
}

void AchievementItemUI::UpdateUI(const playerdata::AchievementItem* item) {
    if (!item) {
        engine::log::Error("{}: no achievement set, the row is not refreshed", object().Path());
        return;
    }
    data = item->id;
    // A recycled row still shows the parts of its previous achievement, so they are hidden before
    // the new state picks its own.
    ResetUI();
    SetText(title, item->title);
    SetText(description, item->description);
    // The sign of rewardCount selects the currency and the label drops it: -500 reads as 500 with
    // the coin icon, 20 as 20 with the diamond icon. Zero counts as coins.
    SetText(rewardCount, framework::StringUtil::GroupDigits(std::abs(item->rewardCount)));
    SetShown(rewardCount, true);
    SetShown(item->rewardCount < 1 ? coinIcon : diamondIcon, true);

    int count = item->GetCurCount();
    if (count < item->targetCount) {
        SetShown(processBoard, true);
        if (bgBoard && normalBoard) bgBoard->SetSprite(normalBoard);
        SetText(processTxt, framework::StringUtil::GroupDigits(count) + "/" +
                                framework::StringUtil::GroupDigits(item->targetCount));
        // A count of 3 towards 12 fills a quarter of the bar.
        if (curProcess) curProcess->SetFillAmount(std::min(float(count) / float(item->targetCount), 1.0f));
        return;
    }
    if (bgBoard && doneBoard) bgBoard->SetSprite(doneBoard);
    if (item->GetIsGotReward()) {
        SetShown(rewardCount, false);
        SetShown(coinIcon, false);
        SetShown(diamondIcon, false);
        SetShown(rewardedIcon, true);
    } else {
        SetShown(rwardBtn, true);
    }
}

void AchievementItemUI::RefreshItemUI() {
    AchievementMgr* manager = AchievementMgr::current();
    if (manager && data != AchievementID::Unknown) UpdateUI(manager->Find(data));
}

void AchievementItemUI::OnGetRewardBtn() {
    AchievementMgr* manager = AchievementMgr::current();
    const playerdata::AchievementItem* item = manager ? manager->Find(data) : nullptr;
    if (!item) return;
    // The claim and the prize are stored together, and paid once however fast the taps.
    bool claimed = false;
    // `claimed` carries ClaimReward's answer out of the lambda. If either the storing or the claim
    // fails, the row keeps its button and no animation plays.
    if (!StoreTogether([&] { claimed = manager->ClaimReward(data); }) || !claimed) return;
    SetShown(rewardCount, false);
    SetShown(coinIcon, false);
    SetShown(diamondIcon, false);
    SetShown(rewardedIcon, true);
    SetShown(rwardBtn, false);
    glm::vec3 at = rwardBtn ? WorldOf(rwardBtn->object()) : WorldOf(object());
    // The amount goes in with its sign, unlike the label, since the sign tells coins from
    // diamonds.
    StartSignedRewardGain(item->rewardCount, coinAnim, diamondAnim, object(), at);
}

DEFINE_COMPONENT(AchievementItemUI);
DEFINE_COMPONENT(AchievementPanel);

}  // namespace meta
