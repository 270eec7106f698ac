#pragma once
// The endless level's screens: the reward show, which pays the endless reward
// when the target was reached, and the result, which shows the store and this
// play's score against the store's best and stores a new best.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_enums.h"

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace gameplay {

// The reward this play earns: the second one once the level had been won before.
gamecore::EndlessRewardType ChooseEndlessReward();
// Diamonds of a reward; 0 for a customer or an unknown value.
int EndlessRewardDiamonds(gamecore::EndlessRewardType reward);
// True for the four special customers a reward unlocks.
bool IsCustomerReward(gamecore::EndlessRewardType reward);

// The reward in the result's reward row: a customer's face or the diamonds.
class EndlessRewardItem : public engine::Component {
    COMPONENT(EndlessRewardItem, engine::Component)

public:
    engine::Ref<engine::Object> customerIcon, diamondIcon;
    engine::Ref<engine::Object> girlCut, n1Grandma, magician, pandaBoy;
    engine::Ref<engine::Text> txt;
    FIELDS(customerIcon, diamondIcon, girlCut, n1Grandma, magician, pandaBoy, txt)

    void InitUI(gamecore::EndlessRewardType reward);
};

// The reward in the show.
class EndlessRewardAnimItem : public engine::Component {
    COMPONENT(EndlessRewardAnimItem, engine::Component)

public:
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Object> girlCut, n1Grandma, magician, pandaBoy, diamond;
    FIELDS(txt, girlCut, n1Grandma, magician, pandaBoy, diamond)

    void InitUI(gamecore::EndlessRewardType reward);
};

class EndlessRewardAnimPanel : public engine::Component {
    COMPONENT(EndlessRewardAnimPanel, engine::Component)

public:
    engine::Ref<engine::Object> lightAnim;
    engine::Ref<engine::Object> caiDaiRoot;
    engine::Ref<EndlessRewardAnimItem> rewardItem;
    engine::Ref<engine::Button> closeBtn;
    FIELDS(lightAnim, caiDaiRoot, rewardItem, closeBtn)

    static constexpr float kShowSeconds = 6;
    // The show moves all the time, so it keeps the high rate while it runs.
    static constexpr int kShowFps = 60;
    static constexpr int kIdleFps = 30;

    void OnCloseBtn();
    void Dispose();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Go();
    engine::RoutineHandle show_;
};

class EndlessBalance : public gamecore::GameEventBehaviour {
    COMPONENT(EndlessBalance, GameEventBehaviour)

public:
    engine::Ref<engine::Button> tryAgainBtn, closeBtn, leaderboardBtn, shareBtn;
    engine::Ref<engine::Text> titleTxt, curScoreTxt, newRecordTxt, historyRecordTxt, shareTips;
    engine::Ref<engine::Object> winTitle;
    // The set of store pictures, one child per store named by its key; the store's own is shown.
    engine::Ref<engine::Object> storeIcon;
    engine::Ref<EndlessRewardItem> rewardItem;
    engine::Ref<engine::Object> layoutRoot, curScoreRoot, newRecordRoot, historyRecordRoot, rewardRoot;
    FIELDS(tryAgainBtn, closeBtn, leaderboardBtn, shareBtn, titleTxt, curScoreTxt, newRecordTxt,
           historyRecordTxt, shareTips, winTitle, storeIcon, rewardItem, layoutRoot, curScoreRoot,
           newRecordRoot, historyRecordRoot, rewardRoot)

    bool isRewardedShare = false;

    void OnTryAgainBtn();
    void OnCloseBtn();
    void OnLeaderboardBtn() {}
    void OnShareBtn();

protected:
    void OnStart() override;
};

}  // namespace gameplay
