/*
 * Gives the calendar time, from the replacement function when one is set.
 */
#include "engine/scene/clock.h"

#include <chrono>

namespace engine {

double Clock::WallNow() const {
    if (wallClock) return wallClock();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
