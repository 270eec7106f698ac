/*
 * Finds the overlapping collider pairs of the moment and tells handlers how they differ from the
 * previous check. Check sorts the pairs into trigger and solid lists; Report stores each new list
 * as the one to compare with next time, then sends exits before enters. Pairs hold Refs because a
 * handler may destroy a collider while the report is still running.
 */
#include "engine/input/trigger_system.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {

bool Listens(const Collider2D& c) {
    return std::any_of(c.object().components().begin(), c.object().components().end(),
                       [](auto& component) { return dynamic_cast<CollisionHandler*>(component.get()); });
}

}  // namespace

TriggerSystem::TriggerSystem(World& world) : world_(world) {
    phase_ = world.inputPhase.Connect([this] { Check(); });
}

template <class Handler, class Enter, class Exit>
void TriggerSystem::Report(std::vector<Pair>& last, std::vector<Pair> now, Enter enter, Exit exit) {
    // A pair matches in either order, so colliders listed in a different order from one check to
    // the next do not cause a false exit and enter.
    auto has = [](const std::vector<Pair>& list, const Pair& p) {
        return std::any_of(list.begin(), list.end(), [&](const Pair& q) {
            return (q.first == p.first && q.second == p.second) ||
                   (q.first == p.second && q.second == p.first);
        });
    };
    auto tell = [](Collider2D& self, Collider2D& other, auto method) {
        ForEachLiveHandler<Handler>(self.object(), [&](Handler& h) { (h.*method)(other); });
    };
    auto before = std::exchange(last, std::move(now));
    for (auto& p : before) {
        if (!p.first || !p.second || has(last, p)) continue;
        tell(*p.first, *p.second, exit);
        // The first call may have destroyed either collider, so both are looked at again before
        // the other side is told.
        if (p.first && p.second) tell(*p.second, *p.first, exit);
    }
    for (auto& p : last) {
        if (has(before, p) || !p.first || !p.second) continue;
        tell(*p.first, *p.second, enter);
        if (p.first && p.second) tell(*p.second, *p.first, enter);
    }
}

void TriggerSystem::Check() {
    std::vector<Collider2D*> colliders = ActiveColliders(world_);
    std::vector<bool> listens(colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i) listens[i] = Listens(*colliders[i]);
    std::vector<Pair> triggers, solids;
    for (size_t i = 0; i < colliders.size(); ++i) {
        // Starting after i meets each pair once and never pairs a collider with itself: four
        // colliders make six pairs.
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D& a = *colliders[i];
            Collider2D& b = *colliders[j];
            bool trigger = a.isTrigger || b.isTrigger;
            // Skips the overlap test for solid pairs nobody listens to. Such a pair is not
            // recorded either, so a handler added during an overlap gets its enter at the next
            // check.
            if (!trigger && !listens[i] && !listens[j]) continue;
            if (&a.object() == &b.object()) continue;
            if (a.Overlaps(b))
                (trigger ? triggers : solids).emplace_back(Ref<Collider2D>(&a), Ref<Collider2D>(&b));
        }
    }
    Report<TriggerHandler>(touching_, std::move(triggers), &TriggerHandler::OnTriggerEnter,
                           &TriggerHandler::OnTriggerExit);
    Report<CollisionHandler>(contacts_, std::move(solids), &CollisionHandler::OnCollisionEnter,
                             &CollisionHandler::OnCollisionExit);
}

}  // namespace engine
