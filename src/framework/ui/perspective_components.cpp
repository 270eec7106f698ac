/*
 * Three independent components that recompute transforms late in the frame. Container3D measures
 * its content in world space, scales the container to the rectangle, then measures again to centre
 * it, and repeats this only when the rectangle or scale changes. UICamera3D derives its distance
 * from the canvas height and field of view. UIProjectFixer briefly moves its parent under the
 * canvas to measure depth, then puts it back.
 */
#include "framework/ui/perspective_components.h"

#include "actions/effects/small_components.h"
#include "engine/input/collider_2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace framework::ui {

// ---- Fitting 3D content into a rectangle ----

engine::Object& Container3D::container() {
    // A cached container that has been moved to another parent is not used; the child is then
    // looked up by name or made anew.
    if (container_ && container_->parent() == &object()) return *container_;
    engine::Object* found = object().Find("container");
    if (!found) {
        found = &world().CreateObject("container", nullptr, true);
        found->SetParent(&object(), false);
    }
    container_.Reset(found);
    return *found;
}

void Container3D::AddObject(engine::Object& content) {
    content.SetParent(&container(), false);
    content.transform().SetLocalScale(1);
    content.transform().SetLocalPosition(glm::vec3(0));
    contents_.emplace_back(&content);
    UpdateContent();
}

void Container3D::ClearObjects() {
    engine::Object& box = container();
    for (auto& content : contents_) {
        // Content that has since been moved elsewhere is spared, though it is forgotten along with
        // the rest.
        if (content && content->parent() == &box) world().Destroy(*content);
    }
    contents_.clear();
}

std::optional<engine::WorldBox> Container3D::ContentBounds() {
    std::optional<engine::WorldBox> bounds;
    auto add = [&](const engine::WorldBox& box) {
        if (bounds)
            bounds->Add(box);
        else
            bounds = box;
    };
    auto addCollider = [&](const engine::Collider2D& collider) {
        auto [low, high] = collider.WorldBounds();
        // A collider is flat, so both corners share its z. The union gains depth only from
        // colliders at different depths.
        float z = collider.transform().position().z;
        add({{low, z}, {high, z}});
    };
    // The layer is checked to be 0 to 31 before it is used as a shift count, as a shift beyond the
    // width of an int is undefined. A mask of 5 measures layers 0 and 2; the default -1 measures
    // all 32.
    auto measured = [&](const engine::Component& c) {
        return c.enabled() && c.object().activeInHierarchy() && c.object().layer() >= 0 &&
               c.object().layer() < 32 && (layerMask >> c.object().layer() & 1) != 0;
    };
    engine::Object& box = container();
    switch (alignMode) {
        case AlignMode::ByRenderer:
            for (engine::Drawable* d : box.GetAllInChildren<engine::Drawable>()) {
                if (!measured(*d)) continue;
                if (auto b = d->WorldBounds()) add(*b);
            }
            break;
        case AlignMode::ByCollider:
            for (engine::Collider2D* c : box.GetAllInChildren<engine::Collider2D>()) {
                if (measured(*c)) addCollider(*c);
            }
            break;
        case AlignMode::ByContainer3DCollider:
            for (auto* marker : box.GetAllInChildren<effects::Container3DCollider>()) {
                if (engine::Collider2D* c = marker->GetCollider(); c && measured(*c)) addCollider(*c);
            }
            break;
    }
    return bounds;
}

void Container3D::UpdateContent() {
    auto bounds = ContentBounds();
    // Bounds with almost no width or height cannot be fitted, and would make the divisions below
    // blow up.
    if (!bounds || bounds->size().x < ModelEpsilon || bounds->size().y < ModelEpsilon) return;
    engine::RectTransform* rect = object().rect();
    if (!rect) return;
    glm::vec2 size = rect->size();
    if (size.x < UIEpsilon || size.y < UIEpsilon) return;

    engine::Transform& box = container().transform();
    glm::vec3 s = transform().lossyScale();
    glm::vec3 c = box.localScale();
    // The correction multiplies the current scale, so a box that already fits gets a factor of 1.
    // A rectangle 200 wide at world scale 0.01 covers 2 units; content 4 wide at scale 1 then gets
    // 0.5. With y at 1 and ZMatch 0.5, depth becomes 0.75.
    float x = c.x * (size.x * s.x / bounds->size().x);
    float y = c.y * (size.y * s.y / bounds->size().y);
    box.SetLocalScale({x, y, x * (1 - ZMatch) + ZMatch * y});

    // Scaling happens about the container's origin and so shifts the content's centre, which must
    // be measured again before it is moved.
    bounds = ContentBounds();
    if (!bounds) return;
    glm::vec3 p = transform().position(), centre = bounds->centre();
    auto divide = [](float a, float b) { return std::abs(b) > ModelEpsilon ? a / b : 0.0f; };
    // World distances are divided by this object's scale to become local ones; an axis with almost
    // no scale is not moved. The centre ends up behind this object's z by ZOffsetValue plus
    // ZOffsetRatio times the depth.
    box.SetLocalPosition(
        box.localPosition() +
        glm::vec3(divide(p.x - centre.x, s.x), divide(p.y - centre.y, s.y),
                  divide(p.z - centre.z + ZOffsetValue + ZOffsetRatio * bounds->size().z, s.z)));
}

