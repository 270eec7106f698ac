#pragma once
// A sound or a piece of music, as packed: an Ogg Vorbis stream.

#include "engine/scene/fields.h"

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr std::string_view kKind = "clip";

    std::vector<uint8_t> ogg;
    double seconds = 0;
};

}  // namespace engine
