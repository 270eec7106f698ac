#pragma once
// What the accelerating decorations share: speeding up only after a delay,
// and speeding up towards a limit.
#include "engine/scene/component.h"

#include <algorithm>

namespace effects {

// Sets `flag` after `delay` scaled seconds of `owner`, or at once for none.
inline void SetAfterDelay(engine::Component& owner, float delay, bool& flag) {
    if (delay <= 0) {
        flag = true;
    } else {
        owner.Invoke(delay, [&flag] { flag = true; });
    }
}

// One step of speeding up: capped from above while accelerating upwards,
// held at or above the limit otherwise.
inline float Accelerate(float speed, float acceleration, float limit, float dt) {
    speed += acceleration * dt;
    return acceleration > 0 ? std::min(speed, limit) : std::max(speed, limit);
}

}  // namespace effects
