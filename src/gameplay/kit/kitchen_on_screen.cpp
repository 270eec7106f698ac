#include "gameplay/kit/kitchen_on_screen.h"

#include "gameplay/panel/in_use_prop_ui.h"

#include "engine/anim/tweens.h"
#include "engine/scene/object.h"
#include "framework/ui/screen_ui_scaler.h"

namespace kit {
namespace {

constexpr float kDesignHeight = framework::ui::ZuvScreenUIScaler::_referenceHeight;

void SeatOnBottom(engine::Object* part) {
    engine::RectTransform* rect = part ? part->rect() : nullptr;
    // A part stretched up and down already follows the screen's height.
    if (!rect || rect->anchorMin().y != rect->anchorMax().y || part->Get<CounterSeat>()) return;
    // The same place on the design screen, measured from the bottom instead.
    const float anchorY = rect->anchorMin().y;
    const glm::vec2 up(0, anchorY * kDesignHeight);
    rect->SetAnchors({rect->anchorMin().x, 0}, {rect->anchorMax().x, 0});
    rect->SetAnchoredPosition(rect->anchoredPosition() + up);
    // A slide in keeps to the new anchor too.
    if (auto* slide = part->Get<engine::TweenAnchoredPosition>()) {
        slide->from += up;
        slide->to += up;
    }
    part->Add<CounterSeat>().designAnchorY = anchorY;
}

}  // namespace

void SeatKitchenOnScreenBottom(engine::Object& panel) {
    SeatOnBottom(panel.Find("customers"));
    SeatOnBottom(panel.Find("kitchen"));
    if (auto* bar = panel.GetInChildren<gameplay::InUsePropUI>(true)) SeatOnBottom(&bar->object());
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
