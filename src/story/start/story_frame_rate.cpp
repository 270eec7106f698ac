/*
 * Switches the game system's low frame rate between a story value and the usual idle one, and does
 * nothing when there is no game system.
 */
#include "story/start/story_frame_rate.h"

#include "shell/app/game_system.h"

namespace story {
namespace {

constexpr int kStoryFps = 60, kIdleFps = 30;

void SetIdleFrameRate(int fps, bool now) {
    if (auto* system = shell::LumoGameSystem::Instance()) system->SetLowFPS(fps, now);
}

}  // namespace

void HoldStoryFrameRate() { SetIdleFrameRate(kStoryFps, true); }

void ReleaseStoryFrameRate() { SetIdleFrameRate(kIdleFps, false); }

}  // namespace story
