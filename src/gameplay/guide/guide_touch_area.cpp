/*
 * Counts each press on the spot and marks its event used.
 */
#include "gameplay/guide/guide_touch_area.h"

namespace gameplay {

void GuideTouchArea::OnPointerDown(engine::PointerEvent& event) {
    ++touches;
    event.used = true;
}

DEFINE_COMPONENT(GuideTouchArea);

}  // namespace gameplay
