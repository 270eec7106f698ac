#pragma once
// A station whose cookers stand in a row of holders and empty onto plates in
// another row: the two rows are the station's first fields, its slots are the
// cookers' holders, and `Plates()` gives the store's own plates waiting there.

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/station.h"

#include <vector>

namespace kit {

class PlatedStation : public Station {
    COMPONENT(PlatedStation, Station)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;  // the cookers' holders
    PlateHolders doneItemsRoot;                              // the plates' holders
    FIELDS(makeItemsRoot, doneItemsRoot)

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }
};

// A plated station of one store's `Plate`.
template <class Plate>
class StationWithPlates : public PlatedStation {
public:
    // The plates waiting in the shown holders, in holder order.
    std::vector<Plate*> Plates() const { return WaitingPlates<Plate>(doneItemsRoot); }
};

}  // namespace kit
