#pragma once
// A half of the street behind the counter, drawn from the middle of the
// screen outwards. The street is drawn wide enough for the usual screens; on a
// wider one, as a window of 1600 x 500 is, the half grows from its inner edge
// until it reaches the screen's side, so that no bare strip shows past its
// last house.

#include "engine/scene/component.h"

namespace kit {

class StreetFill : public engine::Component {
    COMPONENT(StreetFill, engine::Component)

protected:
    void LateUpdate() override;

private:
    float fittedWidth_ = 0;  // the screen width it was sized for
};

}  // namespace kit
