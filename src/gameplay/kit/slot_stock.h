#pragma once
// A row of slots beside the plates, each a picture shown while it holds a
// piece (a portion of filling, a fried egg). A tap offers the first piece on
// the stock's offer event, and the slot empties only when a plate took it.
// What fills the slots differs: a batch at once, or one piece at a time.

#include "gameplay/kit/src_base.h"

#include <string>
#include <vector>

namespace kit {

class SlotStock : public SrcBase {
    COMPONENT(SlotStock, SrcBase)

public:
    std::vector<engine::Ref<engine::Object>> items;  // the slots, in the order they fill and are taken
    FIELDS(items)

    size_t Count() const;
    size_t Capacity() const { return items.size(); }
    // Every slot empty.
    void Empty();

    void OnTap() override;

protected:
    // Asked with no payload; true when a plate took the piece.
    virtual std::string OfferEvent() const = 0;
};

}  // namespace kit
