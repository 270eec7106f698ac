#pragma once
// A batch dish that takes one topping over its food from a source beside the
// machine. Unlike other batch food it can be thrown away, but only once
// topped, since a plain one may still get its topping. A store's dish names
// its food and topping parts.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/top_first.h"

namespace kit {

class ToppedBatchFood : public BatchFood {
    COMPONENT(ToppedBatchFood, BatchFood)

public:
    bool HasTopping() const { return Shown(Topping()); }
    void OnDoubleTap() override;

protected:
    // The dish bounces, the topping shows and its sound plays; false while
    // the dish takes no tap, has no food or has the topping already.
    bool PutTopping();
    virtual const engine::Ref<engine::Object>& Food() const = 0;
    virtual const engine::Ref<engine::Object>& Topping() const = 0;
};

}  // namespace kit
