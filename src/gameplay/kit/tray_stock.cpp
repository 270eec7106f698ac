#include "gameplay/kit/tray_stock.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cooker.h"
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
    for (auto& slot : items) {
        if (!slot || Shown(slot)) continue;
        slot->SetActive(true);
        OnFilled(*slot);
        auto* game = gameplay::GameLogic::current();
        if (std::string hook = Describe().filledHook; game && !hook.empty())
            game->StationHook(hook, *this, &object());
        return true;
    }
    return false;
}

DEFINE_COMPONENT(TrayStock);

}  // namespace kit
