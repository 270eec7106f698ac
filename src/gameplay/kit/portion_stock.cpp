#include "gameplay/kit/portion_stock.h"

#include "gameplay/kit/cooker.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace kit {
namespace {

bool Holds(const engine::Ref<engine::Object>& slot) { return slot && slot->activeSelf(); }

}  // namespace

int PortionStock::Count() const { return int(std::count_if(items.begin(), items.end(), Holds)); }

bool PortionStock::FillAll(bool withEffect, glm::vec3 effectAt) {
    bool anyEmpty = false;
    for (auto& slot : items) {
        if (!slot || Holds(slot)) continue;
        anyEmpty = true;
        if (withEffect && instantCookEffect) {
            auto& effect = world().Instantiate(*instantCookEffect, slot.get());
            effect.transform().SetLocalPosition(effectAt);
        }
        slot->SetActive(true);
    }
    return anyEmpty;
}

void PortionStock::Empty() {
    for (auto& slot : items) SetShown(slot, false);
}

void PortionStock::OnTap() {
    auto first = std::find_if(items.begin(), items.end(), Holds);
    if (first == items.end()) return;
    engine::Ref<engine::Object> slot = *first;
    if (ExecHandlers(OfferEvent())) SetShown(slot, false);
}

}  // namespace kit
