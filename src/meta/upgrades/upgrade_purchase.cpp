#include "meta/upgrades/upgrade_purchase.h"

#include "playerdata/data/user_data_mgr.h"

#include "engine/prefs/pref_store.h"
#include "framework/config/app_context.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

namespace meta::upgrades {

Purchase BuyUpgradeStep(gamecore::UpgradeItem item, int fromGrade, int price) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    engine::PrefStore* prefs = framework::Preferences();
    if (!prefs || price < 0) return Purchase::Failed;
    if (data.GetUpgradeItemGrade(item) != fromGrade) return Purchase::AlreadyBought;
    int coins = data.GetUserCoin();
    if (coins < price) return Purchase::NotEnoughCoins;
    engine::PrefStatus written = prefs->WriteTogether([&]() -> engine::PrefStatus {
        data.SetUserCoin(coins - price);
        data.UpdateUpgradeItemGrade(item, fromGrade + 1);
        // The facade logs a failed write; the read-back tells it to us.
        if (data.GetUserCoin() != coins - price || data.GetUpgradeItemGrade(item) != fromGrade + 1)
            return {"the purchase was not stored"};
        return {};
    });
    if (written) return Purchase::Bought;
    // The top bar was told of the coins taken; tell it they are back.
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Coin_Update_UI, data.GetUserCoin());
    return Purchase::Failed;
}

}  // namespace meta::upgrades
