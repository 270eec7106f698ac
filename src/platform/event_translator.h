#pragma once
// Turns the window system's events into the engine's input events and into
// the window changes the frame loop acts on. Positions become pixels from the
// top left of the drawing surface, so that on a high-density screen a click
// lands on the pixel drawn under it. The mouse is a finger (pointer 0, and
// only while its left button is held); touch fingers are pointers 1, 2, ...
// in the order they came down.

#include "engine/input/input_events.h"

#include <SDL.h>

#include <glm/ext/vector_int2.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WindowChanges {
    bool quit = false;
    bool resized = false;
    bool exposed = false;         // the window system lost what the window showed
    std::optional<bool> focused;  // the last focus change, if any
    std::optional<bool> paused;   // minimised or sent to the background, and back
};

class EventTranslator {
public:
    // The window's size in the window system's points and in drawn pixels.
    void SetGeometry(glm::ivec2 pointSize, glm::ivec2 pixelSize);

    void Translate(const SDL_Event& event, std::vector<engine::InputEvent>& out, WindowChanges& changes);

private:
    glm::vec2 FromPoints(float x, float y) const;
    glm::vec2 FromTouch(float x, float y) const;
    int PointerFor(SDL_FingerID finger);
    void ReleaseAll(std::vector<engine::InputEvent>& out);

    glm::vec2 pixelsPerPoint_{1};
    glm::vec2 pixelSize_{1334, 750};
    bool mouseHeld_ = false;
    glm::vec2 mousePosition_{0};
    std::map<SDL_FingerID, int> fingers_;  // finger to pointer number
    std::map<int, glm::vec2> fingerPositions_;
    bool minimised_ = false;
};

// One line for the developer log: "pointer 0 down at 100,80".
std::string Describe(const engine::InputEvent& event);

}  // namespace platform
