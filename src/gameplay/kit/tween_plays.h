#pragma once
// A station's own moves on tweens (a lid sliding on and off, a fryer leaving
// its spot, a sauce jar tipping in): played towards their end or back, from
// their beginning or from where they stand, and put back and stilled by a
// reset. A move the scene left out is skipped.

#include "engine/anim/tween.h"

namespace kit {

// Plays `tween` towards its end, or back towards its start; from its
// beginning when `fromStart`, else on from where it stands.
void PlayTween(engine::Tween* tween, bool forward = true, bool fromStart = true);
// Puts `tween` back at its beginning and stops it there.
void StopTween(engine::Tween* tween);

}  // namespace kit
