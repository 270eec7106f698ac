#pragma once
// Sizes its own rectangle to what its layout sources ask for (a layout group
// on the same object, a text), per axis: its minimum or preferred size.

#include "engine/ui/layout_rebuilder.h"

namespace engine {

NAMED_ENUM(FitMode, int, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public LayoutController {
    COMPONENT(ContentSizeFitter, LayoutController)

public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    FIELDS(horizontalFit, verticalFit)

    void ApplyLayout(bool force) override;
    bool SizesItself() const override { return true; }

private:
    glm::vec2 last_{-1};
};

}  // namespace engine
