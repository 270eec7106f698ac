#include "gameplay/kit/cooker_food.h"

#include "gameplay/kit/cooker.h"

#include "engine/scene/object.h"

namespace kit {

void CookerFood::OnTap() {
    if (!CanTap()) return;
    if (!makeItem) makeItem = engine::Ref<Cooker>(object().GetInParent<Cooker>(true));
    if (!TrySendFood()) return;
    // The food has moved to the flight layer, so emptying the cooker keeps it flying.
    if (makeItem) makeItem->RestoreMake();
    AfterServed();
}

DEFINE_COMPONENT(CookerFood);

}  // namespace kit
