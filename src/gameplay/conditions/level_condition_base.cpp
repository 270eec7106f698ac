/*
 * Decides what follows when a widget's resource is spent. ReviveOrLose either pauses the level and
 * opens the offer or ends it as lost, and a successful revive comes back through OnRevive.
 */
#include "gameplay/conditions/level_condition_base.h"

#include "gamecore/level/game_level.h"
#include "gameplay/conditions/count_condition.h"
#include "gameplay/conditions/level_condition_mgr.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/revive/revive_offer.h"

#include "engine/scene/object.h"
#include "playerdata/data/user_data_mgr.h"

namespace gameplay {

void LevelConditionBase::OnRequestRevive() {
    level_flow::Pause();
    // Written before the offer opens, so the kind of revive is already in place.
    playerdata::UserDataMgr::Instance().curReviveType = GetReviveType();
    OpenReviveOffer();
}

void LevelConditionBase::OnRevive() { level_flow::Resume(); }

void LevelConditionBase::OnGameEnd(bool isPass) { level_flow::End(isPass); }

void LevelConditionBase::ReviveOrLose() {
    gamecore::GameLevel* level = level_flow::Level();
    if (!level || level->reviveCount < 1) {
        OnGameEnd(false);
        return;
    }
    // Taken as the offer opens, not when it is accepted.
    --level->reviveCount;
    OnRequestRevive();
}

bool LimitConditionBase::CheckOnLimitResourceEmpty() const {
    LevelConditionMgr* mgr = LevelConditionMgr::current();
    if (!mgr) return true;
    // Endless goals are not of this class and are not asked. The check is virtual, so a coin goal
    // adds what customers still owe.
    for (CountConditionBase* goal : mgr->object().GetAllInChildren<CountConditionBase>(true))
        if (!goal->CheckIsReachStar1Count()) return false;
    return true;
}

void LimitConditionBase::OnLimitSpent(bool isPass) {
    if (isPass)
        OnGameEnd(true);
    else
        ReviveOrLose();
}

DEFINE_COMPONENT(LevelConditionBase);
DEFINE_COMPONENT(LimitConditionBase);

}  // namespace gameplay
