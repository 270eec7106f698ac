#pragma once
// A station that is no kit Station but opens its plate holders by an item's
// grade (`OpenPlates` with the item) names those holders, as a Station's plan
// does, so that the counter can show the lock badge on the ones still shut.

#include "gameplay/kit/station.h"

namespace kit {

class GradedPlates {
public:
    virtual ~GradedPlates() = default;
    // The holders the grade opens, open and shut alike; none while the station is closed.
    virtual const PlateHolders* PlatesByGrade() const = 0;
};

}  // namespace kit
