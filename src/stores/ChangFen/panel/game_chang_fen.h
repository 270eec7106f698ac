#pragma once
// The rice-roll stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace changfen {

class GameChangFen : public gameplay::GamePanelBase {
    COMPONENT(GameChangFen, gameplay::GamePanelBase)
};

}  // namespace changfen
