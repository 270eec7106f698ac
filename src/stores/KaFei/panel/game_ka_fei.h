#pragma once
// The coffee stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace kafei {

class GameKaFei : public gameplay::GamePanelBase {
    COMPONENT(GameKaFei, gameplay::GamePanelBase)
};

}  // namespace kafei
