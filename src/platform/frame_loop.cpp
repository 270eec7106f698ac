/*
 * Each pass reads events, steps the world by the length of the frame before, and presents the
 * window only if the renderer saw a change. The frame plan then picks the next frame's length and
 * whether ambient motion moves in it, and the pacer waits that long and measures the real time for
 * the next step.
 */
#include "platform/frame_loop.h"

#include "platform/frame_rate.h"
#include "platform/window.h"

#include "engine/render/frame_renderer.h"
#include "engine/scene/world.h"

#include <utility>

namespace platform {

void RunFrames(Window& window, engine::World& world, engine::FrameRenderer& renderer) {
    FramePacer pacer;
    FramePlan plan;
    double frameSeconds = 1.0 / TargetFrameRate();
    FramePlan::Next next;
    renderer.drawOnlyChanges = true;
    FramePacer::Waiter waitForEvents = [&window](FramePacer::Clock::time_point until) {
        return window.WaitForEvent(until);
    };
    while (window.Pump(world)) {
        // An unchanged frame is not presented, so lost pixels must force a full redraw here or the
        // window would stay damaged.
        if (window.TakeLostPixels()) renderer.RedrawAll();
        world.clock().ambientFrame = next.ambient;
        world.Step(frameSeconds);
        bool changed = renderer.frameChanged();
        if (changed) window.Present();
        engine::Clock& clock = world.clock();
        // The exchange clears the flag, so one start of motion is reported to the plan once.
        next = plan.After({.targetRate = TargetFrameRate(),
                           .changed = changed,
                           .seconds = frameSeconds,
                           .sinceInput = clock.realTime - clock.lastInputTime,
                           .motionStarted = std::exchange(clock.motionStarted, false)});
        // Only a slow frame wakes for events: otherwise a moving mouse would outrun the cap.
        frameSeconds =
            pacer.EndFrameAfter(next.seconds, next.wakeForInput ? waitForEvents : FramePacer::Waiter());
        if (pacer.woken()) {
            plan.Wake();
            next.ambient = true;
        }
        world.clock().waitedSeconds = pacer.waited();
    }
}

}  // namespace platform
