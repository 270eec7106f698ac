/*
 * A slot's visibility is the stock's only record of its pieces: counting, filling, emptying and
 * taking all read or flip it over openItemsList, in list order. The paths that change slots then
 * call OnCountChanged, so a subclass can redraw from the new state.
 */
#include "gameplay/kit/slot_stock.h"

#include "gameplay/kit/cooker.h"

#include "engine/scene/shown.h"

#include <algorithm>

namespace kit {

void SlotStock::OnCreate() {
    SrcBase::OnCreate();
    openItemsList = itemsList;
}

size_t SlotStock::canUseCount() const {
    return size_t(std::count_if(openItemsList.begin(), openItemsList.end(), Shown));
}

void SlotStock::Empty() {
    for (auto& slot : openItemsList) SetShown(slot, false);
    OnCountChanged();
}

engine::Object* SlotStock::FillOne() {
    for (auto& slot : openItemsList) {
        if (!slot || Shown(slot)) continue;
        slot->SetActive(true);
        OnCountChanged();
        return slot.get();
    }
    return nullptr;
}

size_t SlotStock::FillUp(const std::function<void(engine::Object&)>& filled) {
    size_t count = 0;
    for (auto& slot : openItemsList) {
        if (!slot || Shown(slot)) continue;
        slot->SetActive(true);
        if (filled) filled(*slot);
        ++count;
    }
    if (count > 0) OnCountChanged();
    return count;
}

void SlotStock::OnTap() {
    auto first = std::find_if(openItemsList.begin(), openItemsList.end(), Shown);
    if (first == openItemsList.end()) return;
    // The iterator is held across the handlers, so they must not resize openItemsList; a refusal
    // returns with the piece still shown.
    if (!ExecHandlers(OfferEvent())) return;
    SetShown(*first, false);
    OnCountChanged();
}

DEFINE_COMPONENT(SlotStock);

}  // namespace kit
