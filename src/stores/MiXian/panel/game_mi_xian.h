#pragma once
// The rice-noodle stall's in-game panel script. The stall needs nothing
// beyond the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace mixian {

class GameMiXian : public gameplay::GamePanelBase {
    COMPONENT(GameMiXian, gameplay::GamePanelBase)
};

}  // namespace mixian
