#pragma once
// The kitchen's sounds, played through the game's audio manager by their
// one-string names ("audio|bbq_working"). Without a manager (a test, a tool)
// nothing plays and the ids are 0.

#include <cstdint>
#include <string_view>

namespace kit {

using SoundId = uint32_t;

SoundId PlayOnce(std::string_view sound);
SoundId PlayLooped(std::string_view sound);
void StopSound(SoundId id);
void StopSound(std::string_view sound);

inline constexpr std::string_view kTapSound = "audio|common_tap";

}  // namespace kit
