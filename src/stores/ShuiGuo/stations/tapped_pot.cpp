#include "stores/ShuiGuo/stations/tapped_pot.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/src_base.h"

namespace shuiguo {

void TappedPot::Hint() {
    if (scaleHintAnim) scaleHintAnim->Play(1);
}

void TappedPot::OnStart() {
    PosedCooker::OnStart();
    engine::Ref<TappedPot> self(this);
    AddHandler(gamecore::GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (self) self->RestoreMake();
        return false;
    });
    AddHandler(gamecore::GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (self) self->Freeze();
        return false;
    });
}

void TappedPot::OnTap() {
    if (curState == kit::CommonMakeState::Reset && kit::CanCook()) {
        TryStart();
        return;
    }
    PosedCooker::OnTap();
}

engine::Routine TappedPot::Making() {
    cookTime = isAccelerateForGuide ? kGuideSeconds : Describe().cookSeconds.Now();
    isAccelerateForGuide = false;
    return PosedCooker::Making();
}

DEFINE_COMPONENT(TappedPot);

}  // namespace shuiguo
