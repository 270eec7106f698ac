#pragma once
// A stock of ready portions that feeds plates: a row of slots, each shown
// while it holds a portion. Something else fills it (a chopping board, a
// fryer); a tap offers the first portion on the stock's offer event, and the
// portion leaves only when a plate took it. A store's stock names its offer
// event and wires its own fill events.

#include "gameplay/kit/src_base.h"

#include "engine/scene/template.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace kit {

class PortionStock : public SrcBase {
    COMPONENT(PortionStock, SrcBase)

public:
    std::vector<engine::Ref<engine::Object>> items;  // the slots, in the order they are taken
    std::shared_ptr<const engine::Template> instantCookEffect;
    FIELDS(items, instantCookEffect)

    int Count() const;
    // Shows every empty slot, each with the effect when asked for (placed at
    // `effectAt` under the slot); false when the stock was full already.
    bool FillAll(bool withEffect, glm::vec3 effectAt = {0, 0, 0});
    // Hides every slot.
    void Empty();

    void OnTap() override;

protected:
    // Asked with no payload; true when a plate took the portion.
    virtual std::string_view OfferEvent() const = 0;
};

}  // namespace kit
