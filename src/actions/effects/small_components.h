#pragma once
// Small components of scenes and templates: a loading scene the player can
// tilt by dragging, a per-platform switch, a collider marker for the 3D
// container, and an image that covers its parent keeping its sprite's shape.
#include "engine/input/collider_2d.h"
#include "engine/scene/object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace effects {

// Tilts `ObjScene` by dragging: 0.05 degrees a pixel, at most 20 degrees each way.
class LodingSceneControl : public engine::Component {
    COMPONENT(LodingSceneControl, engine::Component)
public:
    float sensorMult = 40;
    float touchMult = 0.05f;
    float rotLimit_X = 20;
    float rotLimit_Y = 20;
    float defaultH = -0.3f;
    engine::Ref<engine::Object> ObjScene;
    FIELDS(sensorMult, touchMult, rotLimit_X, rotLimit_Y, defaultH, ObjScene)

    // The tilt sensor stays off: the game has none to read.
    bool sensorEnable = false;
    bool isDraging = false;

    void ShowScene();
    void CloseScene();
    // An angle in degrees brought into (-180, 180] and within the limits of its axis.
    glm::vec3 Limit(glm::vec3 angles) const;

protected:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    glm::vec3 lastAngle{0};
    glm::vec2 lastMouseDown{0};
};

// Shows or hides `target` by the platform the game runs on. The desktop game
// stands in for the phone build, so it follows the Android flag.
class PlatformEnabled : public engine::Component {
    COMPONENT(PlatformEnabled, engine::Component)
public:
    engine::Ref<engine::Object> target;
    bool enabledOnEditor = false;
    bool enabledOnIOS = false;
    bool enabledOnAndroid = false;
    FIELDS(target, enabledOnEditor, enabledOnIOS, enabledOnAndroid)

protected:
    void OnStart() override;
};

// Marks the collider that the 3D container measures.
class Container3DCollider : public engine::Component {
    COMPONENT(Container3DCollider, engine::Component)
public:
    engine::Collider2D* GetCollider() const { return object().Get<engine::Collider2D>(); }
};

// Stretches the image over its parent and past it on one axis, so that it
// covers the parent while keeping its sprite's shape.
class ImageAspectFix : public engine::Component {
    COMPONENT(ImageAspectFix, engine::Component)
public:
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override;

private:
    glm::vec2 fittedParent_{-1};
    float fittedAspect_ = -1;
};

}  // namespace effects
