#include "platform/frame_loop.h"

#include "platform/frame_rate.h"
#include "platform/window.h"

#include "engine/render/frame_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <time.h>

#include <cstdlib>

namespace {

double ClockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Counts frames, and closes the window once the still screen has been measured.
class StillScreenProbe : public engine::Component {
    COMPONENT(StillScreenProbe, engine::Component)
public:
    static constexpr double kSettle = 1.5, kMeasured = 2;
    int frames = 0, measuredFrames = 0;
    double cpu = 0, wall = 0;

protected:
    void Update() override {
        ++frames;
        double now = ClockSeconds(CLOCK_MONOTONIC);
        if (start_ == 0) start_ = now;
        if (now - start_ < kSettle) return;
        if (cpuFrom_ == 0) {
            cpuFrom_ = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
            wallFrom_ = now;
            framesFrom_ = frames;
            return;
        }
        if (now - wallFrom_ < kMeasured) return;
        cpu = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuFrom_;
        wall = now - wallFrom_;
        measuredFrames = frames - framesFrom_;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

private:
    double start_ = 0, cpuFrom_ = 0, wallFrom_ = 0;
    int framesFrom_ = 0;
};
DEFINE_COMPONENT(StillScreenProbe);

// A picture that stays as it is (here the bare background) costs next to nothing: no frame is drawn or shown
// again, and the world is stepped at the idle rate, by waiting, not spinning.
TEST(FrameLoop, AStillScreenLeavesTheProcessorAlone) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::World world;
    auto window = platform::Window::Open({.size = glm::ivec2(400, 300)});
    engine::FrameRenderer renderer(world);
    auto& probe = world.CreateObject("probe").Add<StillScreenProbe>();
    platform::SetTargetFrameRate(60);

    platform::RunFrames(*window, world, renderer);
    ASSERT_GT(probe.wall, 0) << "the loop ended before the screen was measured";
    double rate = probe.measuredFrames / probe.wall;
    EXPECT_LE(rate, platform::FramePlan::kIdleRate + 1);
    EXPECT_GE(rate, platform::FramePlan::kIdleRate / 2);
    EXPECT_LT(probe.cpu, 0.05 * probe.wall) << "a still screen should cost under 5 % of a core";
}

}  // namespace
