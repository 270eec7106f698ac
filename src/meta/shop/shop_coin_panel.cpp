/*
 * Sells coins for diamonds and gives free coins for a reward video. A tap on a pack goes through
 * Buy, which checks the balance and asks, to Exchange, which checks again and stores both sides of
 * the trade together. The free coins take another path: OnFreeTile starts the video, and the close
 * event pays once the offer has recognised its own showing.
 */
#include "meta/shop/shop_coin_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/rewards/reward_pop.h"
#include "meta/rewards/store_together.h"
#include "meta/shop/shop_mgr.h"

#include "playerdata/data/user_data_mgr.h"
#include "shell/app/server_config.h"

#include "actions/effects/hooks.h"
#include "framework/core/string_util.h"
#include "framework/ui/dialog.h"
#include "gamecore/bus/game_event.h"

namespace meta {

namespace GameEvent = gamecore::GameEvent;
using playerdata::UserDataMgr;

void ShopCoinPanel::OnStart() {
    offer.watch = freeGetBtn;
    offer.loading = freeLoaingBtn;
    SetText(itemFreeCount, "x" + framework::StringUtil::GroupDigits(shell::ServerConfig.adRewardCoinCount));
    offer.ShowButtons(IsRewardAdLoaded());
    engine::Ref<ShopCoinPanel> self(this);
    // All three free controls share one handler, which decides by the state of the offer and not
    // by the button tapped.
    connections_.push_back(Bind(freeGetBtn, *this, &ShopCoinPanel::OnFreeTile));
    connections_.push_back(Bind(freeLoaingBtn, *this, &ShopCoinPanel::OnFreeTile));
    connections_.push_back(Bind(itemFree, *this, &ShopCoinPanel::OnFreeTile));
    const std::array<engine::Ref<engine::Button>*, 5> tiles = {&item1, &item2, &item3, &item4, &item5};
    const std::array<engine::Ref<engine::Button>*, 5> prices = {&priceBtn1, &priceBtn2, &priceBtn3,
                                                                &priceBtn4, &priceBtn5};
    // The tile and its price button buy the same pack. The index is captured by value, since the
    // loop variable is gone when a tap comes.
    for (int pack = 0; pack < 5; ++pack)
        for (auto* button : {tiles[pack], prices[pack]})
            if (*button)
                connections_.push_back((*button)->onClick.Connect([self, pack] {
                    if (self) self->Buy(pack);
                }));
    AddHandler(GameEvent::Reward_Ad_Loaded, [self](const gamecore::EventPayload&) {
        if (self) {
            self->offer.ShowButtons(true);
            if (self->freeGetBtnAnim) self->freeGetBtnAnim->Play();
        }
        return false;
    });
    AddHandler(GameEvent::Reward_Ad_Loading, [self](const gamecore::EventPayload&) {
        if (self) self->offer.ShowButtons(false);
        return false;
    });
    AddHandler(GameEvent::Reward_Ad_Closed_And_Need_Reward, [self](const gamecore::EventPayload&) {
        // The free-diamond pop-up hears this event too; a close of its video is refused here, so
        // no coins are paid for it.
        if (!self || !self->offer.TakeReward()) return false;
        int coins = shell::ServerConfig.adRewardCoinCount;
        UserDataMgr::Instance().UpdateUserCoin(coins, false);
        ShowReward([coins](GetRewardPanel& panel) { panel.SetCoin(coins, true); });
        return false;
    });
}

// The free tile does what the button beside it does.
void ShopCoinPanel::OnFreeTile() {
    // The watch button being shown stands for "a video is ready", so a tap on the tile while none
    // is gets the same tip as the loading button.
    if (!offer.watchShown()) {
        RefuseTip("loading_ad_tips");
        return;
    }
    if (offer.Start()) effects::AnalyticsEvent::Post("click_free_coin_btn_in_shop");
}

// `pack` is an index into kPacks, 0 to 4. Pack 2 costs 500 diamonds: with 400 the player gets the
// free-diamond pop-up and a notice, and no dialog is opened.
void ShopCoinPanel::Buy(int pack) {
    if (!UserDataMgr::Instance().CheckUserDiamondIsEnough(kPacks[pack].diamonds)) {
        ShopMgr::ShowGetFreeDiamondPanel();
        RefuseWithNotice("tips_not_enough_diamond");
        return;
    }
    // The page may be gone by the time the dialog is answered; the empty reference then drops the
    // purchase.
    engine::Ref<ShopCoinPanel> self(this);
    framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Negative, Term("confirm_exchange_coin"), true,
        [self, pack] {
            if (self) self->Exchange(pack);
        },
        {}, true, false, false);
}

// The balance is checked again at the confirmation: two dialogs opened by
// quick taps must not both spend the same diamonds.
void ShopCoinPanel::Exchange(int pack) {
    UserDataMgr& data = UserDataMgr::Instance();
    const CoinPack& bought = kPacks[pack];
    // With 60 diamonds and two dialogs open for the first pack, the first confirmation leaves 10
    // and the second is refused here.
    if (!data.CheckUserDiamondIsEnough(bought.diamonds)) {
        ShopMgr::ShowGetFreeDiamondPanel();
        RefuseWithNotice("tips_not_enough_diamond");
        return;
    }
    bool stored = StoreTogether([&] {
        data.UpdateUserDiamond(-bought.diamonds, true);
        data.UpdateUserCoin(bought.coins, false);
    });
    // The reward pop-up, the analytics event and the save must follow a stored trade only.
    if (!stored) return;
    int coins = bought.coins;
    ShowReward([coins](GetRewardPanel& panel) { panel.SetCoin(coins, false); });
    effects::AnalyticsEvent::Post("Buy_Success_Coin_" + std::to_string(coins));
    // The hook may be unset, so it is tested before the call.
    if (EconomyHooks::trySaveUserData) EconomyHooks::trySaveUserData();
}

DEFINE_COMPONENT(ShopCoinPanel);

}  // namespace meta
