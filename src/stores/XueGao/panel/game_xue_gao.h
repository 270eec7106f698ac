#pragma once
// The ice-lolly stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace xuegao {

class GameXueGao : public gameplay::GamePanelBase {
    COMPONENT(GameXueGao, gameplay::GamePanelBase)
};

}  // namespace xuegao
