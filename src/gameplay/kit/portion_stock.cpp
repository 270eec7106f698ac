/*
 * Fills the stock through FillUp, whose callback hangs an optional effect on each slot it fills.
 */
#include "gameplay/kit/portion_stock.h"

#include "gameplay/kit/cooker.h"

#include "engine/scene/world.h"

namespace kit {

bool PortionStock::FillAll(bool withEffect, glm::vec3 effectAt) {
    return FillUp([&](engine::Object& slot) {
               if (!withEffect || !instantCookEffect) return;
               // The effect becomes the slot's child, so `effectAt` counts from the slot.
               world().Instantiate(*instantCookEffect, &slot).transform().SetLocalPosition(effectAt);
           }) > 0;
}

DEFINE_COMPONENT(PortionStock);

}  // namespace kit
