#pragma once
// The limits of an ordinary level. The clock counts down in scaled time,
// ticks through its last ten seconds and, at zero, passes the level on its
// goals or asks for a revive of 30 s. The customer limit lets a set number of
// customers in and is spent when the last of them starts to leave; a revive
// lets three more come.

#include "gameplay/conditions/level_condition_base.h"

#include "framework/ui/term_label.h"

#include "actions/effects/rotators.h"
#include "engine/ui/text.h"

namespace gameplay {

class TimeLimitCondition : public LimitConditionBase {
    COMPONENT(TimeLimitCondition, LimitConditionBase)

public:
    static constexpr float kReviveSeconds = 30;
    static constexpr float kWarningSeconds = 10;
    static constexpr float kWarningEndSeconds = 0.5f;

    engine::Ref<engine::Text> timeTxt;
    engine::Ref<effects::RotateRange> clockAnim;
    FIELDS(timeTxt, clockAnim)

    float timeLimit = 0;  // set from the level before the widget starts
    float timeLeft = 0;
    bool isTimeWillOut = false;
    bool isTimeWillOutShort = false;

    bool OnCheckLevelTimeRunOut(const gamecore::EventPayload&) { return timeLeft <= 0; }
    gamecore::ReviveType GetReviveType() const override { return gamecore::ReviveType::Time_Limit; }
    void OnRevive() override;

protected:
    void OnStart() override;
    void Update() override;
};

class CustomerLimitCondition : public LimitConditionBase {
    COMPONENT(CustomerLimitCondition, LimitConditionBase)

public:
    static constexpr int kReviveCustomers = 3;
    static constexpr double kEntryTextDelay = 2;

    // The words under the number say that more are coming. At none, the
    // number goes and other words fill the pill alone: everyone is here,
    // which a bare "0 more coming" would not say.
    engine::Ref<engine::Text> entryLeftTxt;
    engine::Ref<framework::ui::TermLabel> entryLeftCaption;
    engine::Ref<framework::ui::TermLabel> allHereCaption;
    FIELDS(entryLeftTxt, entryLeftCaption, allHereCaption)

    int customerLimit = 0;  // set from the level before the widget starts
    int entryLeft = 0;      // customers that may still walk in
    int exitLeft = 0;       // customers that must still leave before the limit is spent
    bool isPass = false;

    bool OnCustomerEntryStart(const gamecore::EventPayload& payload);
    bool OnCustomerExitStart(const gamecore::EventPayload& payload);
    void UpdateEntryLeftText();
    gamecore::ReviveType GetReviveType() const override { return gamecore::ReviveType::Customer_Limit; }
    void OnRevive() override;
    // The handler of the customer-limit revive event.
    bool OnNotifyRevive(const gamecore::EventPayload&) {
        OnRevive();
        return false;
    }

protected:
    void OnStart() override;
    void OnDestroy() override;
};

// Shows whole seconds left, rounded up.
void ShowSeconds(engine::Text* text, float seconds);
// Stops a rocking clock and stands it upright.
void StopRocking(effects::RotateRange* clock);

}  // namespace gameplay
