#pragma once
// The snail-noodle stall's in-game panel script. The stall needs nothing
// beyond the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace luosifen {

class GameLuoSiFen : public gameplay::GamePanelBase {
    COMPONENT(GameLuoSiFen, gameplay::GamePanelBase)
};

}  // namespace luosifen
