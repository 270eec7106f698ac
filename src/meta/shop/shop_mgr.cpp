/*
 * Opens the shop and the free-diamond pop-up, and hands both to the economy's screens as hooks.
 * ShowShop passes the wanted page and prop on through the loaded callback, because ShopPanel reads
 * its page in OnStart.
 */
#include "meta/shop/shop_mgr.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/shop/shop_panel.h"

#include "framework/ui/pop_layout.h"

namespace meta::ShopMgr {

void ShowShop(ShopEntryType type, ShopEntryFocusType focusType) {
    auto pop = OpenPop(kShopBundle, kShopName);
    // The pop-up keeps this callback; capturing it strongly could make it own itself.
    std::weak_ptr<framework::ui::PopLayout> weak = pop;
    // The loaded callback comes between the panel's creation and its start.
    pop->AddNotifyLoadedCB([weak, type, focusType] {
        auto opened = weak.lock();
        if (auto* panel = opened ? opened->GetScript<ShopPanel>() : nullptr) {
            panel->entryType = type;
            panel->entryFocusType = focusType;
        }
    });
}

void GetDiamond() { ShowGetFreeDiamondPanel(); }

void ShowGetFreeDiamondPanel() { OpenPop(kDiamondBundle, kDiamondName); }

void InstallHooks() {
    EconomyHooks::getDiamond = [] { GetDiamond(); };
    EconomyHooks::showCoinShop = [] { ShowShop(ShopEntryType::Coin, ShopEntryFocusType::None); };
}

}  // namespace meta::ShopMgr
