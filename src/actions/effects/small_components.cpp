/*
 * Tilts a scene object by dragging, switches a target by a flag, and sizes an image to cover its
 * parent. A drag is measured from where it began, so the angle does not depend on the frame rate.
 * The image is fitted when enabled and again from the late update once the parent's size or the
 * sprite's shape differs from the last fit.
 */
#include "actions/effects/small_components.h"

#include "engine/input/pointer_system.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace effects {
namespace {

// The first finger down (or the mouse), or none.
const engine::PointerEvent* PrimaryPointer(engine::World& world) {
    auto* pointers = engine::PointerSystem::Of(world);
    if (!pointers) return nullptr;
    // The lowest finger index wins when several are down.
    for (int finger = 0; finger < 10; ++finger) {
        if (auto* pressed = pointers->Pressed(finger)) return pressed;
    }
    return nullptr;
}

}  // namespace

// ---- LodingSceneControl ----

void LodingSceneControl::OnStart() { engine::log::Info("LodingSceneControl"); }

void LodingSceneControl::ShowScene() {
    engine::log::Info("Show");
    if (ObjScene) ObjScene->SetActive(true);
}

void LodingSceneControl::CloseScene() {
    if (ObjScene) world().Destroy(*ObjScene);
    if (!object().destroying()) world().Destroy(object());
}

void LodingSceneControl::OnDestroy() {
    // Covers an end that did not come through CloseScene, so the scene object does not outlive
    // this component.
    if (ObjScene) world().Destroy(*ObjScene);
}

glm::vec3 LodingSceneControl::Limit(glm::vec3 angles) const {
    for (int axis = 0; axis < 2; ++axis) {
        // An angle of 350 becomes -10 and passes a limit of 20; left at 350 it would be clamped to
        // +20.
        if (angles[axis] > 180) angles[axis] -= 360;
    }
    angles.x = std::clamp(angles.x, -rotLimit_X, rotLimit_X);
    angles.y = std::clamp(angles.y, -rotLimit_Y, rotLimit_Y);
    return angles;
}

void LodingSceneControl::Update() {
    if (!ObjScene) return;
    const engine::PointerEvent* pointer = PrimaryPointer(world());
    if (pointer && !isDraging) {
        // The start point and angle hold for the whole drag. From an angle of 0, 100 pixels to the
        // right give 5 degrees at the default 0.05, and 400 reach the limit of 20.
        isDraging = true;
        lastMouseDown = pointer->position;
        lastAngle = ObjScene->transform().localEulerAngles();
    } else if (!pointer) {
        isDraging = false;
    }
    // Past this line a pointer is down, since the flag was cleared above when there was none.
    if (!isDraging) return;
    // Screen y runs down, so moving up is a negative pixel step.
    glm::vec2 moved = pointer->position - lastMouseDown;
    glm::vec3 angles(lastAngle.x + moved.y * touchMult, lastAngle.y + moved.x * touchMult, 0);
    ObjScene->transform().SetLocalEulerAngles(Limit(angles));
}

// ---- PlatformEnabled ----

void PlatformEnabled::OnStart() {
    if (target) target->SetActive(enabledOnAndroid);
}

// ---- ImageAspectFix ----

void ImageAspectFix::Fit() {
    auto* rect = object().rect();
    auto* image = object().Get<engine::Image>();
    engine::Object* parent = object().parent();
    if (!rect || !image || !image->sprite || !parent || !parent->rect()) return;
    glm::vec2 size = image->sprite->size;
    if (size.x <= 0 || size.y <= 0) return;
    glm::vec2 parentSize = parent->rect()->size();
    float aspect = size.x / size.y;
    // Recorded only after the checks, so a fit that left early for want of a sprite or parent is
    // tried again by LateUpdate.
    fittedParent_ = parentSize;
    fittedAspect_ = aspect;
    rect->SetAnchors({0, 0}, {1, 1});
    if (parentSize.y > 0 && parentSize.x / parentSize.y > aspect) {
        // A 1000 by 500 parent with a square sprite needs a height of 1000: 500 extra, 250 past
        // each edge.
        float extra = parentSize.x / aspect - parentSize.y;
        rect->SetOffsetMin({0, -extra / 2});
        rect->SetOffsetMax({0, extra / 2});
    } else {
        float extra = parentSize.y * aspect - parentSize.x;
        rect->SetOffsetMin({-extra / 2, 0});
        rect->SetOffsetMax({extra / 2, 0});
    }
}

void ImageAspectFix::LateUpdate() {
    engine::Object* parent = object().parent();
    auto* image = object().Get<engine::Image>();
    if (!parent || !parent->rect() || !image || !image->sprite || image->sprite->size.y <= 0) return;
    float aspect = image->sprite->size.x / image->sprite->size.y;
    if (parent->rect()->size() != fittedParent_ || aspect != fittedAspect_) Fit();
}

DEFINE_COMPONENT(LodingSceneControl);
DEFINE_COMPONENT(PlatformEnabled);
DEFINE_COMPONENT(Container3DCollider);
DEFINE_COMPONENT(ImageAspectFix);

}  // namespace effects
