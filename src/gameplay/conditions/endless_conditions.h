#pragma once
// The endless level's clock: it starts full, every delivered dish adds time
// (never past the start), it ticks through its last three seconds and, at
// zero, offers a revive of 10 s or ends the level. The first dish of a
// player's first endless levels points at the clock once. The customer widget
// only shows its icon.

#include "gameplay/conditions/level_condition_base.h"

#include "actions/effects/rotators.h"
#include "engine/anim/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/kit/effects.h"

namespace gameplay {

class EndlessTimeCondition : public LevelConditionBase {
    COMPONENT(EndlessTimeCondition, LevelConditionBase)

public:
    static constexpr float kReviveSeconds = 10;
    static constexpr float kWarningSeconds = 3;
    static constexpr float kWarningEndSeconds = 0.5f;
    static constexpr int kClockGuideId = 1042;
    static constexpr double kGuidePauseDelay = 0.7;

    engine::Ref<engine::Text> timeTxt;
    engine::Ref<kit::JiQiScaleAnim> addTimeAnim1, addTimeAnim2;
    engine::Ref<effects::RotateRange> clockAnim;
    engine::Ref<engine::Image> process;
    engine::Ref<engine::Object> processLight;
    engine::Ref<engine::Button> guideBtn;
    engine::Ref<engine::TweenScale> guideScaleAnim;
    FIELDS(timeTxt, addTimeAnim1, addTimeAnim2, clockAnim, process, processLight, guideBtn, guideScaleAnim)

    float timeLimit = 0;  // the start value and the ceiling; set from the level before the widget starts
    float timeLeft = 0;
    bool isTimeWillOut = false;
    bool isShowedGuide = false;

    bool OnCheckLevelTimeRunOut(const gamecore::EventPayload&) { return timeLeft <= 0; }
    bool OnFoodReceive(const gamecore::EventPayload& payload);
    bool OnNotifyGameEnd(const gamecore::EventPayload& payload);
    gamecore::ReviveType GetReviveType() const override { return gamecore::ReviveType::Endless_Time_Limit; }
    void OnRevive() override;

    void UpdateProcess();
    void ResetClockAnim();
    void CheckGuide();
    void OnGuideFinished();
    void PauseGameOnGuide();

protected:
    void OnStart() override;
    void Update() override;
};

class EndlessCustomerCondition : public LevelConditionBase {
    COMPONENT(EndlessCustomerCondition, LevelConditionBase)
};

}  // namespace gameplay
