#pragma once
// The dessert stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace danzai {

class GameDanZai : public gameplay::GamePanelBase {
    COMPONENT(GameDanZai, gameplay::GamePanelBase)
};

}  // namespace danzai
