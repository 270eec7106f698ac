#pragma once
// The meat-bun stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace roujiamo {

class GameRouJiaMo : public gameplay::GamePanelBase {
    COMPONENT(GameRouJiaMo, gameplay::GamePanelBase)
};

}  // namespace roujiamo
