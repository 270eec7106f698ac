/*
 * Runs the revive offer from creation to its single end. OnCreate reads the revive type, settles
 * the price and whether a video may pay, wires the buttons and fills in the texts; OnStart then
 * subscribes to diamond and video events. Paying with diamonds and finishing a video both lead to
 * OnReviveSuccess, which fires the type's event, while closing ends the level as lost. Both ways
 * go through Dispose, whose disposed_ flag keeps late clicks, dialog answers and video events from
 * acting a second time.
 */
#include "gameplay/revive/revive_panel.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/revive/revive_offer.h"

#include "actions/effects/hooks.h"
#include "engine/scene/object.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/ui/dialog.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_overlay.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/script_localization.h"

#include <fmt/format.h>

namespace gameplay {

namespace {

using playerdata::ScriptLocalization;

constexpr int kDefaultForbiddenPrice = 100;

// One row of the offer's table. The pictures are member pointers, so one static row serves any
// panel instance, and the texts are functions, so they are fetched when the panel is filled rather
// than when the table is built. A null icon means the type has none.
struct Offer {
    engine::Ref<engine::Object> RevivePanel::* icon;
    const std::string& (*reason)();
    const std::string& (*tips)();
    engine::Ref<engine::Object> RevivePanel::* anim;
};

// What each kind of revive shows; none for a type outside the table.
const Offer* OfferOf(gamecore::ReviveType type) {
    using S = ScriptLocalization;
    using P = RevivePanel;
    static const Offer customers{nullptr, &S::revive_reason_no_customer, &S::revive_more_customer,
                                 &P::addCustomerAnim};
    static const Offer time{nullptr, &S::revive_reason_no_time, &S::revive_more_time, &P::addTimeAnim};
    static const Offer burnt{&P::noKaoHuIcon, &S::revive_reason_kao_hu, &S::revive_no_condition,
                             &P::noConditionAnim};
    static const Offer abandon{&P::noAbandonIcon, &S::revive_reason_abandon, &S::revive_no_condition,
                               &P::noConditionAnim};
    static const Offer timeOut{&P::noTimeOutIcon, &S::revive_reason_time_out, &S::revive_no_condition,
                               &P::noConditionAnim};
    static const Offer endless{nullptr, &S::revive_reason_no_time, &S::revive_more_time_endless,
                               &P::addTimeAnim};
    switch (type) {
        case gamecore::ReviveType::Customer_Limit: return &customers;
        case gamecore::ReviveType::Time_Limit: return &time;
        case gamecore::ReviveType::No_Kao_Hu: return &burnt;
        case gamecore::ReviveType::No_Abandon: return &abandon;
        case gamecore::ReviveType::No_Time_Out: return &timeOut;
        case gamecore::ReviveType::Endless_Time_Limit: return &endless;
        default: return nullptr;
    }
}

bool IsRuleRevive(gamecore::ReviveType type) {
    return type == gamecore::ReviveType::No_Kao_Hu || type == gamecore::ReviveType::No_Abandon ||
           type == gamecore::ReviveType::No_Time_Out;
}

// Services are optional: an empty function yields the fallback instead of being called.
int Call(const std::function<int()>& f, int fallback) { return f ? f() : fallback; }

}  // namespace

// An unlisted type gives an empty view, which OnReviveSuccess takes as nothing to fire.
std::string_view RevivePanel::ReviveEvent(gamecore::ReviveType type) {
    switch (type) {
        case gamecore::ReviveType::Customer_Limit: return gamecore::GameEvent::Revive_Customer_Limit;
        case gamecore::ReviveType::Time_Limit: return gamecore::GameEvent::Revive_Time_Limit;
        case gamecore::ReviveType::No_Kao_Hu: return gamecore::GameEvent::Revive_No_Kao_Hu;
        case gamecore::ReviveType::No_Abandon: return gamecore::GameEvent::Revive_No_Abandon;
        case gamecore::ReviveType::No_Time_Out: return gamecore::GameEvent::Revive_No_Time_Out;
        case gamecore::ReviveType::Endless_Time_Limit: return gamecore::GameEvent::Revive_Endless_Time_Limit;
        default: return {};
    }
}

void RevivePanel::OnCreate() {
    const ReviveServices& services = ReviveServices::Installed();
    // Read once here, so curReviveType must be set before the offer is opened; later changes don't
    // affect this panel.
    reviveType = playerdata::UserDataMgr::Instance().curReviveType;
    if (IsRuleRevive(reviveType)) {
        needDiamond = Call(services.forbiddenPrice, kDefaultForbiddenPrice);
        // A video may pay only if the level counts at least one revive, a free video revive is
        // left, and fewer videos were watched than the limit: with a limit of 3, 2 watched passes
        // and 3 does not. Without installed services this compares 0 < 0, so no video is offered.
        gamecore::GameLevel* level = level_flow::Level();
        isCanAdRevive =
            level && level->reviveCount >= 1 &&
            playerdata::UserDefaults::GetInt(playerdata::UserDefaults::Ad_Revive_Free_Count, 0) >= 1 &&
            Call(services.videosWatched, 0) < Call(services.adReviveLimit, 0);
    } else {
        needDiamond = kLimitPrice;
        isCanAdRevive = false;
    }
    // Needs isCanAdRevive settled above, since it decides whether either video button shows.
    ShowVideoButton(services.isVideoReady && services.isVideoReady());

    engine::Ref<RevivePanel> self(this);
    // Connects a button that exists to a member function. The connections are kept in clicks_, and
    // the handler tests its Ref before calling into the panel.
    auto wire = [&](const engine::Ref<engine::Button>& button, void (RevivePanel::*action)()) {
        if (!button) return;
        clicks_.push_back(button->onClick.Connect([self, action] {
            if (self) (self.get()->*action)();
        }));
    };
    wire(reviveBtn, &RevivePanel::OnReviveBtn);
    wire(adBtn, &RevivePanel::OnAdBtn);
    wire(adLodingBtn, &RevivePanel::OnAdLoadingBtn);
    wire(diamondBtn, &RevivePanel::GoToDiamondShop);
    wire(closeBtn, &RevivePanel::OnCloseBtn);
    InitUI();
}

// Shows at most one of the two: the play button when a video is ready, the loading button while it
// is not, and neither when this revive can't be paid by video.
void RevivePanel::ShowVideoButton(bool ready) {
    if (adBtn) adBtn->object().SetActive(isCanAdRevive && ready);
    if (adLodingBtn) adLodingBtn->object().SetActive(isCanAdRevive && !ready);
}

void RevivePanel::InitUI() {
    // Everything is hidden first, so only what the type's row names is switched on; a type without
    // a row shows no picture and leaves the texts as they were.
    for (const auto& icon :
         {noKaoHuIcon, noTimeOutIcon, noAbandonIcon, noConditionAnim, addCustomerAnim, addTimeAnim})
        if (icon) icon->SetActive(false);
    if (const Offer* offer = OfferOf(reviveType)) {
        if (offer->icon && this->*offer->icon) (this->*offer->icon)->SetActive(true);
        if (this->*offer->anim) (this->*offer->anim)->SetActive(true);
        if (reasonTxt) reasonTxt->SetText(offer->reason());
        if (tips) tips->SetText(offer->tips());
    }
    if (curDiamondCount)
        curDiamondCount->SetText(std::to_string(playerdata::UserDataMgr::Instance().GetUserDiamond()));
    if (needDiamondCount) needDiamondCount->SetText(std::to_string(needDiamond));
    Analytics("_Revive_Trigger_");
}

void RevivePanel::OnStart() {
    auto listen = [this](std::string_view id, bool (RevivePanel::*handler)(const gamecore::EventPayload&)) {
        engine::Ref<RevivePanel> self(this);
        AddHandler(id, [self, handler](const gamecore::EventPayload& p) {
            return self && (self.get()->*handler)(p);
        });
    };
    listen(gamecore::GameEvent::Diamond_Update_UI, &RevivePanel::OnUserDiamondUpdate);
    listen(gamecore::GameEvent::Reward_Ad_Loaded, &RevivePanel::OnRewardAdLoaded);
    listen(gamecore::GameEvent::Reward_Ad_Loading, &RevivePanel::OnRewardAdLoading);
    listen(gamecore::GameEvent::Reward_Ad_Closed_And_Need_Reward,
           &RevivePanel::OnRewardAdClosedAndNeedReward);
    // Runs after OnCreate has set the reason text, so the layout is measured with the final
    // wording.
    if (reasonRoot) engine::LayoutRebuilder::ForceRebuild(*reasonRoot);
}

bool RevivePanel::OnUserDiamondUpdate(const gamecore::EventPayload& payload) {
    // The pointer form of any_cast gives null for a payload that is not an int, so such an event
    // leaves the count alone instead of throwing.
    if (const int* diamonds = std::any_cast<int>(&payload); diamonds && curDiamondCount)
        curDiamondCount->SetText(std::to_string(*diamonds));
    return false;
}

bool RevivePanel::OnRewardAdLoaded(const gamecore::EventPayload&) {
    if (isCanAdRevive) ShowVideoButton(true);
    return false;
}

bool RevivePanel::OnRewardAdLoading(const gamecore::EventPayload&) {
    if (isCanAdRevive) ShowVideoButton(false);
    return false;
}

void RevivePanel::OnReviveBtn() {
    if (disposed_) return;
    if (!playerdata::UserDataMgr::Instance().CheckUserDiamondIsEnough(needDiamond)) {
        // On the lower edge, clear of where the diamonds come from, which opens above the offer.
        framework::ui::UIOverlay::Instance().ShowNotice(ScriptLocalization::tips_not_enough_diamond(),
                                                        framework::ui::UIOverlay::kTipSeconds);
        // The offer stays open behind the shop, so the player can press revive again once there
        // are enough diamonds.
        GoToDiamondShop();
        return;
    }
    gamecore::GameLevel* level = level_flow::Level();
    // An endless level asks for confirmation before paying. Declining is not a return to the
    // offer: it runs OnCloseBtn, which loses the level.
    if (level && level->levelType == gamecore::LevelType::Endless) {
        engine::Ref<RevivePanel> self(this);
        framework::ui::DialogUtils::ShowTxtDialog(
            framework::ui::DialogUtils::DialogType::Positive, ScriptLocalization::revive_confirm(), true,
            [self] {
                if (self) self->ConfirmDiamondRevive();
            },
            [self] {
                if (self) self->OnCloseBtn();
            },
            true, false, false);
        return;
    }
    ConfirmDiamondRevive();
}

void RevivePanel::ConfirmDiamondRevive() {
    // Checked again because the dialog answers later, when the offer may already have ended;
    // without it the player could be charged for a closed offer.
    if (disposed_) return;
    playerdata::UserDataMgr::Instance().UpdateUserDiamond(-needDiamond, true);
    OnReviveSuccess();
}

void RevivePanel::GoToDiamondShop() {
    if (const auto& open = ReviveServices::Installed().openDiamondShop) open();
}

void RevivePanel::OnAdBtn() {
    const ReviveServices& services = ReviveServices::Installed();
    // The number is kept only if a video really started. Otherwise curAdIndex keeps its value, at
    // first -1, which the reward handler refuses.
    if (services.showVideo && services.showVideo()) curAdIndex = Call(services.currentVideoIndex, -1);
}

void RevivePanel::OnAdLoadingBtn() {
    framework::ui::UIOverlay::Instance().ShowTip(ScriptLocalization::loading_ad_tips());
}

bool RevivePanel::OnRewardAdClosedAndNeedReward(const gamecore::EventPayload&) {
    // Only the reward of the video this offer started.
    if (disposed_ || curAdIndex < 0 || curAdIndex != Call(ReviveServices::Installed().currentVideoIndex, -1))
        return false;
    using UD = playerdata::UserDefaults;
    // The free revive is spent when the reward is due, not when the video starts, so a video that
    // brings no reward costs nothing. Going from 1 to 0 rules out the video button in the next
    // offer.
    UD::SetInt(UD::Ad_Revive_Free_Count, UD::GetInt(UD::Ad_Revive_Free_Count, 0) - 1);
    OnReviveSuccess();
    return false;
}

void RevivePanel::OnReviveSuccess() {
    if (disposed_) return;
    // Fired before Dispose, which calls level_flow::Resume, so the handlers have done their work
    // by the time the level is resumed.
    if (std::string_view id = ReviveEvent(reviveType); !id.empty()) ExecHandlers(id);
    Analytics("_Revive_Success_");
    Dispose();
}

void RevivePanel::OnCloseBtn() {
    if (disposed_) return;
    // Dispose sets disposed_ first, so a second click can't end the level twice; End follows the
    // Resume inside Dispose.
    Dispose();
    level_flow::End(false);
}

void RevivePanel::Dispose() {
    if (disposed_) return;
    // Set before the pop-up is disposed, so a call that comes back here during that returns at
    // once and Resume runs only once.
    disposed_ = true;
    for (const auto& button : {reviveBtn, diamondBtn, closeBtn})
        if (button) button->interactable = false;
    // Without a holder or pop-up there is nothing to close, but the level is still resumed.
    if (auto* holder = object().GetInParent<framework::ui::PopLayoutHolder>(true))
        if (framework::ui::PopLayout* pop = holder->GetPopLayout()) pop->dispose(true);
    level_flow::Resume();
}

// Joins the level number, the given tag and the type's name: on level 12 the trigger event begins
// with L12_Revive_Trigger_. Without a level nothing is posted.
void RevivePanel::Analytics(std::string_view what) const {
    if (gamecore::GameLevel* level = level_flow::Level())
        effects::AnalyticsEvent::Post(
            fmt::format("L{}{}{}", level->levelIndex.value, what, engine::EnumName(reviveType)));
}

DEFINE_COMPONENT(RevivePanel);

}  // namespace gameplay
