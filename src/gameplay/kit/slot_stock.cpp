#include "gameplay/kit/slot_stock.h"

#include "gameplay/kit/cooker.h"

#include "engine/scene/shown.h"

#include <algorithm>

namespace kit {

size_t SlotStock::Count() const { return size_t(std::count_if(items.begin(), items.end(), Shown)); }

void SlotStock::Empty() {
    for (auto& slot : items) SetShown(slot, false);
}

void SlotStock::OnTap() {
    auto first = std::find_if(items.begin(), items.end(), Shown);
    if (first == items.end()) return;
    if (ExecHandlers(OfferEvent())) SetShown(*first, false);
}

DEFINE_COMPONENT(SlotStock);

}  // namespace kit
