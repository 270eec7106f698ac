/*
 * Typed reads of JSON values for the animation loaders. The value readers take null as left out
 * and return the fallback, while a value of the wrong type throws a DataError that describes it.
 * Member gives null for a missing key, so its result can go straight into a reader.
 */
#include "engine/anim/data_reading.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine::anim_data {

// Returns a reference into the map, or to one shared null, so the map must outlive it. Something
// that is not a map also gives null without an error; callers that care use ExpectMap first.
const Json& Member(const Json& map, std::string_view key) {
    static const Json none;
    if (!map.is_object()) return none;
    auto it = map.find(key);
    return it == map.end() ? none : *it;
}

float Number(const Json& v, float fallback) {
    if (v.is_null()) return fallback;
    if (!v.is_number()) throw DataError("expected a number, found " + Describe(v));
    return v.get<float>();
}

int Integer(const Json& v, int fallback) {
    if (v.is_null()) return fallback;
    // Converting a number an int cannot hold would be undefined; a fraction would be cut silently.
    double number = v.is_number() ? v.get<double>() : NAN;
    // A value that is not a number became NAN, which fails both comparisons, so one test refuses
    // it along with numbers out of range. 2.0 passes as 2, while 2.5 is refused.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) ||
        number != std::trunc(number))
        throw DataError("expected a whole number, found " + Describe(v));
    return int(number);
}

std::string Text(const Json& v, std::string fallback) {
    if (v.is_null()) return fallback;
    if (!v.is_string()) throw DataError("expected a text, found " + Describe(v));
    return v.get<std::string>();
}

glm::vec2 Vec2(const Json& v, glm::vec2 fallback) {
    if (v.is_null()) return fallback;
    // One number fills both parts: 1.1 reads as (1.1, 1.1).
    if (v.is_number()) return glm::vec2(v.get<float>());
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw DataError("expected two numbers, found " + Describe(v));
    return {v[0].get<float>(), v[1].get<float>()};
}

Color ColorOf(const Json& v, Color fallback) {
    if (v.is_null()) return fallback;
    Color c;
    if (!v.is_string() || !Color::FromHex(v.get<std::string>(), c))
        throw DataError("expected a colour such as \"#ffffff\", found " + Describe(v));
    return c;
}

bool Flag(const Json& v, bool fallback) {
    if (v.is_null()) return fallback;
    if (!v.is_boolean()) throw DataError("expected true or false, found " + Describe(v));
    return v.get<bool>();
}

// Unlike the value readers, this refuses null, so callers test for null first where a part is
// optional.
void ExpectMap(const Json& v, std::string_view what) {
    if (!v.is_object()) throw DataError(std::string(what) + " must be a map, found " + Describe(v));
}

void ExpectList(const Json& v, std::string_view what) {
    if (!v.is_array()) throw DataError(std::string(what) + " must be a list, found " + Describe(v));
}

}  // namespace engine::anim_data
