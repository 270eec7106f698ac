#pragma once
// The stir-fry stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace chaocai {

class GameChaoCai : public gameplay::GamePanelBase {
    COMPONENT(GameChaoCai, gameplay::GamePanelBase)
};

}  // namespace chaocai
