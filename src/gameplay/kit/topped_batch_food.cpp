/*
 * Tops a batch dish and throws a topped one away, with the topping's visibility as the only record
 * of it.
 */
#include "gameplay/kit/topped_batch_food.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace kit {

void ToppedBatchFood::OnDoubleTap() {
    if (!CanTap() || !HasTopping()) return;
    ExecHandlers(gamecore::GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

bool ToppedBatchFood::PutTopping() {
    // Showing the topping below makes HasTopping true, so a second topping is refused.
    if (!CanTap() || !Shown(Food()) || HasTopping()) return false;
    PlayNormalAddAnim();
    SetShown(Topping(), true);
    PlayOnce("audio|add_pei_liao");
    return true;
}

DEFINE_COMPONENT(ToppedBatchFood);

}  // namespace kit
