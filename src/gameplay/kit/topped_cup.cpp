/*
 * Routes the topping source's event to the station's cups, and lets a topped cup be thrown away so
 * that its machine restarts. Whether a cup is topped is read from its topping part's visibility.
 */
#include "gameplay/kit/topped_cup.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace kit {

void ToppedDispenserStation::OnStart() {
    DispenserStation::OnStart();
    if (!isOpen()) return;
    // The handler holds a Ref, so it returns false once the station is gone.
    engine::Ref<ToppedDispenserStation> self(this);
    AddHandler(ToppingEvent(), [self](const gamecore::EventPayload&) { return self && self->TopCup(); });
}

void ToppedCup::Reset() {
    DispensedFood::Reset();
    SetShown(Topping(), false);
}

void ToppedCup::OnDoubleTap() {
    if (!CanTap() || !HasTopping()) return;
    if (!makeItem) makeItem = engine::Ref<Cooker>(object().GetInParent<Cooker>(true));
    ExecHandlers(gamecore::GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
    if (makeItem) makeItem->RestoreMake();
    AfterServed();
}

bool ToppedCup::PutTopping(float scale) {
    const auto& topping = Topping();
    // False for a missing part too, so a caller can try the next cup.
    if (!topping || Shown(topping)) return false;
    PlayNormalAddAnim(nullptr, scale);
    SetShown(topping, true);
    PlayOnce("audio|add_pei_liao");
    return true;
}

DEFINE_COMPONENT(ToppedDispenserStation);
DEFINE_COMPONENT(ToppedCup);

}  // namespace kit
