#include "meta/upgrades/upgrade_confirm_panel.h"

#include "meta/upgrades/upgrade_item.h"
#include "meta/upgrades/upgrade_panel.h"
#include "meta/upgrades/upgrade_purchase.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"

#include "playerdata/data/guide_ids.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/progress/task_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/ui/linear_layout.h"
#include "framework/core/string_util.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/term_label.h"
#include "gamecore/level/guide_data.h"

namespace meta::upgrades {
namespace {

void ShowChange(const engine::Ref<engine::Object>& row, const engine::Ref<engine::Text>& from,
                const engine::Ref<engine::Text>& to, std::string now, std::string next) {
    SetShown(row, true);
    SetText(from, std::move(now));
    SetText(to, std::move(next));
}

// A station worked by hand has no seconds of its own to show, only how much
// faster a grade makes it: its row is titled as a speed, not a time.
void ShowSpeedRow(const engine::Ref<engine::Object>& row) {
    engine::Object* label = row ? row->Find("label") : nullptr;
    auto* term = label ? label->Get<framework::ui::TermLabel>() : nullptr;
    if (!term) return;
    term->term = "upgrade_row_speed";
    term->Refresh();
}

template <class T>
std::string At(const std::vector<T>& list, int index) {
    if (index < 0 || size_t(index) >= list.size()) return "";
    if constexpr (std::is_floating_point_v<T>) return ShortDecimal(list[size_t(index)]);
    return framework::StringUtil::GroupDigits(list[size_t(index)]);
}

// The frame is made for three rows. With fewer it closes up by the room they
// leave, so that the band between the tip and the button keeps the margin
// over and under its rows that it keeps over three.
void FitFrameToRows(engine::Object& frame, engine::Object& rows, const engine::VerticalLayout& layout) {
    engine::Object* band = rows.parent();
    if (!band || !band->rect() || !rows.rect() || !frame.rect()) return;
    float margin = -rows.rect()->anchoredPosition().y;
    float change = 2 * margin + layout.preferredHeight() - band->rect()->size().y;
    for (engine::RectTransform* box : {frame.rect(), band->rect()})
        box->SetSize(box->size() + glm::vec2(0, change));
}

}  // namespace

void UpgradeConfirmPanel::OnCreate() {
    connections_.push_back(Bind(upgradeBtn, *this, &UpgradeConfirmPanel::OnUpgradeBtn));
    connections_.push_back(Bind(closeBtn, *this, &UpgradeConfirmPanel::Dispose));
}

// The panel's title comes back once this one has gone, exit animation and all.
void UpgradeConfirmPanel::OnDestroy() {
    if (over_) over_->SetUnderConfirmation(false);
}

void UpgradeConfirmPanel::Init(UpgradeItem* item, const std::shared_ptr<framework::ui::PopLayout>& pop) {
    pop_ = pop;
    upgradeItem = engine::Ref<UpgradeItem>(item);
    curLevel = item->Grade();
    if (curLevel >= item->maxGrade) {
        engine::log::Error("{} is at its top grade and cannot be upgraded", item->typeStr);
        Dispose();
        return;
    }
    over_ = UpgradePanel::Above(*item);
    if (over_) over_->SetUnderConfirmation(true);
    const ItemValues& values = item->values;
    auto* layout = content ? content->Get<engine::VerticalLayout>() : nullptr;
    if (layout) {
        if (values.changes.size() == 3) {
            layout->spacing = 6;
            content->transform().SetLocalPosition({0, -32, 0});
        }
        if (values.changes.size() == 2) layout->spacing = 8;
    }
    int now = curLevel - 1;
    for (UpgradeItemChangeType change : values.changes) {
        switch (change) {
            case UpgradeItemChangeType::PriceChange:
                ShowChange(priceChange, priceFromValue, priceToValue, At(values.price, now),
                           At(values.price, now + 1));
                SetText(tips, Term("change_type_coin"));
                break;
            case UpgradeItemChangeType::GuoZiChange:
                ShowChange(guoZiChange, guoZiFromValue, guoZiToValue, At(values.pots, now),
                           At(values.pots, now + 1));
                SetText(tips, Term("change_type_productivity"));
                break;
            case UpgradeItemChangeType::TimeChange:
                if (values.timeIsSpeed) {
                    ShowSpeedRow(timeChange);
                    ShowChange(timeChange, timeFromValue, timeToValue, "x" + At(values.time, now),
                               "x" + At(values.time, now + 1));
                } else {
                    ShowChange(timeChange, timeFromValue, timeToValue, At(values.time, now),
                               At(values.time, now + 1));
                }
                SetText(tips, Term("change_type_productivity"));
                break;
            case UpgradeItemChangeType::PanZiChange:
                ShowChange(panZiChange, panZiFromValue, panZiToValue, At(values.plates, now),
                           At(values.plates, now + 1));
                SetText(tips, Term("change_type_productivity"));
                break;
        }
    }
    coinNeed = item->GetCurNeedCoin();
    SetText(coinNeedTxt, framework::StringUtil::GroupDigits(coinNeed));
    // The frame fits its rows first: the lesson's tip stands beside the button.
    if (layout) FitFrameToRows(object(), *content, *layout);
    CheckGuideUpgrade();
}

bool UpgradeConfirmPanel::CheckGuideUpgrade() {
    if (!guideUI || !upgradeBtn || !upgradeItem || upgradeItem->typeStr != "Jian_Bing_Guo" || curLevel > 1 ||
        playerdata::UserDataMgr::Instance().GetGuideIdIsDone(playerdata::kGuideUpgradeGriddle))
        return false;
    auto step = std::make_shared<gamecore::GuideData>();
    step->id = playerdata::kGuideUpgradeGriddle;
    step->target = engine::Ref<engine::Object>(&upgradeBtn->object());
    step->eventType = gamecore::GuideEventType::Click;
    step->isForceGuide = true;
    step->tips = Term("guide_coin_important");
    // Level with the button, on its left, under the rows of the fitted frame.
    step->tipsPos = glm::vec3(-290, upgradeBtn->object().transform().localPosition().y, 0);
    step->isPointToLeft = false;
    step->isAutoSaveData = true;  // paying for the griddle ends the tutorial
    guideUI->ShowGuide(step, 0.5f);
    return true;
}

// Pays at most once; the buttons go off before anything is written.
void UpgradeConfirmPanel::OnUpgradeBtn() {
    if (answered_ || !upgradeItem) return;
    answered_ = true;
    if (upgradeBtn) upgradeBtn->interactable = false;
    UpgradeItem& item = *upgradeItem;
    switch (BuyUpgradeStep(item.type, curLevel, coinNeed)) {
        case Purchase::Bought:
            PlaySound("audio|upgrade");
            if (auto* panel = UpgradePanel::Above(item)) {
                panel->OnUpgradeSuccess(item);
                if (auto* tasks = playerdata::TaskMgr::current())
                    tasks->UpdateProcess(playerdata::TaskID::Use_Coin_To_Upgrade, coinNeed);
            } else {
                item.UpdateUI();
            }
            break;
        case Purchase::NotEnoughCoins:
            if (EconomyHooks::showCoinShop) EconomyHooks::showCoinShop();
            RefuseWithNotice("tips_not_enough_coin");
            break;
        case Purchase::AlreadyBought: item.UpdateUI(); break;
        case Purchase::Failed: break;  // logged where it failed; coins and grade are as they were
    }
    Dispose();
}

void UpgradeConfirmPanel::Dispose() {
    answered_ = true;
    if (closeBtn) closeBtn->interactable = false;
    if (upgradeBtn) upgradeBtn->interactable = false;
    if (auto pop = pop_.lock())
        pop->dispose(true);
    else
        ClosePop(*this);
}

DEFINE_COMPONENT(UpgradeConfirmPanel);

}  // namespace meta::upgrades
