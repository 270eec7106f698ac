#pragma once
// What a tip over a running kitchen leaves in sight: the faces and order
// bubbles of the customers at the counter, the sources along the front row
// and the cake and prop buttons, which it must not cover, and the cookers and
// plates the player taps with the rest of their stations' pictures, which it
// covers only where no better place is left.
// Nothing once the level has ended or while it is paused, when the tips belong
// to the pop-ups over it.

#include "framework/ui/ui_overlay.h"

namespace gameplay {

class CustomerMgr;

framework::ui::InSight KitchenInSight(const CustomerMgr& counter);

}  // namespace gameplay
