#include "gameplay/kit/dispenser.h"

#include "gameplay/bus/game_event.h"

namespace kit {

void DispenserStation::OnStart() {
    Station::OnStart();
    engine::Ref<DispenserStation> self(this);
    auto fill = [self](const gameplay::EventPayload&) {
        if (self) self->FillAll();
        return false;
    };
    AddHandler(gameplay::GameEvent::Rush_Time_Started, fill);
    AddHandler(RefillEvent(), fill);
}

void DispenserStation::OnNpcDianCan() {
    Station::OnNpcDianCan();
    FillAll();
}

void DispenserStation::FillAll() {
    for (Cooker* machine : Cookers()) machine->TryStart();
}

void DispensedFood::AfterServed() { ExecHandlers(RefillEvent()); }

}  // namespace kit
