/*
 * Splits hit testing in two. Building a HitTest collects the graphics and colliders that could be
 * hit and puts them in order, using only what does not depend on the point. ForEachHit then runs
 * the tests that need the point and stops as soon as its callback answers false, so one walk
 * serves both All and Top. Graphics are walked before colliders, so a collider's sorting values
 * never lift it above a graphic. Gates are consulted while the HitTest is built, so a gate that
 * changes its answer later does not alter an existing one.
 */
#include "engine/input/raycast.h"

#include "engine/input/collider_2d.h"
#include "engine/render/stable_order.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

std::vector<const ColliderHitGate*>& Gates() {
    // A local static is built on first use, so a gate constructed during static initialisation
    // still finds a list to join. One list serves all worlds: a gate can be asked about a collider
    // of a world other than its own.
    static std::vector<const ColliderHitGate*> gates;
    return gates;
}

bool GatesPass(const Collider2D& collider) {
    // With no gates registered this is true, so colliders can be hit by default; a single refusal
    // drops the collider.
    return std::all_of(Gates().begin(), Gates().end(),
                       [&](const ColliderHitGate* gate) { return gate->PassesHit(collider); });
}

// The sorting layer and order its object declares for a collider's hits, else 0 and 0.
std::pair<int, int> HitOrderOf(const Object& object) {
    // The first component that declares an order wins, and it counts even while disabled.
    for (auto& c : object.components()) {
        if (auto* order = dynamic_cast<const ColliderHitOrder*>(c.get()))
            return {order->hitSortingLayer(), order->hitSortingOrder()};
    }
    return {0, 0};
}

bool FiltersAllow(const Object& object, glm::vec2 worldPoint) {
    // The walk starts at the object itself, so a filter beside the graphic limits it as well as
    // those above it. One refusal is enough, and disabled filters are passed over.
    for (const Object* o = &object; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* filter = dynamic_cast<const HitFilter*>(c.get());
            if (filter && c->isActiveAndEnabled() && !filter->AllowsHit(worldPoint)) return false;
        }
    }
    return true;
}

// The first canvas of an object's own that takes part in the sorting, else null.
const Canvas* SortedCanvasOn(const Object& object, const std::unordered_set<const Canvas*>& sorted) {
    for (auto& c : object.components()) {
        const Canvas* canvas = ComponentAs<Canvas>(c.get());
        if (canvas && sorted.contains(canvas)) return canvas;
    }
    return nullptr;
}

// The active graphics a canvas draws itself, in their order below it: a descendant that holds a
// sorted canvas of its own draws its part of the tree with that one.
void CollectGraphicsOf(const Object& object, const Canvas& canvas,
                       const std::unordered_set<const Canvas*>& sorted, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) return;
    // The canvas being collected is itself found on its starting object, hence the second test. A
    // nested canvas outside the sorted set does not stop the walk, so its graphics go to the
    // canvas above.
    if (const Canvas* own = SortedCanvasOn(object, sorted); own && own != &canvas) return;
    if (object.Get<Graphic>()) {
        for (Graphic* graphic : object.GetAll<Graphic>()) out.push_back(graphic);
    }
    // An object's own graphics are pushed before those of its children, which gives back-to-front
    // order; the constructor reads the list backwards.
    for (auto& child : object.children()) CollectGraphicsOf(*child, canvas, sorted, out);
}

}  // namespace

