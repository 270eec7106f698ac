/*
 * Looks for a haptic device that can rumble when first asked, then plays each knock through the
 * one it kept until the object is destroyed.
 */
#include "platform/services/haptics.h"

#include "engine/scene/log.h"

#include <SDL.h>

namespace platform::services {

RumbleHaptics::~RumbleHaptics() {
    if (device_) SDL_HapticClose(static_cast<SDL_Haptic*>(device_));
}

bool RumbleHaptics::Available() {
    if (!tried_) {
        // Set before the search, so a failed search is remembered too and a pad plugged in later
        // is not noticed.
        tried_ = true;
        if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
        for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
            SDL_Haptic* haptic = SDL_HapticOpen(i);
            if (!haptic) continue;
            // A device can open and still be unable to rumble; it is closed again and the search
            // goes on to the next.
            if (SDL_HapticRumbleInit(haptic) == 0) {
                device_ = haptic;
                engine::log::Info("vibration through {}",
                                  SDL_HapticName(i) ? SDL_HapticName(i) : "a game pad");
            } else {
                SDL_HapticClose(haptic);
            }
        }
    }
    return device_ != nullptr;
}

void RumbleHaptics::Rumble(float strength, unsigned milliseconds) {
    if (Available()) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(device_), strength, milliseconds);
}

}  // namespace platform::services
