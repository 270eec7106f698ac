#include "engine/input/trigger_system.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {

template <class F>
void Tell(Collider2D& self, F&& f) {
    ForEachLiveHandler<TriggerHandler>(self.object(), f);
}

}  // namespace

TriggerSystem::TriggerSystem(World& world) : world_(world) {
    phase_ = world.inputPhase.Connect([this] { Check(); });
}

void TriggerSystem::Check() {
    std::vector<Collider2D*> colliders = ActiveColliders(world_);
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