HitTest::HitTest(World& world) {
    auto canvases = Canvas::SortedCanvases(world);
    std::unordered_set<const Canvas*> sorted(canvases.begin(), canvases.end());
    std::vector<Graphic*> graphics;
    // The last canvas draws on top; stable among equal orders, like the drawing.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        if (!canvas.isActiveAndEnabled()) continue;
        // The position among the kept canvases, not among the sorted ones. With A and B in drawing
        // order, B gets 0 and A gets 1; if B is disabled, A gets 0.
        size_t index = canvases_.size();
        canvases_.push_back(&canvas);
        graphics.clear();
        CollectGraphicsOf(canvas.object(), canvas, sorted, graphics);
        // Later graphics draw over earlier ones.
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic& graphic = **g;
            if (!graphic.isActiveAndEnabled() || !graphic.raycastTarget) continue;
            if (!CanvasGroup::BlocksRaycastsOf(graphic.object())) continue;
            graphics_.push_back({&graphic, index});
        }
    }

    auto colliders = ActiveColliders(world);
    // Walking backwards puts later colliders first, and the sort below keeps that order among
    // equal keys.
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
        if ((*it)->isTrigger || !GatesPass(**it)) continue;
        auto [layer, order] = HitOrderOf((*it)->object());
        colliders_.push_back({*it, layer, order});
    }
    // Higher layers and orders first.
    SortKeepingOrder(colliders_, [](const Solid& s) {
        // Negating makes the highest come first, and widening beforehand keeps the negation of the
        // lowest int from overflowing. Layer and order (1,0), (0,5), (1,2) come out as (1,2),
        // (1,0), (0,5).
        return std::pair(-int64_t(s.sortingLayer), -int64_t(s.sortingOrder));
    });
}

template <class Found>
void HitTest::ForEachHit(glm::vec2 screenPixel, Found found) const {
    std::vector<glm::vec2> points;
    points.reserve(canvases_.size());
    // Converted once per canvas, in step with canvases_, so that a target can look up its point by
    // index.
    for (Canvas* canvas : canvases_) points.push_back(canvas->ScreenToWorld(screenPixel));
    for (const Target& target : graphics_) {
        Graphic& g = *target.graphic;
        glm::vec2 point = points[target.canvas];
        // The filters walk up the ancestors, so they are asked only once the graphic itself holds
        // the point.
        if (!g.IsHit(point) || !FiltersAllow(g.object(), point)) continue;
        RaycastHit hit;
        hit.object = &g.object();
        hit.graphic = &g;
        hit.canvas = canvases_[target.canvas];
        hit.worldPoint = point;
        if (!found(hit)) return;
    }
    for (const Solid& solid : colliders_) {
        glm::vec2 point = solid.collider->ScreenToWorld(screenPixel);
        if (!solid.collider->OverlapPoint(point)) continue;
        RaycastHit hit;
        hit.object = &solid.collider->object();
        hit.collider = solid.collider;
        hit.worldPoint = point;
        hit.sortingLayer = solid.sortingLayer;
        hit.sortingOrder = solid.sortingOrder;
        if (!found(hit)) return;
    }
}

std::vector<RaycastHit> HitTest::All(glm::vec2 screenPixel) const {
    std::vector<RaycastHit> hits;
    ForEachHit(screenPixel, [&hits](const RaycastHit& hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

RaycastHit HitTest::Top(glm::vec2 screenPixel) const {
    RaycastHit top;
    // Answering false after the first hit ends the walk. When nothing is hit, the default
    // RaycastHit is returned.
    ForEachHit(screenPixel, [&top](const RaycastHit& hit) {
        top = hit;
        return false;
    });
    return top;
}

std::vector<RaycastHit> RaycastAll(World& world, glm::vec2 screenPixel) {
    // Gathers the whole world for this one point; keep a HitTest when asking about several points
    // in an unchanged scene.
    return HitTest(world).All(screenPixel);
}

ColliderHitGate::ColliderHitGate() { Gates().push_back(this); }

// The list holds plain pointers, so a gate has to leave it before it is gone.
ColliderHitGate::~ColliderHitGate() { std::erase(Gates(), this); }

RaycastHit RaycastTop(World& world, glm::vec2 screenPixel) { return HitTest(world).Top(screenPixel); }

glm::vec2 ScreenToLocal(const Object& object, glm::vec2 screenPixel) {
    glm::vec2 world;
    if (auto* canvas = object.GetInParent<Canvas>()) {
        world = canvas->ScreenToWorld(screenPixel);
    } else {
        world = Collider2D::screenToWorld(screenPixel);
    }
    return glm::vec2(object.transform().InverseTransformPoint(glm::vec3(world, 0)));
}

}  // namespace engine
