#pragma once
// Small questions and chores on the scene tree that the game's panels share:
// copying a placement, layers, opacity and grey-out of a UI subtree,
// cameras by name, the stage shown, world points on a canvas and the fingers
// on the screen. The child lookups by name are ZuvUIBehaviour's FindTransform,
// GetChild and GetChildComponent.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace engine {
class Camera;
class Object;
class RectTransform;
class Transform;
class World;
}  // namespace engine

namespace framework::ui {
class BaseStage;
}

namespace playerdata {

// Local position (0, 0, 0), no rotation, scale 1.
void ResetTransform(engine::Transform& node);
// Local position, rotation and scale of `other`.
void CopyTransform(engine::Transform& node, const engine::Transform& other);
// The object and every object below it draw on `layer`.
void SetLayerRecursive(engine::Object& object, int layer);
void DestroyChildren(engine::Object& node);

// The alpha of every UI graphic on the object, or, with includeChildren, on
// it and all below it, hidden ones too. A null object is ignored.
void SetUIAlpha(engine::Object* object, float alpha, bool includeChildren);
// Greys the graphics out (keeping their alpha) and remembers their colours;
// without `gray`, isResetUI gives them their remembered colours back.
void SetGrayUI(engine::Object* object, bool gray, bool includeChildren, bool isResetUI);

// The first enabled camera of that name, or null.
engine::Camera* FindCamera(engine::World& world, std::string_view name);
// The stage shown now, when it is a BaseStage.
framework::ui::BaseStage* GetCurrentStage();
// `world` as a local point of `rect`, through the canvas above it; (0, 0)
// when the rectangle is on no canvas.
glm::vec2 WorldToCanvasPosition(const engine::RectTransform& rect, glm::vec3 world);

// Touches of this frame: fingers down, and fingers lifted by this frame's input.
bool HasAnyTouch(const engine::World& world);
// The first touch's screen position (z 0); false, leaving `position` alone, without one.
bool GetTouchPos(const engine::World& world, glm::vec3& position);
// A single touch, just lifted.
bool IsTouchUp(const engine::World& world);

}  // namespace playerdata
