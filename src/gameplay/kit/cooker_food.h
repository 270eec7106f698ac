#pragma once
// Finished food that waits inside its cooker (buns in the steamer, corn in
// the pot, a cup under the machine): a tap serves it straight to a customer
// and empties the cooker. Side dishes cannot be thrown away, so a double tap
// does nothing.

#include "gameplay/kit/done_base.h"

namespace kit {

class Cooker;

class CookerFood : public DoneBase {
    COMPONENT(CookerFood, DoneBase)

public:
    void OnTap() override;

protected:
    // After the cooker was emptied; the soy-milk cup asks its machines to fill again.
    virtual void AfterServed() {}

    engine::Ref<Cooker> makeItem;  // found among the ancestors on the first tap
};

}  // namespace kit
