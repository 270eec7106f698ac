#pragma once
// The rules a level may add to its goal: no food may burn, none may be thrown
// away, no customer may run out of patience. Breaking one pauses the level
// under a hint that spotlights the rule and the culprit; a tap on the hint
// offers a revive, or loses the level when none is left. While a break is
// being dealt with, further breaks of the same rule are swallowed.

#include "gameplay/conditions/level_condition_base.h"

#include "engine/scene/template.h"

#include <memory>

namespace gameplay {

class NoConditionBase : public LevelConditionBase {
    COMPONENT(NoConditionBase, LevelConditionBase)

public:
    std::shared_ptr<const engine::Template> hintTemplate;
    FIELDS(hintTemplate)

    bool isFiredForbidden = false;  // broken and not yet revived; the lose screen reads it
    bool isInRevive = false;        // a hint or revive offer of this rule is open

    // Takes the forbidden event (the answer is always yes) and, the first time, shows the hint.
    virtual bool OnFireForbidden(const gamecore::EventPayload& payload);
    void OnRevive() override;

protected:
    void OnStart() override;
    virtual std::string_view ForbiddenEvent() const = 0;
    virtual std::string_view ReviveEvent() const = 0;
};

class NoKaoHuCondition : public NoConditionBase {
    COMPONENT(NoKaoHuCondition, NoConditionBase)

public:
    gamecore::ReviveType GetReviveType() const override { return gamecore::ReviveType::No_Kao_Hu; }

protected:
    std::string_view ForbiddenEvent() const override;
    std::string_view ReviveEvent() const override;
};

class NoAbandonCondition : public NoConditionBase {
    COMPONENT(NoAbandonCondition, NoConditionBase)

public:
    gamecore::ReviveType GetReviveType() const override { return gamecore::ReviveType::No_Abandon; }

protected:
    std::string_view ForbiddenEvent() const override;
    std::string_view ReviveEvent() const override;
};

// A revive refills every waiting customer's patience, as the cake prop does.
class NoTimeOutCondition : public NoConditionBase {
    COMPONENT(NoTimeOutCondition, NoConditionBase)

public:
    gamecore::ReviveType GetReviveType() const override { return gamecore::ReviveType::No_Time_Out; }
    void OnRevive() override;

protected:
    std::string_view ForbiddenEvent() const override;
    std::string_view ReviveEvent() const override;
};

}  // namespace gameplay
