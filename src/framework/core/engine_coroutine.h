#pragma once
// Helpers over the engine's routines for the framework's multi-frame work:
// start a routine on a component, call back after some frames, after a delay
// or once a condition holds, and the two waits the stage and camera code use.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>

namespace framework::EngineCoroutine {

// Starts `routine` on the component; its first step runs inside the call.
engine::RoutineHandle StartCoroutine(engine::Component& component, engine::Routine routine);

// Calls `callback` after `frames` frames; at once, inside the call, for 0 or less.
void ProcessNextFrame(engine::Component* component, std::function<void()> callback, int frames);
// Calls `callback` after `delay` seconds of scaled time.
void ProcessDelay(engine::Component* component, double delay, std::function<void()> callback);
// Asks `done` at once and then once a frame, until it answers true.
void ProcessUntil(engine::Component* component, std::function<bool()> done);

// Waits `seconds` of scaled time counted frame by frame, so a paused time
// scale holds it; 0 or less ends at its first step.
engine::Routine WaitForSeconds(float seconds);
// Waits `frames` frames; 0 ends at once.
engine::Routine WaitForNumberOfFrames(unsigned frames);

}  // namespace framework::EngineCoroutine
