/*
 * The base class runs the whole course of a broken rule, and the subclasses supply the event names
 * and any extra revive effect. A forbidden event raises both flags, pauses the level and opens the
 * hint; OnRevive lowers the flags so that the rule can be broken again.
 */
#include "gameplay/conditions/rule_conditions.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/conditions/level_condition_mgr.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/conditions/no_condition_hint.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace gameplay {

void NoConditionBase::OnStart() {
    // The virtual calls pick the subclass's events, so a new rule needs no listening code of its
    // own.
    Listen(ForbiddenEvent(), &NoConditionBase::OnFireForbidden);
    Listen(ReviveEvent(), &LevelConditionBase::OnReviveSuccess);
}

bool NoConditionBase::OnFireForbidden(const gamecore::EventPayload& payload) {
    // True is returned even when the break is ignored. NormalCustomer::OnTimeOut sends the
    // customer away only when its event goes unanswered.
    if (level_flow::HasEnded() || isInRevive) return true;
    isFiredForbidden = true;
    isInRevive = true;
    level_flow::Pause();
    LevelConditionMgr* mgr = LevelConditionMgr::current();
    engine::Object* root = mgr ? mgr->rootHint.get() : nullptr;
    if (hintTemplate && root) {
        engine::Object& hint = world().Instantiate(*hintTemplate, root);
        // The cast succeeds only if the payload holds exactly an engine::Object pointer. Otherwise
        // the hint opens with no culprit and lights the rule alone.
        const auto* culprit = std::any_cast<engine::Object*>(&payload);
        if (auto* board = hint.Get<NoConditionHint>()) board->Init(*this, culprit ? *culprit : nullptr);
    }
    kit::PlayOnce("audio|fire_forbidden");
    return true;
}

void NoConditionBase::OnRevive() {
    LevelConditionBase::OnRevive();
    isFiredForbidden = false;
    // Left set, this flag would make OnFireForbidden swallow every later break.
    isInRevive = false;
}

std::string_view NoKaoHuCondition::ForbiddenEvent() const { return gamecore::GameEvent::Kao_Hu_Le; }
std::string_view NoKaoHuCondition::ReviveEvent() const { return gamecore::GameEvent::Revive_No_Kao_Hu; }
std::string_view NoAbandonCondition::ForbiddenEvent() const {
    return gamecore::GameEvent::Request_Abandon_Food;
}
std::string_view NoAbandonCondition::ReviveEvent() const { return gamecore::GameEvent::Revive_No_Abandon; }
std::string_view NoTimeOutCondition::ForbiddenEvent() const { return gamecore::GameEvent::Customer_Time_Out; }
std::string_view NoTimeOutCondition::ReviveEvent() const { return gamecore::GameEvent::Revive_No_Time_Out; }

void NoTimeOutCondition::OnRevive() {
    NoConditionBase::OnRevive();
    // The refill is left to the handlers of this event. The flags are already down, so a new
    // time-out counts as a fresh break.
    ExecHandlers(gamecore::GameEvent::Use_Dao_Ju_Dan_Gao);
    kit::PlayOnce("audio|use_dan_gao");
}

DEFINE_COMPONENT(NoConditionBase);
DEFINE_COMPONENT(NoKaoHuCondition);
DEFINE_COMPONENT(NoAbandonCondition);
DEFINE_COMPONENT(NoTimeOutCondition);

}  // namespace gameplay
