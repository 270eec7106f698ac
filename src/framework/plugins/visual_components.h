#pragma once
// Components that change how things are drawn: a vertical colour gradient
// over a UI graphic, a UI rectangle handed to the materials below it as their
// clip rectangle, and the meshes below an object merged into one.

#include "engine/render/drawable.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

#include <glm/vec4.hpp>

#include <vector>

namespace framework::plugins {

// Paints its graphic from bottomColor at its lowest vertex to topColor at its
// highest, replacing the vertex colours.
class Gradient : public engine::Component, public engine::MeshModifier {
    COMPONENT(Gradient, engine::Component)

public:
    // Blended in 8-bit channels, as the vertex colours are kept.
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();
    FIELDS(topColor, bottomColor)

    engine::Color TopColor() const { return topColor; }
    engine::Color BottomColor() const { return bottomColor; }
    void SetTopColor(engine::Color color);
    void SetBottomColor(engine::Color color);

    void ModifyMesh(const engine::Graphic& graphic, engine::MeshBuilder& mesh) override;
    size_t ModifierKey() const override;

protected:
    void OnEnable() override { Rebuild(); }
    void OnDisable() override { Rebuild(); }

private:
    void Rebuild();
};

// Sets "_ClipRect" (its rectangle on screen, -1 to 1: left, bottom, right,
// top; through a perspective camera times the canvas's distance ahead of it)
// on the shared materials of drawables below it when it starts, so every
// drawable that shares one of those materials clips to it.
class SetClipRect : public engine::Component {
    COMPONENT(SetClipRect, engine::Component)

public:
    // On the given drawables, or on every active one below it when none are given.
    void SetRect(const std::vector<engine::Drawable*>* drawables = nullptr);
    // The same for components taken as drawables; others are skipped.
    void SetRectInChildren(const std::vector<engine::Component*>* components = nullptr);

protected:
    void OnStart() override { SetRect(); }

private:
    std::vector<engine::Drawable*> _tempList;
};

// Merges the meshes below it, in world space, into one new root object
// "combineGameObj" drawn with the first material found, and hides the originals.
class CombineChildrenMeshes : public engine::Component {
    COMPONENT(CombineChildrenMeshes, engine::Component)

public:
    engine::Object* combined() const { return combineGameObj.get(); }

protected:
    void OnStart() override { CombineMeshs(); }

private:
    void CombineMeshs();
    engine::Ref<engine::Object> combineGameObj;
};

}  // namespace framework::plugins
