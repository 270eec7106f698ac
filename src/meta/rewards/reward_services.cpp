#include "meta/rewards/reward_services.h"

#include "meta/rewards/ad_mgr.h"
#include "meta/rewards/rate_tool.h"
#include "meta/shop/shop_mgr.h"

#include "shell/app/shell_hooks.h"

#include "engine/scene/world.h"

namespace meta {

void InstallShopsAndRewards() {
    using shell::GameSystemHooks;
    auto before = GameSystemHooks::addManagers;
    GameSystemHooks::addManagers = [before](engine::Object& root) {
        if (before) before(root);
        root.world().CreateObject("AdMgr", &root).Add<AdMgr>();
        root.world().CreateObject("RateTool", &root).Add<RateTool>();
    };
    GameSystemHooks::initAds = [] {
        if (AdMgr* ads = AdMgr::Instance()) ads->Init();
    };
    InstallAdHooks();
    ShopMgr::InstallHooks();
}

}  // namespace meta
