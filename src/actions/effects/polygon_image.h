#pragma once
// Draws a simple image as its sprite's own outline instead of its whole
// rectangle, stretched into the rectangle the image would cover, so that
// irregular pictures cost less overdraw. A sprite without an outline counts
// as its full rectangle. Beside it stands a fade-out of a whole UI subtree.
#include "engine/ui/image.h"

namespace effects {

class PolygonImage : public engine::Component, public engine::MeshModifier {
    COMPONENT(PolygonImage, engine::Component)
public:
    void ModifyMesh(const engine::Graphic& graphic, engine::MeshBuilder& mesh) override;
};

// Fades every graphic on its object and below it to 0.99 of its alpha each frame.
class TestAlpha : public engine::Component {
    COMPONENT(TestAlpha, engine::Component)
protected:
    void Update() override;
};

}  // namespace effects
