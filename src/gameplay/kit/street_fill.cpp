#include "gameplay/kit/street_fill.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace kit {

void StreetFill::LateUpdate() {
    const auto* canvas = object().GetInParent<engine::Canvas>(true);
    engine::RectTransform* screen = canvas ? canvas->rootCanvas().object().rect() : nullptr;
    engine::RectTransform* own = object().rect();
    if (!screen || !own || own->size().x <= 0 || screen->size().x == fittedWidth_) return;
    fittedWidth_ = screen->size().x;
    // The half's inner edge stands at the street's middle, at the screen's
    // middle while no visitor is talking; a little over the side hides the seam.
    float reach = fittedWidth_ / 2 + 8;
    transform().SetLocalScale(std::max(1.0f, reach / own->size().x));
}

DEFINE_COMPONENT(StreetFill);

}  // namespace kit
