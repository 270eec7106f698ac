/*
 * Keeps one of the two tabs focused. OnStart turns both off and then focuses the page that the
 * opener asked for; later taps go through the same Focus.
 */
#include "meta/shop/shop_panel.h"

#include "meta/economy/economy_ui.h"

namespace meta {

void ShopPanel::OnStart() {
    engine::Ref<ShopPanel> self(this);
    for (auto* tab : {&coinTabBtn, &propTabBtn}) {
        if (!*tab) continue;
        engine::Ref<effects::TabBtn> which = *tab;
        (*tab)->AddListener([self, which] {
            if (self) self->Focus(which);
        });
        (*tab)->SetFocus(false);
    }
    connections_.push_back(Bind(closeBtn, *this, &ShopPanel::OnCloseBtn));
    // Any entry type but Coin leads to the prop page.
    Focus(entryType == ShopEntryType::Coin ? coinTabBtn : propTabBtn);
}

void ShopPanel::Focus(const engine::Ref<effects::TabBtn>& tab) {
    // A tap on the focused tab changes nothing, so its page is not switched off and on again.
    if (!tab || curFocusBtn.get() == tab.get()) return;
    if (coinTabBtn) coinTabBtn->SetFocus(false);
    if (propTabBtn) propTabBtn->SetFocus(false);
    curFocusBtn = tab;
    tab->SetFocus(true);
}

void ShopPanel::OnCloseBtn() {
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

DEFINE_COMPONENT(ShopPanel);

}  // namespace meta
