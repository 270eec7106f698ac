#pragma once
// The Sichuan snack stall's in-game panel script. The stall needs nothing
// beyond the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace sichuan {

class GameSiChuan : public gameplay::GamePanelBase {
    COMPONENT(GameSiChuan, gameplay::GamePanelBase)
};

}  // namespace sichuan
