/*
 * Fills a tray when its plan's event arrives and empties it when a visitor has received all food.
 * The fill handler returns Fill's result, so a full tray answers false.
 */
#include "gameplay/kit/tray_stock.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/running/game_logic.h"

namespace kit {

void TrayStock::OnStart() {
    SrcBase::OnStart();
    Empty();
    engine::Ref<TrayStock> self(this);
    TrayPlan plan = Describe();
    AddHandler(plan.fillEvent, [self](const gamecore::EventPayload&) { return self && self->Fill(); });
    AddHandler(gamecore::GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (self) self->Empty();
        return false;
    });
}

bool TrayStock::Fill() {
    TrayPlan plan = Describe();
    if (plan.fillsUp) {
        // Zero slots filled means the tray was already full.
        if (FillUp([this](engine::Object& slot) { OnFilled(slot); }) == 0) return false;
    } else {
        engine::Object* slot = FillOne();
        if (!slot) return false;
        OnFilled(*slot);
    }
    // Runs once per successful fill: a batch that fills three slots calls OnFilled three times but
    // this hook once.
    if (!plan.filledHook.empty()) Hook(plan.filledHook, *this, &object());
    return true;
}

DEFINE_COMPONENT(TrayStock);

}  // namespace kit
