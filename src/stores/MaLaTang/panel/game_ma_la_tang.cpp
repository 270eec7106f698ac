#include "stores/MaLaTang/panel/game_ma_la_tang.h"

#include "gamecore/bus/game_event.h"

#include "actions/motion_actions.h"

namespace malatang {
namespace GameEvent = gamecore::GameEvent;

void PetalParticle::OnStart() {
    engine::Ref<PetalParticle> self(this);
    // The other listeners hear the visitor step forward and back too.
    AddHandler(GameEvent::NPC_Go_Front, [self](const gamecore::EventPayload&) {
        if (self) self->ScaleTo(1.5f);
        return false;
    });
    AddHandler(GameEvent::NPC_Go_Back, [self](const gamecore::EventPayload&) {
        if (self) self->ScaleTo(1);
        return false;
    });
    actionNode = std::make_unique<actions::CCNode>();
    actionNode->CombineGameObject(&object());
}

void PetalParticle::ScaleTo(float scale) {
    if (!actionNode) return;
    actionNode->CombineGameObject(&object());
    actionNode->RunAction(std::make_shared<actions::CCScaleTo>(0.5f, scale));
}

void PetalParticle::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    if (actionNode) actionNode->StopAllActions();
}

DEFINE_COMPONENT(GameMaLaTang);
DEFINE_COMPONENT(PetalParticle);

}  // namespace malatang
