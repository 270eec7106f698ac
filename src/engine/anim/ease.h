#pragma once
// Ease curves for tweens: each maps the linear progress t in [0, 1] to the
// eased progress, 0 at 0 and 1 at 1. Back and elastic curves overshoot.

#include "engine/scene/enum_names.h"

namespace engine {

NAMED_ENUM(Ease, int, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack,
           InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

float Evaluate(Ease ease, float t);

// A critically damped spring towards `target` that takes about `smoothTime`:
// no overshoot; `speed` carries the motion from one call to the next.
float SpringTowards(float current, float target, float& speed, float smoothTime, float dt);

}  // namespace engine
