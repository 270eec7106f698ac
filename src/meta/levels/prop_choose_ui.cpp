/*
 * Drives one booster slot from two states, isOpen and isChosen. InitUI sets the slot up and stores
 * the panel's callbacks, OnClick moves it between chosen and not chosen, and UpdatePropCount
 * follows changes of the stock while the panel stands. The stock itself is only read here;
 * EnterLevel later asks GetIsChosen and takes the booster.
 */
#include "meta/levels/prop_choose_ui.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"

#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "gamecore/bus/game_event.h"

namespace meta::levels {

using gamecore::PropType;

// The spaces around each label separate it from the terms that OnClick joins on both sides.
std::string PropChooseUI::LockedLabel(PropType propType) {
    switch (propType) {
        case PropType::No_Kao_Hu: return " 1-8 ";
        case PropType::Double_Coin: return " 1-12 ";
        case PropType::Li_Ke_Shu: return " 1-5 ";
        case PropType::Auto_Send: return " 1-15 ";
        default: return " ";
    }
}

std::string PropChooseUI::DetailTerm(PropType propType) {
    switch (propType) {
        case PropType::No_Kao_Hu: return "prop_no_kao_hu_detail";
        case PropType::Double_Coin: return "prop_double_coin_detail";
        case PropType::Li_Ke_Shu: return "prop_li_ke_shu_detail";
        case PropType::Auto_Send: return "prop_auto_send_detail";
        default: return "";
    }
}

int PropChooseUI::Owned() const { return playerdata::UserDataMgr::Instance().GetGamePropCount(type); }

void PropChooseUI::OnStart() {
    // The handler tests a Ref, so an event that comes after the slot is gone does nothing.
    engine::Ref<PropChooseUI> self(this);
    AddHandler(gamecore::GameEvent::Game_Prop_Update_UI,
               [self](const gamecore::EventPayload&) { return self ? self->UpdatePropCount() : false; });
}

void PropChooseUI::InitUI(PropType propType, bool open, bool isRecommend, std::function<void()> hideTips,
                          std::function<void(engine::Object&, const std::string&)> showTips) {
    // Bound here, not at start: the panel fills its slots as it is created, and a tap may come before.
    if (!tap_.connected()) tap_ = Bind(eventBtn, *this, &PropChooseUI::OnClick);
    type = propType;
    isOpen = open;
    hideTipsCb = std::move(hideTips);
    showTipsCb = std::move(showTips);
    SetShown(iconLock, !open);
    for (auto* part :
         {iconHighlight.get(), iconGray.get(), iconAdd.get(), recommendTips.get(), iconChosen.get()})
        SetShown(part, false);
    SetShown(curCount, false);
    if (!open) return;
    SetShown(recommendTips, isRecommend);
    int owned = Owned();
    SetText(curCount, std::to_string(owned));
    // With 0 owned the slot shows grey and a plus; with 3 it shows highlighted and the number 3.
    SetShown(owned < 1 ? iconGray : iconHighlight, true);
    if (owned < 1)
        SetShown(iconAdd, true);
    else
        SetShown(curCount, true);
}

void PropChooseUI::OnClick() {
    if (!isOpen) {
        if (showTipsCb)
            showTipsCb(object(), Term("level_reach") + LockedLabel(type) + Term("level_to_unlock"));
        PlaySound("audio|click");
    } else if (isChosen) {
        // This case comes before the stock check, so a chosen slot can be given up whatever the
        // count says.
        isChosen = false;
        SetShown(iconChosen, false);
        SetShown(curCount, true);
        if (hideTipsCb) hideTipsCb();
        PlaySound("audio|click");
    } else if (Owned() < 1) {
        // The tip shows even when no shop hook is installed, so the tap is still answered.
        if (EconomyHooks::showPropShop) EconomyHooks::showPropShop(int(type));
        RefuseTip("tips_not_enough_prop");
    } else {
        isChosen = true;
        SetShown(iconChosen, true);
        SetShown(curCount, false);
        std::string text = Term(DetailTerm(type));
        if (isEndlessMode) text += Term("tips_endless_prop");
        if (showTipsCb) showTipsCb(object(), text);
        PlaySound("audio|click");
    }
}

// A purchase in the shop turns a grey slot into a highlighted one.
bool PropChooseUI::UpdatePropCount() {
    if (!isOpen) return false;
    int owned = Owned();
    // Written even while the number is hidden, so that giving up the choice shows the current
    // count.
    SetText(curCount, std::to_string(owned));
    if (owned > 0) {
        SetShown(iconGray, false);
        SetShown(iconHighlight, true);
        // A chosen slot shows its mark in place of the count, so only the background changes here.
        if (!isChosen) {
            SetShown(iconAdd, false);
            SetShown(curCount, true);
        }
    }
    return false;
}

DEFINE_COMPONENT(PropChooseUI);

}  // namespace meta::levels
