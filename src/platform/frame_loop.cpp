#include "platform/frame_loop.h"

#include "platform/frame_rate.h"
#include "platform/window.h"

#include "engine/render/frame_renderer.h"
#include "engine/scene/world.h"

namespace platform {

void RunFrames(Window& window, engine::World& world, engine::FrameRenderer& renderer) {
    FramePacer pacer;
    IdlePace idle;
    double frameSeconds = 1.0 / TargetFrameRate();
    renderer.drawOnlyChanges = true;
    FramePacer::Waiter waitForEvents = [&window](FramePacer::Clock::time_point until) {
        return window.WaitForEvent(until);
    };
    while (window.Pump(world)) {
        if (window.TakeLostPixels()) renderer.RedrawAll();
        world.Step(frameSeconds);
        bool changed = renderer.frameChanged();
        if (changed) window.Present();
        int rate = idle.Next(TargetFrameRate(), changed, frameSeconds);
        // Only an idle frame wakes for events: otherwise a moving mouse would outrun the cap.
        frameSeconds = pacer.EndFrame(rate, idle.idle() ? waitForEvents : FramePacer::Waiter());
        if (pacer.woken()) idle.Wake();
        world.clock().waitedSeconds = pacer.waited();
    }
}

}  // namespace platform
