#include "gameplay/guide/guide_touch_area.h"

namespace gameplay {

void GuideTouchArea::OnPointerDown(engine::PointerEvent& event) {
    ++touches;
    event.used = true;
}

}  // namespace gameplay
