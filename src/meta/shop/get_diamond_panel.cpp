/*
 * Pays diamonds for each reward video started here. The ad events switch between the watch and
 * loading buttons, and the close event pays through the offer, which remembers the showing that
 * OnFreeGetBtn started.
 */
#include "meta/shop/get_diamond_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/rewards/reward_pop.h"

#include "playerdata/data/user_data_mgr.h"
#include "shell/app/server_config.h"

#include "actions/effects/hooks.h"
#include "gamecore/bus/game_event.h"

namespace meta {

namespace GameEvent = gamecore::GameEvent;

void GetDiamondPanel::OnStart() {
    offer.watch = freeGetBtn;
    offer.loading = freeLoaingBtn;
    SetText(freeCount, "x" + std::to_string(shell::ServerConfig.adRewardDiamondCount));
    // Asked once at the start, because the handlers below run only when an event comes.
    offer.ShowButtons(IsRewardAdLoaded());
    connections_.push_back(Bind(freeGetBtn, *this, &GetDiamondPanel::OnFreeGetBtn));
    connections_.push_back(Bind(freeLoaingBtn, *this, &GetDiamondPanel::OnFreeLoadingBtn));
    connections_.push_back(Bind(closeBtn, *this, &GetDiamondPanel::OnCloseBtn));
    engine::Ref<GetDiamondPanel> self(this);
    for (bool loaded : {true, false})
        AddHandler(loaded ? GameEvent::Reward_Ad_Loaded : GameEvent::Reward_Ad_Loading,
                   [self, loaded](const gamecore::EventPayload&) {
                       RaiseFrameRate();
                       if (self) self->offer.ShowButtons(loaded);
                       return false;
                   });
    // The shop's coin page handles the same event and can be open under this pop-up. TakeReward
    // must therefore come before the payout: it refuses a close that belongs to the other screen's
    // video.
    AddHandler(GameEvent::Reward_Ad_Closed_And_Need_Reward, [self](const gamecore::EventPayload&) {
        if (!self || !self->offer.TakeReward()) return false;
        int diamonds = shell::ServerConfig.adRewardDiamondCount;
        playerdata::UserDataMgr::Instance().UpdateUserDiamond(diamonds, false);
        ShowReward([diamonds](GetRewardPanel& panel) { panel.SetDiamond(diamonds, true); });
        effects::AnalyticsEvent::Post("free_diamond_panel_got");
        return false;
    });
    effects::AnalyticsEvent::Post("free_diamond_panel_show");
}

void GetDiamondPanel::OnFreeGetBtn() {
    // The event counts videos that really began, not taps.
    if (offer.Start()) effects::AnalyticsEvent::Post("free_diamond_panel_to_get");
}

void GetDiamondPanel::OnFreeLoadingBtn() { RefuseTip("loading_ad_tips"); }

void GetDiamondPanel::OnCloseBtn() {
    // Goes off first, so that a second tap cannot ask for the closing again.
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

DEFINE_COMPONENT(GetDiamondPanel);

}  // namespace meta
