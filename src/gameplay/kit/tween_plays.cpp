#include "gameplay/kit/tween_plays.h"

namespace kit {

void PlayTween(engine::Tween* tween, bool forward, bool fromStart) {
    if (!tween) return;
    // Switched on first, so that a rewind counts as motion and the screen draws it.
    tween->SetEnabled(true);
    if (fromStart) tween->Rewind();
    tween->Play(forward);
}

void StopTween(engine::Tween* tween) {
    if (!tween) return;
    tween->Rewind();
    tween->SetEnabled(false);
}

}  // namespace kit
