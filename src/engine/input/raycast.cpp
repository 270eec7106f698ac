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
    static std::vector<const ColliderHitGate*> gates;
    return gates;
}

bool GatesPass(const Collider2D& collider) {
    return std::all_of(Gates().begin(), Gates().end(),
                       [&](const ColliderHitGate* gate) { return gate->PassesHit(collider); });
}

void SetOrder(RaycastHit& hit) {
    for (auto& c : hit.object->components()) {
        if (auto* order = dynamic_cast<const ColliderHitOrder*>(c.get())) {
            hit.sortingLayer = order->hitSortingLayer();
            hit.sortingOrder = order->hitSortingOrder();
            return;
        }
    }
}

bool FiltersAllow(const Object& object, glm::vec2 worldPoint) {
    for (const Object* o = &object; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* filter = dynamic_cast<const HitFilter*>(c.get());
            if (filter && c->isActiveAndEnabled() && !filter->AllowsHit(worldPoint)) return false;
        }
    }
    return true;
}

// The nearest canvas above an object that takes part in the sorting.
const Canvas* SortedCanvasOf(const Object& object, const std::unordered_set<const Canvas*>& sorted) {
    for (const Object* o = &object; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* canvas = dynamic_cast<const Canvas*>(c.get());
            if (canvas && sorted.contains(canvas)) return canvas;
        }
    }
    return nullptr;
}

void HitCanvas(Canvas& canvas, const std::unordered_set<const Canvas*>& sorted, glm::vec2 screenPixel,
               std::vector<RaycastHit>& out) {
    glm::vec2 point = canvas.ScreenToWorld(screenPixel);
    auto graphics = canvas.object().GetAllInChildren<Graphic>();
    // Later graphics draw over earlier ones.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic& g = **it;
        if (!g.isActiveAndEnabled() || !g.raycastTarget) continue;
        if (SortedCanvasOf(g.object(), sorted) != &canvas) continue;  // drawn with a canvas of its own
        if (!g.IsHit(point) || !CanvasGroup::BlocksRaycastsOf(g.object())) continue;
        if (!FiltersAllow(g.object(), point)) continue;
        RaycastHit& hit = out.emplace_back();
        hit.object = &g.object();
        hit.graphic = &g;
        hit.canvas = &canvas;
        hit.worldPoint = point;
    }
}

}  // namespace

std::vector<RaycastHit> RaycastAll(World& world, glm::vec2 screenPixel) {
    std::vector<RaycastHit> hits;
    auto canvases = Canvas::SortedCanvases(world);
    std::unordered_set<const Canvas*> sorted(canvases.begin(), canvases.end());
    // The last canvas draws on top; stable among equal orders, like the drawing.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->isActiveAndEnabled()) HitCanvas(**it, sorted, screenPixel, hits);
    }

    std::vector<RaycastHit> solid;
    auto colliders = ActiveColliders(world);
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
        if ((*it)->isTrigger || !GatesPass(**it)) continue;
        glm::vec2 point = (*it)->ScreenToWorld(screenPixel);
        if ((*it)->OverlapPoint(point)) {
            RaycastHit& hit = solid.emplace_back();
            hit.object = &(*it)->object();
            hit.collider = *it;
            hit.worldPoint = point;
            SetOrder(hit);
        }
    }
    // Higher layers and orders first.
    SortKeepingOrder(solid, [](const RaycastHit& h) {
        return std::pair(-int64_t(h.sortingLayer), -int64_t(h.sortingOrder));
    });
    hits.insert(hits.end(), solid.begin(), solid.end());
    return hits;
}

ColliderHitGate::ColliderHitGate() { Gates().push_back(this); }

ColliderHitGate::~ColliderHitGate() { std::erase(Gates(), this); }

RaycastHit RaycastTop(World& world, glm::vec2 screenPixel) {
    auto hits = RaycastAll(world, screenPixel);
    return hits.empty() ? RaycastHit{} : hits.front();
}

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
