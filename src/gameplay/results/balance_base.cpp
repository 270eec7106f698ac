#include "gameplay/results/balance_base.h"

#include "gamecore/level/stores.h"
#include "gameplay/results/result_hooks.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/object.h"
#include "engine/ui/layout_rebuilder.h"

namespace gameplay {

ResultHooks& InstalledResultHooks() {
    static ResultHooks hooks;
    return hooks;
}

gamecore::LevelNumber BalanceBase::ChosenLevel() {
    return gamecore::LevelNumber{playerdata::UserDataMgr::Instance().curChooseLevelIndex};
}

void BalanceBase::OnStart() {
    if (levelIndexTxt) levelIndexTxt->SetText(LevelTitle(ChosenLevel()));
    if (titleTxtRoot) engine::LayoutRebuilder::ForceRebuild(*titleTxtRoot);
    Wire(CloseBtn, &BalanceBase::OnCloseBtn);
}

void BalanceBase::OnCloseBtn() {
    if (GameLogic* game = GameLogic::current()) game->BackHome();
}

int BalanceBase::CreditCoins(const GameLogic& game) {
    int coins = game.curCoin;
    playerdata::UserDataMgr::Instance().UpdateUserCoin(coins, true);
    GameLogic::Count("Earn_Some_Coin", coins);
    GameLogic::Count("Earn_Many_Coin", coins);
    return coins;
}

DEFINE_COMPONENT(BalanceBase);

}  // namespace gameplay
