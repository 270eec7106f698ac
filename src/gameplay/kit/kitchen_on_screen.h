#pragma once
// Where the counter stands on a screen taller than the design's. A tablet's
// canvas fits the screen's width, so a 4:3 screen is 1000 units tall where
// the design is 750, and 16:10 about 834. The kitchen, the customers at its
// counter and the prop bar beside them keep the distance from the screen's
// bottom that they have on the design screen, so the stations stand at the
// counter's front as at 16:9; the extra height goes above them, to the
// street and its sky, which the street is drawn tall enough to cover. What
// hangs from the top (the awning, the pause button, the goals) stays there.
// On the design's height nothing moves.

#include "engine/scene/component.h"

namespace kit {

// Measures the panel's kitchen and customer row from the screen's bottom.
void SeatKitchenOnScreenBottom(engine::Object& panel);
// Measures one part of the panel from the screen's bottom, keeping its place
// on the design screen; a slide of its anchored position keeps to it too.
void SeatOnScreenBottom(engine::Object& part);

// Marks a part of the panel that is measured from the screen's bottom.
class CounterSeat : public engine::Component {
    COMPONENT(CounterSeat, engine::Component)

public:
    // How far below its place on the design screen `object` stands: the drop
    // of the seated part it belongs to, 0 when it belongs to none.
    static float Drop(const engine::Object& object);

    float designAnchorY = 0.5f;  // the fraction of the screen's height it was anchored at
};

}  // namespace kit
