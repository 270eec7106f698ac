/*
 * Draws one upgradable item from its table row and the grade kept in the player data, and turns a
 * tap into a tip or a confirmation. SetUp has to run first, since it resolves the type by which
 * the grade and the open state are looked up. Both are asked of UserDataMgr on each call and not
 * kept here, so a card shows a purchase only after another UpdateUI. Nothing is paid in this code:
 * OnUpgradeBtn opens a pop-up and hands it the item.
 */
#include "meta/upgrades/upgrade_item.h"

#include "meta/upgrades/upgrade_confirm_panel.h"

#include "meta/economy/economy_ui.h"

#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/ui/layout_group.h"
#include "framework/core/string_util.h"
#include "framework/ui/pop_layout.h"
#include "gameplay/kit/grade_visuals.h"
#include "gameplay/kit/grades.h"

namespace meta::upgrades {
namespace {

// The one confirmation open at a time: a second tap while it loads or shows opens no other.
std::weak_ptr<framework::ui::PopLayout>& OpenConfirm() {
    // Weak, so remembering the pop-up does not keep it alive; once its last owner lets go, lock()
    // gives null and the next tap may open another.
    static std::weak_ptr<framework::ui::PopLayout> open;
    return open;
}

}  // namespace

void UpgradeItem::SetUp(const UpgradeRow& row, const UpgradeTable& table) {
    typeStr = row.item;
    std::optional<gamecore::UpgradeItem> named = kit::UpgradeItemNamed(typeStr);
    // A name that does not resolve leaves the type unset and the buttons unbound, so the card
    // stays inert.
    if (!named) {
        engine::log::Error("no upgrade item named {}", typeStr);
        return;
    }
    type = *named;
    targetSprites = row.pictures;
    needCoinList = {0};
    // With a top grade of 3 the loop runs for grades 1 and 2, so the list has three entries and
    // index 3 does not exist.
    for (int grade = 1; grade < maxGrade; ++grade) needCoinList.push_back(table.StepPrice(grade));
    values = ValuesOf(type);
    unlockLevelIndex = row.unlock;
    SetText(nameTxt, Term(row.name));
    connections_.push_back(Bind(tapBtn, *this, &UpgradeItem::OnClick));
    connections_.push_back(Bind(upgradeBtn, *this, &UpgradeItem::OnUpgradeBtn));
    UpdateUI();
}

int UpgradeItem::Grade() const { return playerdata::UserDataMgr::Instance().GetUpgradeItemGrade(type); }
bool UpgradeItem::IsOpen() const { return playerdata::UserDataMgr::Instance().GetItemIsOpenUpgrade(type); }

int UpgradeItem::GetCurNeedCoin() const {
    int grade = Grade();
    if (grade >= maxGrade || grade < 1 || size_t(grade) >= needCoinList.size()) return -1;
    return needCoinList[size_t(grade)];
}

void UpgradeItem::UpdateUI() {
    bool open = IsOpen();
    SetShown(lockRoot, !open);
    if (!open) SetText(lockTxt, OpensAt());
    // Capped so that a stored grade above the top still draws: 5 with a top of 3 gives picture
    // index 2 and the first three stars.
    int grade = std::min(Grade(), maxGrade);
    if (targetType == UpgradeTargetType::GameObjects) {
        for (size_t i = 0; i < targetGameObjects.size(); ++i)
            SetShown(targetGameObjects[i], int(i) == grade - 1);
    } else if (target && grade >= 1 && size_t(grade) <= targetSprites.size()) {
        target->SetSprite(targetSprites[size_t(grade - 1)]);
        target->SetColor(open ? engine::Color::White() : engine::Color{0.55f, 0.5f, 0.48f, 1});
        // Parts laid over the picture follow the grade just bought.
        for (auto* pos : target->object().GetAllInChildren<kit::KeShengJiPos>(true)) pos->Refresh();
    }
    for (size_t i = 0; i < starList.size(); ++i) SetShown(starList[i], open && int(i) < grade);
    bool top = IsMaxLevel();
    // The top grade is tested first because GetCurNeedCoin answers -1 there, which must not be
    // printed as a price.
    SetText(needCoinTxt, top ? "" : framework::StringUtil::GroupDigits(GetCurNeedCoin()));
    SetShown(upgradeBtn, open && !top);
    SetShown(maxLevel, open && top);
}

// Its own words, not the boosters' "Reach level...": an item opens once its
// level is won, so "reach" would be false while that level stands open.
std::string UpgradeItem::OpensAt() const { return TermWithLevel("upgrade_opens_on_win", unlockLevelIndex); }

void UpgradeItem::OnClick() {
    if (type.value == 0) return;
    if (!IsOpen()) {
        Tip(OpensAt());
        PlaySound("audio|click");
    } else if (IsMaxLevel()) {
        RefuseTip("upgrage_max_level");
        PlaySound("audio|click");
    } else {
        OnUpgradeBtn();
    }
}

void UpgradeItem::OnUpgradeBtn() {
    // The price button is bound straight to this method, so it cannot rely on the checks OnClick
    // makes.
    if (type.value == 0 || !IsOpen() || IsMaxLevel()) return;
    if (auto open = OpenConfirm().lock(); open && !open->IsDisposed()) return;
    auto pop = std::make_shared<framework::ui::PopLayout>("prefab/game/upgrade/confirm",
                                                          "upgrade_confirm_panel", "", true, true);
    pop->isBlurBackGround = false;
    pop->isAlphaMask = true;
    OpenConfirm() = pop;
    engine::Ref<UpgradeItem> self(this);
    std::weak_ptr<framework::ui::PopLayout> weak = pop;
    // The pop-up is captured weakly, because a strong pointer inside its own callback would make
    // it keep itself alive.
    pop->AddNotifyLoadedCB([self, weak] {
        auto shown = weak.lock();
        if (!shown) return;
        auto* confirm = shown->GetScript<UpgradeConfirmPanel>();
        if (self && confirm) confirm->Init(self.get(), shown);
    });
    pop->show();
}

void UpgradeItem::ShowRecommendTag(bool shown) { SetShown(recommendTag, shown); }

bool UpgradeItem::RecommendTagShown() const { return recommendTag && recommendTag->activeSelf(); }

DEFINE_COMPONENT(UpgradeItem);

}  // namespace meta::upgrades
