#pragma once
// What a tip over a running kitchen leaves in sight: the faces and order
// bubbles of the customers at the counter, which it must not cover, and what
// the player taps in the kitchen (sources, cookers, plates), which it covers
// only where no better place is left. Nothing once the level has ended or
// while it is paused, when the tips belong to the pop-ups over it.

#include "framework/ui/ui_overlay.h"

namespace gameplay {

class CustomerMgr;

framework::ui::InSight KitchenInSight(const CustomerMgr& counter);

}  // namespace gameplay
