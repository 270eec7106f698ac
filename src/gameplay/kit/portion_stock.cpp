#include "gameplay/kit/portion_stock.h"

#include "gameplay/kit/cooker.h"

#include "engine/scene/world.h"

namespace kit {

bool PortionStock::FillAll(bool withEffect, glm::vec3 effectAt) {
    bool anyEmpty = false;
    for (auto& slot : items) {
        if (!slot || Shown(slot)) continue;
        anyEmpty = true;
        if (withEffect && instantCookEffect) {
            auto& effect = world().Instantiate(*instantCookEffect, slot.get());
            effect.transform().SetLocalPosition(effectAt);
        }
        slot->SetActive(true);
    }
    return anyEmpty;
}

DEFINE_COMPONENT(PortionStock);

}  // namespace kit
