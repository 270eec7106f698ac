/*
 * A tap on a pot in its Reset state goes to CheckFill while cooking is allowed, and any other tap
 * is left to PosedCooker.
 */
#include "stores/ShuiGuo/stations/tapped_pot.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/src_base.h"

namespace shuiguo {

void TappedPot::Hint() {
    if (scaleHintAnim) scaleHintAnim->Play(1);
}

void TappedPot::OnStart() {
    PosedCooker::OnStart();
    kit::HearWith(*this, gamecore::GameEvent::NPC_All_Food_Received, &TappedPot::RestoreMake);
    kit::HearWith(*this, gamecore::GameEvent::Game_End, &TappedPot::Freeze);
}

void TappedPot::OnTap() {
    if (curState == kit::CommonMakeState::Reset && kit::CanCook()) {
        CheckFill();
        return;
    }
    PosedCooker::OnTap();
}

engine::Routine TappedPot::Making() {
    cookTime = isAccelerateForGuide ? kGuideSeconds : Describe().cookSeconds.Now();
    // Cleared before the base routine runs, so the 3 seconds serve one batch and the next reads
    // the recipe's time again.
    isAccelerateForGuide = false;
    return PosedCooker::Making();
}

DEFINE_COMPONENT(TappedPot);

}  // namespace shuiguo
