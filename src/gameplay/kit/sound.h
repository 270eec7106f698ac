#pragma once
// The kitchen's sounds, played through the game's audio manager by their
// one-string names ("audio|bbq_working"). Without a manager (a test, a tool)
// nothing plays and the ids are 0. Beside them, the short vibrations that go
// with some of them.

#include <cstdint>
#include <string_view>

namespace kit {

using SoundId = uint32_t;

// `volume` from 0 to 1, for a sound that would drown the kitchen at its full level.
SoundId PlayOnce(std::string_view sound, float volume = 1);
SoundId PlayLooped(std::string_view sound, float volume = 1);
void StopSound(SoundId id);
void StopSound(std::string_view sound);

enum class Impact { Light, Medium };
// Vibrates once while the player's vibration switch is on and the device has a motor.
void Vibrate(Impact impact);

inline constexpr std::string_view kTapSound = "audio|common_tap";

}  // namespace kit
