#pragma once
// The barbecue stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace shaokao {

class GameShaoKao : public gameplay::GamePanelBase {
    COMPONENT(GameShaoKao, gameplay::GamePanelBase)
};

}  // namespace shaokao
