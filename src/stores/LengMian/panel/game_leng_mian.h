#pragma once
// The cold-noodle stall's in-game panel script. The stall needs nothing
// beyond the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace lengmian {

class GameLengMian : public gameplay::GamePanelBase {
    COMPONENT(GameLengMian, gameplay::GamePanelBase)
};

}  // namespace lengmian
