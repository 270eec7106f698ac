#pragma once
// The Yunnan kitchen's in-game panel script. The kitchen needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace yunnan {

class GameYunNan : public gameplay::GamePanelBase {
    COMPONENT(GameYunNan, gameplay::GamePanelBase)
};

}  // namespace yunnan
