#include "gameplay/kit/plate_routes.h"

#include "gameplay/running/game_logic.h"

namespace kit {

engine::Routine HookNextFrame(gamecore::GameEventBehaviour& station, std::string hook,
                              engine::Ref<engine::Object> plate) {
    bool withPlate = bool(plate);
    co_await engine::NextFrame();
    auto* game = gameplay::GameLogic::current();
    if (!game || (withPlate && !plate)) co_return;
    game->StationHook(hook, station, plate.get());
}

void ResetPlates(const PlateHolders& holders) {
    for (HeldPlate* plate : WaitingPlates(holders)) plate->Reset();
}

}  // namespace kit
