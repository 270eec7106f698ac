#include "engine/input/trigger_system.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {

void Collect(Object& object, std::vector<Collider2D*>& out) {
    if (!object.activeInHierarchy()) return;
    for (auto* c : object.GetAll<Collider2D>()) {
        if (c->enabled()) out.push_back(c);
    }
    for (auto& child : object.children()) Collect(*child, out);
}

template <class F>
void Tell(Collider2D& self, F&& f) {
    std::vector<Ref<Component>> handlers;
    for (auto& c : self.object().components()) {
        if (dynamic_cast<TriggerHandler*>(c.get())) handlers.emplace_back(c.get());
    }
    for (auto& ref : handlers) {
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) f(*dynamic_cast<TriggerHandler*>(c));
    }
}

}  // namespace

TriggerSystem::TriggerSystem(World& world) : world_(world) {
    phase_ = world.inputPhase.Connect([this] { Check(); });
}

void TriggerSystem::Check() {
    std::vector<Collider2D*> colliders;
    for (auto& scene : world_.scenes()) {
        for (auto& root : scene->roots()) Collect(*root, colliders);
    }
    std::vector<Pair> now;
    for (size_t i = 0; i < colliders.size(); ++i) {
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D& a = *colliders[i];
            Collider2D& b = *colliders[j];
            if (!a.isTrigger && !b.isTrigger) continue;
            if (&a.object() == &b.object()) continue;
            if (a.Overlaps(b)) now.emplace_back(Ref<Collider2D>(&a), Ref<Collider2D>(&b));
        }
    }
    auto has = [](const std::vector<Pair>& list, const Pair& p) {
        return std::any_of(list.begin(), list.end(), [&](const Pair& q) {
            return (q.first == p.first && q.second == p.second) ||
                   (q.first == p.second && q.second == p.first);
        });
    };
    auto before = std::exchange(touching_, now);
    for (auto& p : before) {
        if (!p.first || !p.second || has(now, p)) continue;
        Tell(*p.first, [&](TriggerHandler& h) { h.OnTriggerExit(*p.second); });
        if (p.first && p.second) Tell(*p.second, [&](TriggerHandler& h) { h.OnTriggerExit(*p.first); });
    }
    for (auto& p : now) {
        if (has(before, p) || !p.first || !p.second) continue;
        Tell(*p.first, [&](TriggerHandler& h) { h.OnTriggerEnter(*p.second); });
        if (p.first && p.second) Tell(*p.second, [&](TriggerHandler& h) { h.OnTriggerEnter(*p.first); });
    }
}

}  // namespace engine
