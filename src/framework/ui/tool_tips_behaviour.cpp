#include "framework/ui/tool_tips_behaviour.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace framework::ui {

namespace {

engine::Alignment ToAlignment(TipsAnchor anchor) {
    switch (anchor) {
        case TipsAnchor::UpperLeft: return engine::Alignment::UpperLeft;
        case TipsAnchor::UpperCenter: return engine::Alignment::UpperCenter;
        case TipsAnchor::UpperRight: return engine::Alignment::UpperRight;
        case TipsAnchor::MiddleLeft: return engine::Alignment::MiddleLeft;
        case TipsAnchor::MiddleRight: return engine::Alignment::MiddleRight;
        case TipsAnchor::LowerLeft: return engine::Alignment::LowerLeft;
        case TipsAnchor::LowerRight: return engine::Alignment::LowerRight;
        case TipsAnchor::Center: return engine::Alignment::MiddleCenter;
        // The tooltip keeps itself on screen, so the automatic choice is the usual one.
        case TipsAnchor::LowerCenter:
        case TipsAnchor::AutoAnchor: break;
    }
    return engine::Alignment::LowerCenter;
}

// The offsets move the point away from the side of the tip that touches it,
// so the finger does not cover the tip (screen y grows downwards).
glm::vec2 Offset(engine::Alignment anchor, float x, float y) {
    int column = int(anchor) % 3, row = int(anchor) / 3;
    return {column == 0 ? x : column == 2 ? -x : 0, row == 0 ? y : row == 2 ? -y : 0};
}

}  // namespace

void ToolTipsBehaviour::OnPointerDown(engine::PointerEvent& event) {
    _timePassed = 0;
    _pointerDown = true;
    _pointerPos = event.position;
}

void ToolTipsBehaviour::OnPointerUp(engine::PointerEvent&) {
    _timePassed = 0;
    _pointerDown = false;
    SwitchTips(false);
}

void ToolTipsBehaviour::LateUpdate() {
    if (!_pointerDown) return;
    _timePassed += float(world().clock().realDeltaTime);
    if (_timePassed > DelayTime && !_tipsEnable) SwitchTips(true);
}

void ToolTipsBehaviour::SwitchTips(bool on) {
    if (on == _tipsEnable) return;
    auto* content = object().Get<ITipsContent>();
    if (!content) return;
    _tipsEnable = on;
    if (!toolTip_) return;
    if (!on) {
        toolTip_->Hide();
        return;
    }
    engine::Alignment anchor = ToAlignment(content->Anchor());
    toolTip_->Show(content->TipsText(), _pointerPos + Offset(anchor, OffsetX, OffsetY), anchor,
                   AutoClose ? kAutoCloseSeconds : 0.0f);
}

DEFINE_COMPONENT(CommonTipsContent);
DEFINE_COMPONENT(ToolTipsBehaviour);

}  // namespace framework::ui
