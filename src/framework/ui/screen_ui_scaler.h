#pragma once
// Holds the design size and, on screens squarer than 16:10, the ratio by
// which the design's width falls short of the screen's shape.

#include "engine/scene/component.h"

namespace framework::ui {

class ZuvScreenUIScaler : public engine::Component {
    COMPONENT(ZuvScreenUIScaler, engine::Component)

public:
    static constexpr float _referenceWidth = 1334;
    static constexpr float _referenceHeight = 750;

    static float widthRatio();
    static void SetWidthRatio(float ratio);
    // True (and the width ratio updated) for a screen squarer than 1.6 : 1.
    static bool NeedScale();
    // 0 for the 16:9 shape, 1 for 4:3.
    static float getRatioPercent();

protected:
    void OnCreate() override;
};

}  // namespace framework::ui
