#pragma once
// A screen made ready to be drawn before it shows: its texts laid out, its
// graphics' meshes built and its pictures sent to the graphics card, a slice
// each frame, while the screen before it (a loading cover) keeps moving. Its
// first frame on show then only draws, instead of holding the player for all
// of that at once.

#include "engine/scene/routine.h"

#include <chrono>

namespace engine {
class Object;
}

namespace framework::ui {

// How long each frame may spend making the screen ready, and the most frames it may take, after
// which the screen shows whatever is left to be done.
inline constexpr std::chrono::milliseconds kReadyingEachFrame{6};
inline constexpr int kMostReadyingFrames = 60;

// Ends when everything active under `root` is ready, the frames are used up, or `root` is gone.
// Ends at once while nothing is drawn (no frame has said what the screen shows).
engine::Routine MakeReadyToShow(engine::Object& root);

}  // namespace framework::ui
