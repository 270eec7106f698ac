#pragma once
// A screen's offer of a reward for a video: its watch button while a video is
// ready, its loading button while none is, and the number of the showing it
// started, so that it pays for its own video and for that one only once.

#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace meta {

struct VideoOffer {
    engine::Ref<engine::Button> watch, loading;
    int curAdIndex = -1;

    // Shows the button for the state; false shows neither.
    void ShowButtons(bool loaded) const;
    void Hide() const;
    bool watchShown() const;
    // Shows a video; true when it is being shown and is now this offer's.
    bool Start();
    // True once for a close that pays this offer's video; later calls are false.
    bool TakeReward();
};

}  // namespace meta
