#pragma once
// A pot with its own tap: a tap on the empty pot starts a batch (the dough
// for rice balls, the shaved ice for fruit bowls), a tap on the done batch
// empties it into its stock when the stock has room, and a batch left done
// burns. A tutorial may shorten the next batch to a few seconds.

#include "gameplay/kit/effects.h"
#include "gameplay/kit/posed_cooker.h"

namespace shuiguo {

class TappedPot : public kit::PosedCooker {
    COMPONENT(TappedPot, kit::PosedCooker)

public:
    engine::Ref<kit::ScaleHintAnim> scaleHintAnim;  // pulses when a tap wants the pot
    FIELDS(scaleHintAnim)

    // How long a batch takes while a tutorial waits on it.
    static constexpr float kGuideSeconds = 3;
    // The next batch, unless the instant-cook prop makes it, takes kGuideSeconds.
    bool isAccelerateForGuide = false;

    void Hint();

protected:
    void OnStart() override;
    void OnTap() override;
    engine::Routine Making() override;
};

}  // namespace shuiguo
