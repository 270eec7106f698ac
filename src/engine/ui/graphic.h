#pragma once
// A Graphic is anything a canvas draws: it fills a mesh in the local space of
// its RectTransform and names the texture and material to draw it with. The
// canvas batches the meshes of all its graphics in tree order; the pointer
// system hits graphics whose raycastTarget is on.

#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <utility>
#include <vector>

namespace engine {

class Canvas;

struct UiVertex {
    glm::vec3 position;  // local to the graphic's rectangle
    glm::vec2 uv;
    Color color;       // straight alpha; the canvas premultiplies
    glm::vec2 uv1{0};  // a second set of coordinates, for effect shaders
};

// The vertices and triangles of one graphic.
class MeshBuilder {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners counter-clockwise from the lower left.
    void AddQuad(const UiVertex& lowerLeft, const UiVertex& upperLeft, const UiVertex& upperRight,
                 const UiVertex& lowerRight);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

class Graphic;

// A component beside a graphic that reworks its mesh after the graphic built
// it (a slant, a tighter outline). Its key joins the graphic's own in deciding
// when the mesh must be built again.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(const Graphic& graphic, MeshBuilder& mesh) = 0;
    virtual size_t ModifierKey() const { return 0; }
};

class Graphic : public Component {
    COMPONENT(Graphic, Component)

public:
    Color color = Color::White();
    bool raycastTarget = true;
    glm::vec4 raycastPadding{0};  // grows (negative values) or shrinks the hit area: left, bottom, right, top
    std::shared_ptr<const Material> material;
    FIELDS(color, raycastTarget, raycastPadding, material)

    // Fills the mesh; called by the canvas when the graphic is dirty.
    virtual void PopulateMesh(MeshBuilder& mesh) = 0;
    // The texture to draw with; none draws in plain colour.
    virtual Texture* mainTexture() const { return nullptr; }
    // Whether a point in world space hits this graphic (the rectangle with its
    // padding; alpha is ignored).
    virtual bool IsHit(glm::vec2 worldPoint) const;

    void SetColor(Color c);
    // Asks the canvas to rebuild this graphic's mesh before the next drawing.
    void SetVerticesDirty() { ++meshVersion_; }
    uint64_t meshVersion() const { return meshVersion_; }

    // The nearest canvas above this graphic, or none.
    Canvas* canvas() const;

    // The mesh in local space, rebuilt only when the graphic is dirty, its
    // rectangle or colour changed, or MeshKey() says its content did.
    const MeshBuilder& Mesh();
    // How many times the mesh was built (to see that clean graphics are not rebuilt).
    uint64_t meshBuilds() const { return meshBuilds_; }
    // Which build of any graphic's mesh in the process this one's is: the same serial is the same mesh.
    uint64_t meshSerial() const { return meshSerial_; }

    // The mesh as the canvas draws it: placed in the world by `toWorld`, premultiplied and
    // faded by `alpha` (its groups'), with a digest of that as its shape. Placed again only
    // when the mesh was rebuilt or the placing or alpha differ from the last call's, so a
    // still graphic costs a comparison a frame. Call Mesh() first.
    struct Placed {
        std::vector<DrawVertex> vertices;
        uint64_t shape = 0;
    };
    const Placed& PlacedMesh(const glm::mat4& toWorld, float alpha);

protected:
    // A digest of the settings the mesh is made from, so that a field changed
    // directly (by a tween or the inspector) still rebuilds it.
    virtual size_t MeshKey() const { return 0; }
    // The rectangle in local space (x, y, width, height); empty without a RectTransform.
    glm::vec4 LocalRect() const;
    // The graphic's colour at a corner of the quad, for simple builders.
    UiVertex Vertex(glm::vec2 position, glm::vec2 uv) const { return {{position, 0}, uv, color}; }

private:
    uint64_t meshVersion_ = 1;
    uint64_t builtVersion_ = 0;
    uint64_t meshBuilds_ = 0;
    uint64_t meshSerial_ = 0;
    glm::vec4 builtRect_{0};
    Color builtColor_;
    size_t builtKey_ = 0;
    MeshBuilder mesh_;
    // The modifiers among the object's components as of modifiersVersion_ (its components' version + 1).
    std::vector<std::pair<Component*, MeshModifier*>> modifiers_;
    uint64_t modifiersVersion_ = 0;
    std::vector<MeshModifier*> modifiersInUse_;
    Placed placed_;
    uint64_t placedSerial_ = 0;  // of the mesh placed_ was made from; 0: none yet
    glm::mat4 placedToWorld_{1};
    float placedAlpha_ = 0;
};

}  // namespace engine
