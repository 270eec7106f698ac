#pragma once
// Small components that scenes and templates carry: an object that follows
// another seen by a different camera, one that turns with a camera, a delayed
// animator play, a simple image drawn as its sprite's outline, and a list of
// shaders kept for the scene.

#include "actions/effects/polygon_image.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "framework/core/zuv_behaviour.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace framework::ui {

// Keeps its object at the screen position of a target seen by another camera.
class FollowBehaviour : public ZuvBehaviour {
    COMPONENT(FollowBehaviour, ZuvBehaviour)

public:
    static FollowBehaviour& Get(engine::Object& object);
    static void Remove(engine::Object& object);

    void SetTarget(engine::Object& target, glm::vec2 offset = glm::vec2(0));

protected:
    void LateUpdate() override;

private:
    // The first camera that sees the object's layer.
    static engine::Camera* CameraFor(const engine::Object& object);

    engine::Ref<engine::Camera> _followCamera;
    engine::Ref<engine::Object> _followTrsf;
    engine::Ref<engine::Camera> _targetCamera;
    engine::Ref<engine::Object> _targetTrsf;
    glm::vec2 _offset{0};
};

// Turns its object as a camera is turned (the first camera when none is set).
class FollowCameraDir : public engine::Component {
    COMPONENT(FollowCameraDir, engine::Component)

public:
    engine::Ref<engine::Camera> CameraTrack;
    FIELDS(CameraTrack)

protected:
    void LateUpdate() override;
};

// Plays one animator state 0.2 s (scaled) after being asked.
class PlaySingleAnim : public engine::Component {
    COMPONENT(PlaySingleAnim, engine::Component)

public:
    std::string animName;
    FIELDS(animName)

    static constexpr double kDelay = 0.2;

    void PlayAnim() { PlayAnim(animName); }
    void PlayAnim(const std::string& name);

protected:
    void OnCreate() override;

private:
    engine::Routine PlayLater(std::string name);
    engine::Ref<engine::Animator> _cacheAnimator;
};

// A simple image drawn with its sprite's own outline; sliced, tiled and
// filled images and sprites without an outline are left as they are.
class UIPolygonImage : public effects::PolygonImage {
    COMPONENT(UIPolygonImage, effects::PolygonImage)

public:
    void ModifyMesh(const engine::Graphic& graphic, engine::MeshBuilder& mesh) override;
};

// Shaders that the scene keeps loaded.
class ShaderList : public engine::Component {
    COMPONENT(ShaderList, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Shader>> ShaderLst;
    FIELDS(ShaderLst)
};

}  // namespace framework::ui
