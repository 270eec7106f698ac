#pragma once
// What a finger can reach on the screen as it stands: each object that takes
// taps (or presses or drags) and that the engine's hit test leads to from at
// least one point of its touch area, with that point, so that a script can tap
// it by name. A touch area is where the hit test takes a press: the pictures
// that pass presses to the object, each grown or shrunk by its tap padding.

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
    glm::vec4 rect{0};   // around the touch area, in screen pixels from the top left: x, y, width, height
    glm::vec2 point{0};  // a point where a tap reaches it
};

std::vector<Tappable> FindTappables(engine::World& world);
// What a press at the screen pixel acts on, or none.
engine::Object* TakerAt(engine::World& world, glm::vec2 pixel);
// A screen point inside `target`'s rectangle where a press lands on it: where
// the hit test leads to `target` itself, to something inside it or to what it
// sits in; with `underOverlay`, where `target` is among everything hit (a
// tutorial overlay hands such presses on). None when it is covered, clipped
// away or not on screen.
std::optional<glm::vec2> PointReaching(engine::World& world, engine::Object& target,
                                       bool underOverlay = false);
// Whether some press inside `target`'s rectangle lands on it or on `cover` (a
// tutorial overlay that hands presses on), rather than on something drawn
// above both, such as a pop-up opened over the screen that holds them.
bool OnTop(engine::World& world, engine::Object& target, const engine::Object& cover);
Json Describe(const Tappable& tappable);

}  // namespace playtest
