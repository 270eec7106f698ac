#pragma once
// The stall's ingredient sources. Each fires its own event when tapped; a
// topping source stands only in levels that turn its flag on, and a dish's
// source only in levels that open the dish. A source may answer a hint
// event with a pulse, to draw the eye when a plate waits for it.

#include "gameplay/kit/src_base.h"

namespace luosifen {

KIT_TAP_SOURCE(SrcGuoChaP1);
KIT_TAP_SOURCE(SrcLuoSi);
KIT_TAP_SOURCE(SrcLuoSiTang);
KIT_TAP_SOURCE(SrcLuoSiFen);
KIT_TAP_SOURCE(SrcLuoSiFenP1);
KIT_TAP_SOURCE(SrcLuoSiFenP2);
KIT_TAP_SOURCE(SrcXiaBing);
KIT_TAP_SOURCE(SrcXiaBingP1Sheng);
KIT_TAP_SOURCE(SrcXiaBingP2);
KIT_TAP_SOURCE(SrcFenJiaoP1);

}  // namespace luosifen
