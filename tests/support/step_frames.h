#pragma once
// Steps a world frame by frame, as the frame loop would.

#include "engine/scene/world.h"

#include <functional>

namespace test {

inline void StepFrames(engine::World& world, int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) world.Step(seconds);
}

// Steps frames until `done`; false when it never came.
inline bool StepUntil(engine::World& world, const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        world.Step(1.0 / 60);
    }
    return done();
}

}  // namespace test
