#pragma once
// A larger touch target for a small UI element. When it first starts it adds,
// through the system manager's expensive-task queue, an invisible child that
// covers the element plus a margin and lies behind the element's other
// children, so taps just beside the element still reach it.

#include "engine/ui/graphic.h"
#include "framework/core/zuv_behaviour.h"

#include <vector>

namespace framework::plugins {

// A graphic that draws nothing but takes hits over its rectangle.
class NonDrawingGraphic : public engine::Graphic {
    COMPONENT(NonDrawingGraphic, engine::Graphic)

public:
    void PopulateMesh(engine::MeshBuilder& mesh) override;
};

class ClickArea : public ZuvBehaviour {
    COMPONENT(ClickArea, ZuvBehaviour)

public:
    int EdgeWith = 20;    // added on the left and on the right
    int EdgeHeight = 10;  // added below and above
    float yOffset = 0;    // moves the whole area up
    FIELDS(EdgeWith, EdgeHeight, yOffset)

    // The components of the area it adds, besides the rectangle that every UI
    // object has (a graphic draws itself, so no renderer goes with it).
    static const std::vector<const engine::ComponentClass*>& typeArr();

protected:
    void OnStart() override;

private:
    void CreateNonDrawingGraphic();
};

}  // namespace framework::plugins
