/*
 * Asks the player to rate the game and may pay diamonds on return. GotoRate opens a dialog whose
 * answer sets isInWriteReview, and OnFocus reads that flag when the game regains focus. The flag
 * is the one link between the trip to the store page and the payment.
 */
#include "meta/rewards/rate_tool.h"

#include "meta/economy/economy_ui.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/rewards/reward_pop.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/live_instance.h"
#include "shell/app/server_config.h"

#include "actions/effects/web_link.h"
#include "framework/ui/dialog.h"
#include "platform/services/service_settings.h"

namespace meta {

using framework::ui::DialogUtils::DialogType;

RateTool* RateTool::Instance() { return playerdata::LiveInstance<RateTool>().get(); }

void RateTool::OnCreate() {
    playerdata::LiveInstance<RateTool>().Reset(this);
    rateUrl = platform::services::CurrentServiceSettings().links.storePage;
}

void RateTool::OnDestroy() {
    // A newer RateTool may have registered itself since; only the one still registered clears the
    // entry, so destroying an older one leaves the newer reachable.
    if (Instance() == this) playerdata::LiveInstance<RateTool>().Reset(nullptr);
}

// Without a store page there is nowhere to rate: the question counts as
// asked and is not shown.
void RateTool::GotoRate() {
    if (rateUrl.empty()) {
        playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Hinted_Rate_App, true);
        return;
    }
    bool reward = shell::ServerConfig.rateReward;
    // The dialog's answers may come after this component is gone, so they hold a Ref and test it
    // first.
    engine::Ref<RateTool> self(this);
    framework::ui::DialogUtils::ShowTxtDialog(
        reward ? DialogType::Positive : DialogType::Rate, Term(reward ? "rate_tips_2" : "rate_tips_1"), true,
        [self] {
            if (self) self->RateComfirm();
        },
        [self] {
            if (self) self->RateGiveUp();
        },
        true, false, false);
    playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Hinted_Rate_App, true);
}

// Only a player who was sent to the store page is owed the reward on return.
void RateTool::RateComfirm() { isInWriteReview = effects::OpenWebLink(rateUrl); }

void RateTool::RateGiveUp() { isInWriteReview = false; }

void RateTool::OnFocus(bool focused) {
    // Focus also returns after ordinary interruptions, so the flag is needed too. The switch is
    // read afresh: if it is off by now, nothing is paid and the flag stays set.
    if (!focused || !isInWriteReview || !shell::ServerConfig.rateReward) return;
    isInWriteReview = false;  // once per confirmation
    playerdata::UserDataMgr::Instance().UpdateUserDiamond(kRewardDiamonds, false);
    ShowReward([](GetRewardPanel& panel) { panel.SetDiamond(kRewardDiamonds); });
}

void GotoRate() {
    if (RateTool* rate = RateTool::Instance()) rate->GotoRate();
}

DEFINE_COMPONENT(RateTool);

}  // namespace meta
