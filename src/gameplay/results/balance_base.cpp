/*
 * Sets up what the result screens have in common, credits a play's coins and opens the coin reward
 * pop-up, whose coins are drawn by a hook.
 */
#include "gameplay/results/balance_base.h"

#include "gamecore/level/stores.h"
#include "gameplay/results/result_hooks.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/object.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/ui/pop_layout.h"

namespace gameplay {

// One set for the whole program, built on first use. Callers get a reference, so what one installs
// the others see.
ResultHooks& InstalledResultHooks() {
    static ResultHooks hooks;
    return hooks;
}

void OpenCoinRewardPop(int coins, std::function<void()> onClosed) {
    auto pop = std::make_shared<framework::ui::PopLayout>("prefab/main/get_reward", "get_reward_panel", "",
                                                          true, false);
    pop->isBlurBackGround = false;
    // The pop-up stores this callback, so a shared pointer captured in it would keep the pop-up
    // alive by itself.
    std::weak_ptr<framework::ui::PopLayout> weak = pop;
    pop->AddNotifyLoadedCB([weak, coins] {
        auto shown = weak.lock();
        const auto& showCoins = InstalledResultHooks().showRewardCoins;
        if (shown && shown->prefab_GameObject && showCoins) showCoins(*shown->prefab_GameObject, coins);
    });
    pop->DisposeCallback = std::move(onClosed);
    pop->show();
}

gamecore::LevelNumber BalanceBase::ChosenLevel() {
    return gamecore::LevelNumber{playerdata::UserDataMgr::Instance().curChooseLevelIndex};
}

void BalanceBase::OnStart() {
    // The title is set before the rebuild, so that the layout is measured with the new text.
    if (levelIndexTxt) levelIndexTxt->SetText(GetLevelTitle(ChosenLevel()));
    if (titleTxtRoot) engine::LayoutRebuilder::ForceRebuild(*titleTxtRoot);
    Wire(CloseBtn, &BalanceBase::OnCloseBtn);
}

void BalanceBase::OnCloseBtn() {
    if (GameLogic* game = GameLogic::current()) game->BackHome();
}

// Each call credits the coins again, so it must run once per play. The amount is returned for the
// screen to show.
int BalanceBase::CreditCoins(const GameLogic& game) {
    int coins = game.curCoin;
    playerdata::UserDataMgr::Instance().UpdateUserCoin(coins, true);
    GameLogic::Count("Earn_Some_Coin", coins);
    GameLogic::Count("Earn_Many_Coin", coins);
    return coins;
}

DEFINE_COMPONENT(BalanceBase);

}  // namespace gameplay
