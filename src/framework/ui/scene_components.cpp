/*
 * Moves, turns, animates or reshapes the object that each component sits on. The two followers
 * work in LateUpdate, once the frame's updates have moved targets and cameras; the animator play
 * waits in a routine, and the outline image steps in while a graphic's mesh is built. Targets,
 * cameras and animators are held through Ref and tested before use, since they can go away in
 * between.
 */
#include "framework/ui/scene_components.h"

#include "engine/anim/animator.h"
#include "engine/input/input_events.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/ui/widget_parts.h"

#include <glm/mat4x4.hpp>

namespace framework::ui {

// ---- Following a target across cameras ----

FollowBehaviour& FollowBehaviour::Get(engine::Object& object) { return GetOrAdd<FollowBehaviour>(object); }

void FollowBehaviour::Remove(engine::Object& object) { RemoveIfPresent<FollowBehaviour>(object); }

engine::Camera* FollowBehaviour::CameraFor(const engine::Object& object) {
    for (engine::Camera* camera : engine::Camera::SortedCameras(object.world())) {
        if (camera->Sees(object.layer())) return camera;
    }
    return nullptr;
}

void FollowBehaviour::SetTarget(engine::Object& target, glm::vec2 offset) {
    _followTrsf.Reset(&object());
    _targetTrsf.Reset(&target);
    _offset = offset;
    // Cameras are looked up only here, so after a change of layer or camera SetTarget has to be
    // called again.
    _followCamera.Reset(CameraFor(object()));
    _targetCamera.Reset(CameraFor(target));
}

void FollowBehaviour::LateUpdate() {
    if (!_followTrsf || !_followCamera || !_targetTrsf || !_targetCamera) {
        engine::log::Error(
            "FollowBehaviour :: UpdateFollow :((_followTrsf == null) || (_followCamera == null) || "
            "(_targetTrsf == "
            "null) || (_targetCamera == null))");
        // Also reached when LateUpdate runs before any SetTarget call. Destroying the behaviour
        // keeps the error from repeating every frame.
        world().Destroy(*this);
        return;
    }
    // Through the target camera to the screen, and back through the follow camera.
    glm::ivec2 screen = engine::Input().screenSize;
    glm::vec4 clip =
        _targetCamera->ViewProjection(screen) * glm::vec4(_targetTrsf->transform().position(), 1);
    engine::Transform& own = _followTrsf->transform();
    glm::vec4 back =
        glm::inverse(_followCamera->ViewProjection(screen)) * glm::vec4(clip.x, clip.y, clip.z, clip.w);
    glm::vec3 world = glm::vec3(back) / (back.w != 0 ? back.w : 1.0f);
    own.SetPosition({world.x, world.y, own.position().z});
    // The offset is in the parent's local units: local (100, 40) with offset (0, 20) ends at (100,
    // 60, 0). It does not add up over frames, because the position is set afresh first.
    glm::vec3 local = own.localPosition();
    own.SetLocalPosition({local.x + _offset.x, local.y + _offset.y, 0});
}

// ---- Turning with a camera ----

void FollowCameraDir::LateUpdate() {
    engine::Camera* camera = CameraTrack.get();
    if (!camera) {
        // The fallback is not stored, so CameraTrack takes over as soon as it is set.
        auto cameras = engine::Camera::SortedCameras(world());
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    if (camera) object().transform().SetRotation(camera->object().transform().rotation());
}

// ---- A delayed animator play ----

void PlaySingleAnim::OnCreate() {
    auto* animator = object().Get<engine::Animator>();
    if (!animator) animator = object().GetInChildren<engine::Animator>(true);
    _cacheAnimator.Reset(animator);
}

void PlaySingleAnim::PlayAnim(const std::string& name) {
    // A request on an inactive object is dropped, not postponed.
    if (_cacheAnimator && object().activeInHierarchy()) StartRoutine(PlayLater(name));
}

// Takes the name by value: the routine outlives the call, and a reference could dangle by the end
// of the wait.
engine::Routine PlaySingleAnim::PlayLater(std::string name) {
    co_await engine::Wait(kDelay);
    if (_cacheAnimator) _cacheAnimator->Play(name);
}

// ---- Outline images ----

void UIPolygonImage::ModifyMesh(const engine::Graphic& graphic, engine::MeshBuilder& mesh) {
    // Only a quad of four vertices is swapped for the outline; a mesh with another vertex count
    // passes through unchanged.
    auto* image = dynamic_cast<const engine::Image*>(&graphic);
    if (!image || image->type != engine::ImageType::Simple || !image->sprite || mesh.vertices.size() != 4)
        return;
    const engine::Sprite& sprite = *image->sprite;
    // A sprite without an outline, or whose outline is a plain quad, stays a quad.
    if (sprite.polygon.empty() || sprite.polygonTriangles.size() == 6) return;
    effects::PolygonImage::ModifyMesh(graphic, mesh);
}

DEFINE_COMPONENT(FollowBehaviour);
DEFINE_COMPONENT(FollowCameraDir);
DEFINE_COMPONENT(PlaySingleAnim);
DEFINE_COMPONENT(UIPolygonImage);
DEFINE_COMPONENT(ShaderList);

}  // namespace framework::ui
