#pragma once
// The endless level's goal: likes or dishes towards one target. Reaching it
// wins three stars; from then on every count blinks the bar, and the chest at
// its end opens when the bar gets there.

#include "gameplay/conditions/bar_condition.h"

namespace gameplay {

// A highlight that shows for a moment each time it is set off.
class ProcessBlink : public engine::Component {
    COMPONENT(ProcessBlink, engine::Component)

public:
    float duration = 0.1f;
    FIELDS(duration)

    // Shows the highlight; a call while it shows changes nothing.
    void Go();
    void AutoInvalid();

protected:
    void OnEnable() override;
};

class EndlessCountConditionBase : public BarConditionBase {
    COMPONENT(EndlessCountConditionBase, BarConditionBase)

public:
    engine::Ref<ProcessBlink> processBlink;
    engine::Ref<engine::Object> curTreasure;
    FIELDS(processBlink, curTreasure)

    int targetCount = 0;
    bool isReachedTarget = false;

    int BarLength() const override { return targetCount; }

protected:
    void OnStart() override;
    void OnCounted() override;
    void OnBarShows(float value) override;
};

class EndlessZanCondition : public EndlessCountConditionBase {
    COMPONENT(EndlessZanCondition, EndlessCountConditionBase)

protected:
    void OnStart() override;
};

class EndlessFoodCountCondition : public EndlessCountConditionBase {
    COMPONENT(EndlessFoodCountCondition, EndlessCountConditionBase)

protected:
    void OnStart() override;
};

}  // namespace gameplay
