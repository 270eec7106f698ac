#pragma once
// Press-and-hold tooltips: holding a press on the object for DelayTime real
// seconds shows the text of the object's tips content in the owner's
// tooltip; letting go hides it.

#include "engine/input/pointer_event.h"
#include "engine/ui/tooltip.h"
#include "framework/core/zuv_behaviour.h"

#include <string>

namespace framework::ui {

NAMED_ENUM(TipsAnchor, int, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleRight = 5,
           LowerLeft = 6, LowerCenter = 7, LowerRight = 8, Center = 9, AutoAnchor = 10)

// What a tooltip says, and which side of it touches the pressed point.
class ITipsContent {
public:
    virtual ~ITipsContent() = default;
    virtual std::string TipsText() const = 0;
    virtual TipsAnchor Anchor() const = 0;
};

class CommonTipsContent : public engine::Component, public ITipsContent {
    COMPONENT(CommonTipsContent, engine::Component)

public:
    std::string TipsContent;
    TipsAnchor tipsAnchor = TipsAnchor::UpperLeft;
    FIELDS(TipsContent, tipsAnchor)

    std::string TipsText() const override { return TipsContent; }
    TipsAnchor Anchor() const override { return tipsAnchor; }
};

class ToolTipsBehaviour : public ZuvBehaviour,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
    COMPONENT(ToolTipsBehaviour, ZuvBehaviour)

public:
    bool AutoClose = false;
    float OffsetX = 100;
    float OffsetY = 100;
    float DelayTime = 0.5f;
    FIELDS(AutoClose, OffsetX, OffsetY, DelayTime)

    // Seconds a tip that closes by itself stays up.
    static constexpr float kAutoCloseSeconds = 2.6f;

    engine::Tooltip* ToolTip() const { return toolTip_.get(); }
    void SetToolTip(engine::Tooltip* tooltip) { toolTip_.Reset(tooltip); }
    bool tipsEnabled() const { return _tipsEnable; }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

protected:
    void LateUpdate() override;

private:
    void SwitchTips(bool on);

    float _timePassed = 0;
    glm::vec2 _pointerPos{0};
    bool _pointerDown = false;
    bool _tipsEnable = false;
    engine::Ref<engine::Tooltip> toolTip_;
};

}  // namespace framework::ui
