#pragma once
// A row of slots beside the plates, each a picture shown while it holds a
// piece (a portion of filling, a fried egg). A tap offers the first piece on
// the stock's offer event, and the slot empties only when a plate took it.
// A full stock refuses what would fill it; it fills one piece at a time or
// tops every empty slot up at once.

#include "gameplay/kit/src_base.h"

#include <functional>
#include <string>
#include <vector>

namespace kit {

class SlotStock : public SrcBase {
    COMPONENT(SlotStock, SrcBase)

public:
    std::vector<engine::Ref<engine::Object>> itemsList;  // the slots, in the order they fill and are taken
    FIELDS(itemsList)

    // The slots in use: every slot of `itemsList` when the stock is made; a
    // stock whose grade opens fewer keeps only those.
    std::vector<engine::Ref<engine::Object>> openItemsList;

    // The pieces waiting to be used: the slots that show one.
    size_t canUseCount() const;
    size_t Capacity() const { return openItemsList.size(); }
    bool IsFull() const { return canUseCount() == Capacity(); }
    // Every slot empty.
    void Empty();
    // A piece into the first empty slot; null when every slot is full.
    engine::Object* FillOne();
    // A piece into every empty slot, each told to `filled`; how many came in
    // (0: the stock was full and refused).
    size_t FillUp(const std::function<void(engine::Object&)>& filled = {});

    void OnTap() override;

protected:
    void OnCreate() override;
    // Asked with no payload; true when a plate took the piece.
    virtual std::string OfferEvent() const = 0;
    // The number of pieces changed (a stock drawn as one picture by count).
    virtual void OnCountChanged() {}
};

}  // namespace kit