void Container3D::OnStart() {
    container();
    running_ = true;
    if (engine::RectTransform* rect = object().rect()) seenSize_ = rect->size();
    seenScale_ = transform().lossyScale();
}

void Container3D::LateUpdate() {
    engine::RectTransform* rect = object().rect();
    if (!running_ || !rect) return;
    glm::vec2 size = rect->size();
    glm::vec3 scale = transform().lossyScale();
    // Changes inside the container are not noticed here; after those, UpdateContent has to be
    // called.
    if (size == seenSize_ && scale == seenScale_) return;
    seenSize_ = size;
    seenScale_ = scale;
    UpdateContent();
}

// ---- A perspective camera framing a canvas ----

std::optional<float> UICamera3D::FramingDistance() const {
    engine::Camera* camera = object().Get<engine::Camera>();
    if (!canvas || !camera || camera->orthographic) return std::nullopt;
    // Half the height the canvas covers in the world, as its flat view shows it.
    float halfHeight = 0;
    if (engine::RectTransform* rect = canvas->object().rect())
        halfHeight = rect->size().y * 0.5f * canvas->transform().lossyScale().y;
    // Half the view angle and half the height form a right triangle. A canvas 1080 high at scale
    // 0.01 has a half height of 5.4, and a field of view of 60 degrees gives 5.4 / 0.577, about
    // 9.35.
    float tangent = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    return tangent > 0 ? halfHeight / tangent : 0.0f;
}

void UICamera3D::OnStart() {
    if (canvas) return;
    // Takes the nearest canvas among the ancestors, unless one was assigned.
    for (engine::Object* o = object().parent(); o && !canvas; o = o->parent())
        canvas.Reset(o->Get<engine::Canvas>());
}

void UICamera3D::LateUpdate() {
    auto distance = FramingDistance();
    if (!distance) return;
    transform().SetPosition(canvas->transform().position() - glm::vec3(0, 0, *distance));
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// ---- Keeping a UI element's size under perspective ----

engine::Canvas* UIProjectFixer::RootCanvas() {
    if (rootCanvas_) return rootCanvas_.get();
    engine::Object* parent = object().parent();
    // Starts above the parent, because Fix puts the parent itself under the canvas found here.
    for (engine::Object* o = parent ? parent->parent() : nullptr; o; o = o->parent()) {
        if (auto* canvas = o->Get<engine::Canvas>()) {
            rootCanvas_.Reset(canvas);
            break;
        }
    }
    return rootCanvas_.get();
}

void UIProjectFixer::Fix() {
    engine::Canvas* root = RootCanvas();
    engine::Object* p = object().parent();
    if (!root || !p || !root->camera || root->camera->orthographic) return;
    engine::Object* g = p->parent() && p->parent()->rect() ? p->parent() : nullptr;
    // Reparenting loses the place among the siblings, so it is noted here and restored at the end.
    int sibling = p->siblingIndex();

    // Measure with the parent placed on the canvas's axis at this element's depth.
    p->SetParent(&root->object(), true);
    glm::vec3 placed = p->transform().localPosition();
    float z = transform().localPosition().z;
    p->transform().SetLocalPosition({0, 0, z});
    glm::vec3 eye = root->camera->transform().position();
    float toCanvas = glm::distance(eye, root->transform().position());
    float s = toCanvas > 0 ? glm::distance(eye, p->transform().position()) / toCanvas : 1.0f;
    transform().SetLocalScale(s);
    // Moves the element outward by the same factor as its size. With the canvas 10 from the eye
    // and the element 12, s is 1.2; a parent at x 100 gets an offset of 20, which puts the element
    // at 120.
    transform().SetLocalPosition({placed.x * s - placed.x, placed.y * s - placed.y, z});

    // Must come before the parent goes back, as `placed` is a position in the canvas's space.
    p->transform().SetLocalPosition(placed);
    p->SetParent(g, true);
    if (g) p->SetSiblingIndex(sibling);
}

DEFINE_COMPONENT(Container3D);
DEFINE_COMPONENT(UICamera3D);
DEFINE_COMPONENT(UIProjectFixer);

}  // namespace framework::ui
