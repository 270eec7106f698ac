#pragma once
// The win screen. When it opens it shows the stars, pays the coins of the
// play, the first three-star diamonds and, on a first pass, the energy point
// back; it offers double coins for a reward video, sharing and, now and
// then, the rating prompt. Every credit is made once, when it opens.

#include "gameplay/results/balance_base.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/scene/routine.h"

#include <vector>

namespace gameplay {

class BalanceWin : public BalanceBase {
    COMPONENT(BalanceWin, BalanceBase)

public:
    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> doubleCoinBtn;
    engine::Ref<engine::Button> doubleCoinLoadingBtn;
    engine::Ref<engine::Text> coinCount;
    engine::Ref<engine::Text> diamondCount;
    engine::Ref<engine::Skeleton> character;
    engine::Ref<engine::Object> caiDaiEffect;
    engine::Ref<engine::Button> shareBtn;
    engine::Ref<engine::Text> shareTips;  // its parent is the tappable bubble
    engine::Ref<engine::Tween> shareTipsAnim;
    engine::Ref<engine::Object> doubleCoinEffect;
    engine::Ref<engine::Object> doubleCoinRedDot;
    FIELDS(stars, nextBtn, doubleCoinBtn, doubleCoinLoadingBtn, coinCount, diamondCount, character,
           caiDaiEffect, shareBtn, shareTips, shareTipsAnim, doubleCoinEffect, doubleCoinRedDot)

    bool isDoubleCoinRewarded = false;
    int curAdIndex = -1;
    bool isRewardedShare = false;
    bool isPostedDoubleCoinShow = false;
    int targetDoubleCoin = 0;

    static constexpr int kRateLevelInStore = 4;  // the fourth level of a store asks for a rating
    static constexpr float kConfettiDelay = 2;
    static constexpr float kRateDelay = 3;
    static constexpr float kCountUpSeconds = 0.5f;
    static constexpr float kShareTipHideChance = 0.6f;

    void OnNextBtn();
    void OnDoubleCoinBtn();
    void OnDoubleCoinLoadingBtn();
    void OnShareBtn();
    void DoRewardDoubleCoin();
    void PlayCaiDaiEffect();
    void CheckRate();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetUpDoubleCoin();
    void ShowDoubleCoinOffer(bool ready);
    void OnCoinGrownDone();
    engine::Routine CountUp(int from);

    int earned_ = 0;
    engine::RoutineHandle countUp_;
};

// Sharing from a result screen (win and endless alike): the server's sharing
// reward is paid at most once per screen, before the sheet opens. A share
// that pays posts `rewardEvent`, any other `event`.
void ShareFromResult(bool& isRewardedShare, const engine::Ref<engine::Button>& shareBtn,
                     std::string_view event, std::string_view rewardEvent);

}  // namespace gameplay
