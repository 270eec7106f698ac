#pragma once
// A hidden component of the persistent scene that the UI runs its timed and
// multi-frame work on when no owner of its own is at hand or its owner may be
// hidden meanwhile (a pop-up covered during its exit still has to go).

#include "engine/scene/component.h"

#include <functional>

namespace framework::ui::UiScheduler {

// The runner of the current world, made on first use.
engine::Component& Runner();
// Calls `action` after `seconds`, of real time or scaled time; 0 runs it with
// the delayed calls of this frame.
void After(double seconds, bool realTime, std::function<void()> action);

}  // namespace framework::ui::UiScheduler
