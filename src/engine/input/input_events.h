#pragma once
// Raw input as the platform delivers it, in screen pixels from the top left.
// The platform (or a test) pushes events; the pointer system takes them at
// the start of each frame.

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll,       // position and delta
        Back,         // the back key (Escape)
        Text,         // committed text
        Composition,  // text still being composed by an input method
        KeyDown,      // editing keys for input fields: key is one of the names below
    };
    Kind kind;
    int pointer = 0;  // a finger, or 0 for the mouse
    glm::vec2 position{0};
    glm::vec2 delta{0};
    std::string text;  // Text, Composition; for KeyDown: "Backspace", "Delete", "Left", "Right", "Home",
                       // "End", "Enter"
};

class InputQueue {
public:
    void Push(InputEvent event) { events_.push_back(std::move(event)); }
    // Everything pushed since the last call.
    std::vector<InputEvent> Take() { return std::exchange(events_, {}); }
    bool empty() const { return events_.empty(); }

    // Screen size in pixels, kept by the platform; the canvases scale to it.
    glm::ivec2 screenSize{1334, 750};

private:
    std::vector<InputEvent> events_;
};

// The one queue of the running game.
InputQueue& Input();

}  // namespace engine
