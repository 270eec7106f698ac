#include "platform/frame_loop.h"

#include "platform/frame_rate.h"
#include "platform/window.h"

#include "engine/render/frame_renderer.h"
#include "engine/scene/world.h"

namespace platform {

void RunFrames(Window& window, engine::World& world, engine::FrameRenderer& renderer) {
    FramePacer pacer;
    double frameSeconds = 1.0 / TargetFrameRate();
    renderer.drawOnlyChanges = true;
    while (window.Pump(world)) {
        if (window.TakeLostPixels()) renderer.RedrawAll();
        world.Step(frameSeconds);
        if (renderer.frameChanged()) window.Present();
        frameSeconds = pacer.EndFrame(TargetFrameRate());
    }
}

}  // namespace platform
