#pragma once
// What a finger can reach on the screen as it stands: each object that takes
// taps (or presses or drags) and that the engine's hit test leads to from at
// least one point of its rectangle, with that point, so that a script can tap
// it by name.

#include "session.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Tappable {
    engine::Object* object = nullptr;
    std::string text;    // the labels inside it, in tree order
    glm::vec4 rect{0};   // screen pixels from the top left: x, y, width, height
    glm::vec2 point{0};  // a point where a tap reaches it
};

std::vector<Tappable> FindTappables(engine::World& world);
// A screen point inside `target`'s rectangle where a press, through the hit
// test, lands on `target` itself, on something inside it or on what it sits
// in; with `anything`, wherever the press lands (a tutorial overlay passes
// presses on). None when it is covered, clipped away or not on screen.
std::optional<glm::vec2> PointReaching(engine::World& world, engine::Object& target, bool anything = false);
Json Describe(const Tappable& tappable);

}  // namespace playtest
