#pragma once
// The cake shop's in-game panel script. The shop needs nothing beyond the
// shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace dangao {

class GameDanGao : public gameplay::GamePanelBase {
    COMPONENT(GameDanGao, gameplay::GamePanelBase)
};

}  // namespace dangao
