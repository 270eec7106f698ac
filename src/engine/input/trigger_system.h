#pragma once
// Reports when colliders begin and stop overlapping, once a frame at the start
// of the world's frame (so it sees where everything was left). A pair counts
// when at least one of the two is a trigger; both objects' TriggerHandler
// components are told. Two solid colliders are contacts instead, told to
// CollisionHandler components. A collider that is disabled or hidden leaves its pairs
// (its partners are told); one that is destroyed leaves them silently.

#include "engine/input/collider_2d.h"
#include "engine/scene/signal.h"

#include <utility>
#include <vector>

namespace engine {

class World;

class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(Collider2D& other) = 0;
    virtual void OnTriggerExit(Collider2D& other) = 0;
};

// Told when two solid colliders (neither a trigger) begin and stop
// overlapping; solid pairs are looked at only where one side has one.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;
    virtual void OnCollisionEnter(Collider2D& other) = 0;
    virtual void OnCollisionExit(Collider2D& other) = 0;
};

class TriggerSystem {
public:
    explicit TriggerSystem(World& world);
    TriggerSystem(const TriggerSystem&) = delete;
    TriggerSystem& operator=(const TriggerSystem&) = delete;

    // Compares the overlaps now with the last ones; the input phase calls this.
    void Check();

private:
    using Pair = std::pair<Ref<Collider2D>, Ref<Collider2D>>;

    // Tells both sides of the pairs that ended and of those that began.
    template <class Handler, class Enter, class Exit>
    static void Report(std::vector<Pair>& last, std::vector<Pair> now, Enter enter, Exit exit);

    World& world_;
    Connection phase_;
    std::vector<Pair> touching_;  // with a trigger
    std::vector<Pair> contacts_;  // solid
};

}  // namespace engine
