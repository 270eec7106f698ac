#pragma once
// The fruit stall's in-game panel script. The stall needs nothing beyond the
// shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace shuiguo {

class GameShuiGuo : public gameplay::GamePanelBase {
    COMPONENT(GameShuiGuo, gameplay::GamePanelBase)
};

}  // namespace shuiguo
