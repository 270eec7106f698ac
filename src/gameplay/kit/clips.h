#pragma once
// A station's moving look: an object with a Skeleton that moves its pictures
// (see engine/anim/skeleton.h). A station plays its clips by name on track 0;
// the store's clip file maps names built from grades ("guo3_close_2") to the
// clips it draws once. Clips only show: no game rule waits for one to end.

#include "engine/scene/object.h"

#include <string_view>

namespace kit {

// How fast a station's clips play while the instant-cook prop does its work.
inline constexpr float kInstantClipSpeed = 10;

struct ClipPlay {
    bool loop = false;
    float speed = 1;     // the skeleton's speed from now on
    bool reset = false;  // clear the tracks and show the setup pose first
};

// Shows the look and plays the clip. A look without a skeleton, or a clip
// that its skeleton lacks, is an error that names them; the look then shows
// what it showed.
void PlayClip(const engine::Ref<engine::Object>& look, std::string_view clip, ClipPlay how = {});
// Plays the clip after what plays or waits on track 0, `delay` seconds after it ends.
void QueueClip(const engine::Ref<engine::Object>& look, std::string_view clip, bool loop, float delay = 0);
// Clears every track, shows the setup pose and switches the look on or off.
void ResetClips(const engine::Ref<engine::Object>& look, bool active = true);
// The clip playing on track 0; empty when none.
std::string_view PlayingClip(const engine::Ref<engine::Object>& look);

}  // namespace kit
