#include "platform/frame_loop.h"

#include "platform/frame_rate.h"
#include "platform/window.h"

#include "engine/scene/world.h"

namespace platform {

void RunFrames(Window& window, engine::World& world) {
    FramePacer pacer;
    double frameSeconds = 1.0 / TargetFrameRate();
    while (window.Pump(world)) {
        world.Step(frameSeconds);
        window.Present();
        frameSeconds = pacer.EndFrame(TargetFrameRate());
    }
}

}  // namespace platform
