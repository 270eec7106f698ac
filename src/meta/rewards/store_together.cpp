/*
 * Runs a caller's batch of writes as one transaction and passes on whether it held. After a failed
 * batch it sends the coin, diamond and prop events, so listening screens redraw from what is
 * stored.
 */
#include "meta/rewards/store_together.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "engine/prefs/pref_store.h"
#include "engine/scene/log.h"
#include "framework/config/app_context.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

namespace meta {

bool StoreTogether(const std::function<void()>& writes) {
    engine::PrefStore* prefs = framework::Preferences();
    // `writes` is not run in this case, so a caller's handling of false covers it as well.
    if (!prefs) {
        engine::log::Error("no preference store: nothing was granted or bought");
        return false;
    }
    if (playerdata::UserDefaults::WriteTogether(writes)) return true;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    auto& bus = gamecore::GameDriver::Instance();
    bus.ExecHandlers(gamecore::GameEvent::Coin_Update_UI, data.GetUserCoin());
    bus.ExecHandlers(gamecore::GameEvent::Diamond_Update_UI, data.GetUserDiamond());
    bus.ExecHandlers(gamecore::GameEvent::Game_Prop_Update_UI);
    return false;
}

}  // namespace meta
