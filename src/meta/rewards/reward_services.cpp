/*
 * Joins the shop and the rating prompt to the rest of the game through static hooks.
 * InstallShopsAndRewards only fills the hooks in; the RateTool object is created when addManagers
 * runs, and until one exists the free GotoRate does nothing.
 */
#include "meta/rewards/reward_services.h"

#include "meta/economy/economy_hooks.h"
#include "meta/map/main_panel.h"
#include "meta/rewards/rate_tool.h"
#include "meta/shop/shop_mgr.h"

#include "shell/app/shell_hooks.h"

#include "engine/scene/world.h"
#include "gamecore/level/level_enums.h"

namespace meta {
namespace {

// The prop chooser names a booster; the shop points at it, the cake has no pointer.
ShopEntryFocusType FocusOf(gamecore::PropType prop) {
    switch (prop) {
        case gamecore::PropType::No_Kao_Hu: return ShopEntryFocusType::No_Kao_Hu;
        case gamecore::PropType::Double_Coin: return ShopEntryFocusType::Double_Coin;
        case gamecore::PropType::Li_Ke_Shu: return ShopEntryFocusType::Li_Ke_Shu;
        case gamecore::PropType::Auto_Send: return ShopEntryFocusType::Auto_Send;
        default: return ShopEntryFocusType::None;
    }
}

}  // namespace

void InstallShopsAndRewards() {
    using shell::GameSystemHooks;
    // Copied out before the assignment below replaces it, so that the new hook can run the earlier
    // one first.
    auto before = GameSystemHooks::addManagers;
    GameSystemHooks::addManagers = [before](engine::Object& root) {
        if (before) before(root);
        // The hook may run more than once; a live RateTool is kept rather than doubled.
        if (!RateTool::Instance()) root.world().CreateObject("RateTool", &root).Add<RateTool>();
    };
    ShopMgr::InstallHooks();
    EconomyHooks::showPropShop = [](int prop) {
        ShopMgr::ShowShop(ShopEntryType::Prop, FocusOf(static_cast<gamecore::PropType>(prop)));
    };
    map::MapHooks::showShop = [] { ShopMgr::ShowShop(ShopEntryType::Prop, ShopEntryFocusType::None); };
    map::MapHooks::gotoRate = GotoRate;
}

}  // namespace meta
