#pragma once
// The revive offer: why the level would end, what a revive gives, and the
// ways out: pay diamonds, watch a reward video (rule revives only, when the
// server allows and revives remain), fetch diamonds, or give up. A revive
// fires the revive event of the widget that asked, which restores its
// resource before the offer closes; giving up loses the level.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_enums.h"

#include "engine/scene/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <vector>

namespace gameplay {

class RevivePanel : public gamecore::GameEventBehaviour {
    COMPONENT(RevivePanel, GameEventBehaviour)

public:
    static constexpr int kLimitPrice = 100;

    engine::Ref<engine::Button> reviveBtn, adBtn, adLodingBtn, diamondBtn, closeBtn;
    engine::Ref<engine::Object> reasonRoot;
    engine::Ref<engine::Object> noKaoHuIcon, noTimeOutIcon, noAbandonIcon;
    engine::Ref<engine::Object> noConditionAnim, addCustomerAnim, addTimeAnim;
    engine::Ref<engine::Text> reasonTxt, tips, curDiamondCount, needDiamondCount;
    FIELDS(reviveBtn, adBtn, adLodingBtn, diamondBtn, closeBtn, reasonRoot, noKaoHuIcon, noTimeOutIcon,
           noAbandonIcon, noConditionAnim, addCustomerAnim, addTimeAnim, reasonTxt, tips, curDiamondCount,
           needDiamondCount)

    gamecore::ReviveType reviveType = gamecore::ReviveType::None;
    int needDiamond = kLimitPrice;
    bool isCanAdRevive = false;
    int curAdIndex = -1;

    void InitUI();
    void OnReviveBtn();
    void ConfirmDiamondRevive();
    void GoToDiamondShop();
    void OnAdBtn();
    void OnAdLoadingBtn();
    void OnReviveSuccess();
    void OnCloseBtn();
    void Dispose();

    bool OnUserDiamondUpdate(const gamecore::EventPayload& payload);
    bool OnRewardAdLoaded(const gamecore::EventPayload& payload);
    bool OnRewardAdLoading(const gamecore::EventPayload& payload);
    bool OnRewardAdClosedAndNeedReward(const gamecore::EventPayload& payload);

    // The revive event a type fires on success; empty for none.
    static std::string_view ReviveEvent(gamecore::ReviveType type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowVideoButton(bool ready);
    void Analytics(std::string_view what) const;

    std::vector<engine::Connection> clicks_;
    bool disposed_ = false;
};

}  // namespace gameplay
