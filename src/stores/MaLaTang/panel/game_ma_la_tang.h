#pragma once
// The hotpot-bowl stall's in-game panel script, and the petals drifting over
// its street, which swell while a story visitor stands at the front to talk.

#include "gameplay/kit/scene_shift.h"
#include "gameplay/panel/game_panel_base.h"

namespace malatang {

class GameMaLaTang : public gameplay::GamePanelBase {
    COMPONENT(GameMaLaTang, gameplay::GamePanelBase)
};

// The petals zoom as the cover layer does, only further.
class PetalParticle : public kit::GameBgCover {
    COMPONENT(PetalParticle, kit::GameBgCover)

public:
    PetalParticle() { frontScale = 1.5f; }
};

}  // namespace malatang
