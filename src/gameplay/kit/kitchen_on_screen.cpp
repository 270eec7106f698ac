#include "gameplay/kit/kitchen_on_screen.h"

#include "engine/anim/tweens.h"
#include "engine/scene/object.h"
#include "framework/ui/screen_ui_scaler.h"

#include <string_view>

namespace kit {
namespace {

constexpr float kDesignHeight = framework::ui::ZuvScreenUIScaler::_referenceHeight;

}  // namespace

void SeatOnScreenBottom(engine::Object& part) {
    engine::RectTransform* rect = part.rect();
    // A part stretched up and down already follows the screen's height.
    if (!rect || rect->anchorMin().y != rect->anchorMax().y || part.Get<CounterSeat>()) return;
    // The same place on the design screen, measured from the bottom instead.
    const float anchorY = rect->anchorMin().y;
    const glm::vec2 up(0, anchorY * kDesignHeight);
    rect->SetAnchors({rect->anchorMin().x, 0}, {rect->anchorMax().x, 0});
    rect->SetAnchoredPosition(rect->anchoredPosition() + up);
    // A slide in keeps to the new anchor too.
    if (auto* slide = part.Get<engine::TweenAnchoredPosition>()) {
        slide->from += up;
        slide->to += up;
    }
    part.Add<CounterSeat>().designAnchorY = anchorY;
}

void SeatKitchenOnScreenBottom(engine::Object& panel) {
    for (std::string_view name : {"customers", "kitchen"})
        if (engine::Object* part = panel.Find(name)) SeatOnScreenBottom(*part);
}

float CounterSeat::Drop(const engine::Object& object) {
    for (const engine::Object* at = &object; at; at = at->parent()) {
        const auto* seat = at->Get<CounterSeat>();
        const engine::Object* screen = at->parent();
        if (!seat || !screen || !screen->rect()) continue;
        return seat->designAnchorY * (screen->rect()->size().y - kDesignHeight);
    }
    return 0;
}

DEFINE_COMPONENT(CounterSeat);

}  // namespace kit
