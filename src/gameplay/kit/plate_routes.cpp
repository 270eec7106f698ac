/*
 * Tells the level of food that left a cooker, one frame late, and resets waiting plates.
 */
#include "gameplay/kit/plate_routes.h"

#include "gameplay/kit/level_hook.h"

namespace kit {

engine::Routine OnChuGuoDone(gamecore::GameEventBehaviour& station, std::string hook,
                             engine::Ref<engine::Object> plate) {
    // Noted before the wait, since afterwards an empty ref could mean either no plate given or a
    // plate gone.
    bool withPlate = bool(plate);
    co_await engine::NextFrame();
    if (withPlate && !plate) co_return;
    Hook(hook, station, plate.get());
}

void ResetPlates(const PlateHolders& holders) {
    for (HeldPlate* plate : WaitingPlates(holders)) plate->Reset();
}

}  // namespace kit
