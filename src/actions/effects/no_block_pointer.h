#pragma once
// An area that notices presses, moves and releases over itself without taking
// them: its graphic is no hit target, so the widgets beneath still get their
// events, and each frame it asks on its own whether the pointer lies over it.
// The first finger down (or the mouse) is the pointer it follows.
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <glm/vec2.hpp>

namespace engine {
class Graphic;
}

namespace effects {

class NoBlockPointerHandler : public engine::Component {
    COMPONENT(NoBlockPointerHandler, engine::Component)
protected:
    virtual void OnNoBlockPointerUp() {}
    virtual void OnNoBlockPointerMove() {}
    virtual void OnNoBlockPointerDown() {}

    void OnStart() override;
    void Update() override;

private:
    enum class State { Down, Move, Up };
    void Process(State state, glm::vec2 screen);

    engine::Ref<engine::Graphic> graphic_;
    bool wasDown_ = false;
    int finger_ = 0;
    glm::vec2 last_{0};
};

// Raises `clickListener` after `clickTimes` further releases, each within
// `clickInterval` seconds of real time of the one before: with the default 1,
// a double tap. The debug overlay opens on one.
class NoBlockClickHandler : public NoBlockPointerHandler {
    COMPONENT(NoBlockClickHandler, NoBlockPointerHandler)
public:
    int clickTimes = 1;
    float clickInterval = 0.8f;
    FIELDS(clickTimes, clickInterval)

    engine::Signal<> clickListener;
    int clickCounter = 0;
    double pruvClickTime = 0;

protected:
    void OnNoBlockPointerUp() override;
};

}  // namespace effects
