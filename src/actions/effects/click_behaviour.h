#pragma once
// Forwards taps on an object to callbacks, added with one call from anywhere.
// The forwarder removes itself when its last callback goes.
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace effects {

class ClickBehaviour : public engine::Component, public engine::PointerClickHandler {
    COMPONENT(ClickBehaviour, engine::Component)
public:
    using Callback = std::function<void(engine::Object& clicked, engine::PointerEvent& event)>;

    // Adds `cb` to the forwarder on `go` (adding one when there is none);
    // returns the number that takes it off again.
    static int RegisterEventListener(engine::Object& go, Callback cb);
    static void UnRegisterEventListener(engine::Object& go, int id);

    void OnPointerClick(engine::PointerEvent& event) override;

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> callbacks_;
    int nextId_ = 1;
};

}  // namespace effects
