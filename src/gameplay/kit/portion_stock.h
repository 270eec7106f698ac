#pragma once
// A stock of ready portions that something else fills in a batch (a chopping
// board): every empty slot at once. A store's stock names its offer event and
// wires its own fill events.

#include "gameplay/kit/slot_stock.h"

#include "engine/scene/template.h"

#include <glm/vec3.hpp>

namespace kit {

class PortionStock : public SlotStock {
    COMPONENT(PortionStock, SlotStock)

public:
    std::shared_ptr<const engine::Template> instantCookEffect;
    FIELDS(instantCookEffect)

    // Shows every empty slot, each with the effect when asked for (placed at
    // `effectAt` under the slot); false when the stock was full already.
    bool FillAll(bool withEffect, glm::vec3 effectAt = {0, 0, 0});
};

}  // namespace kit
