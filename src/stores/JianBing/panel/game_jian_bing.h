#pragma once
// The pancake stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace jianbing {

class GameJianBing : public gameplay::GamePanelBase {
    COMPONENT(GameJianBing, gameplay::GamePanelBase)
};

}  // namespace jianbing
