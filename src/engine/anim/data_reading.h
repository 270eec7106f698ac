#pragma once
// Small readers for the rig and clip files: each throws a DataError that says
// what was expected, and Within() adds the key it was reading.

#include "engine/scene/color.h"
#include "engine/scene/fields.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine::anim_data {

const Json& Member(const Json& map, std::string_view key);  // null when missing
float Number(const Json& v, float fallback);
int Integer(const Json& v, int fallback);  // a whole number that an int holds
std::string Text(const Json& v, std::string fallback = {});
glm::vec2 Vec2(const Json& v, glm::vec2 fallback);
Color ColorOf(const Json& v, Color fallback);
bool Flag(const Json& v, bool fallback);
void ExpectMap(const Json& v, std::string_view what);
// The packer notes each map's source line under "#src"; such keys name no bone, slot or clip.
inline bool IsNote(std::string_view key) { return key.starts_with('#'); }
void ExpectList(const Json& v, std::string_view what);

// Runs `read`, prefixing any DataError with `key`.
template <class F>
auto Within(std::string_view key, F&& read) {
    try {
        return read();
    } catch (const DataError& e) {
        throw DataError(std::string(key) + ": " + e.what());
    }
}

}  // namespace engine::anim_data
