#pragma once
// The stall's sources. Each fires its tap event (a lantern source with its
// type) and shows by its dish or by the level's flag, both set in the
// kitchen's scene.

#include "gameplay/kit/src_base.h"

namespace n2 {

// The paper of the three lantern types, and the lantern core.
KIT_TAP_SOURCE(SrcHuaDengT1);
KIT_TAP_SOURCE(SrcHuaDengT2);
KIT_TAP_SOURCE(SrcHuaDengT3);
KIT_TAP_SOURCE(SrcHuaDengXin);

// The lotus of the three river-lantern types, the candle and the wish.
KIT_TAP_SOURCE(SrcHeDengT1);
KIT_TAP_SOURCE(SrcHeDengT2);
KIT_TAP_SOURCE(SrcHeDengT3);
KIT_TAP_SOURCE(SrcHeDengP1);
KIT_TAP_SOURCE(SrcHeDengP2);

// The dumplings with their two toppings, the fried dumplings with their sugar.
KIT_TAP_SOURCE(SrcTangYuan);
KIT_TAP_SOURCE(SrcTangYuanP1);
KIT_TAP_SOURCE(SrcTangYuanP2);
KIT_TAP_SOURCE(SrcZhaTangYuan);
KIT_TAP_SOURCE(SrcZhaTangYuanP1);

}  // namespace n2
