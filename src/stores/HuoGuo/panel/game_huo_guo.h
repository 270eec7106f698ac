#pragma once
// The hotpot stall's in-game panel script. The stall needs nothing beyond the
// shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace huoguo {

class GameHuoGuo : public gameplay::GamePanelBase {
    COMPONENT(GameHuoGuo, gameplay::GamePanelBase)
};

}  // namespace huoguo
