/*
 * Keeps a list of numbered callbacks on the tapped object itself and calls them in the order they
 * were registered.
 */
#include "actions/effects/click_behaviour.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace effects {

int ClickBehaviour::RegisterEventListener(engine::Object& go, Callback cb) {
    auto* forwarder = go.Get<ClickBehaviour>();
    if (!forwarder) forwarder = &go.Add<ClickBehaviour>();
    // Numbers count up per forwarder and start at 1 on a new one, so an id means something only
    // together with its object.
    int id = forwarder->nextId_++;
    forwarder->callbacks_.push_back({id, std::move(cb)});
    return id;
}

void ClickBehaviour::UnRegisterEventListener(engine::Object& go, int id) {
    auto* forwarder = go.Get<ClickBehaviour>();
    if (!forwarder) return;
    std::erase_if(forwarder->callbacks_, [id](const Entry& e) { return e.id == id; });
    if (forwarder->callbacks_.empty()) go.world().DestroyNow(*forwarder);
}

void ClickBehaviour::OnPointerClick(engine::PointerEvent& event) {
    engine::Ref<engine::Object> self = &object();
    auto callbacks = callbacks_;  // a callback may remove itself
    for (auto& entry : callbacks) {
        // A callback may destroy the object and this component with it; from here on only locals
        // are touched.
        if (!self) return;
        entry.callback(*self, event);
    }
}

DEFINE_COMPONENT(ClickBehaviour);

}  // namespace effects
