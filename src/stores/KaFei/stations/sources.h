#pragma once
// The stall's sources that fire their tap event and show by their dish or by
// the level's flag, both set in the kitchen's scene.

#include "gameplay/kit/src_base.h"

namespace kafei {

// The two cups of drip coffee, its milk, lemon and biscuit.
KIT_TAP_SOURCE(SrcKaFei12Bei1);
KIT_TAP_SOURCE(SrcKaFei12Bei2);
KIT_TAP_SOURCE(SrcKaFei12NiuNai);
KIT_TAP_SOURCE(SrcKaFei12NingMeng);
KIT_TAP_SOURCE(SrcKaFei12P1);

// The cream puffs' dough and their two toppings.
KIT_TAP_SOURCE(SrcPaoFuMian);
KIT_TAP_SOURCE(SrcPaoFuP1);
KIT_TAP_SOURCE(SrcPaoFuP2);

// The two merchandise cups and their two decorations.
KIT_TAP_SOURCE(SrcZhouBianT1);
KIT_TAP_SOURCE(SrcZhouBianT2);
KIT_TAP_SOURCE(SrcZhouBianP1);
KIT_TAP_SOURCE(SrcZhouBianP2);

}  // namespace kafei
