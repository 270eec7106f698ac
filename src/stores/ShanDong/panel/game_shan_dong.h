#pragma once
// The Shandong stall's in-game panel script. The stall needs nothing beyond
// the shared panel: start, pause and focus handling.

#include "gameplay/panel/game_panel_base.h"

namespace shandong {

class GameShanDong : public gameplay::GamePanelBase {
    COMPONENT(GameShanDong, gameplay::GamePanelBase)
};

}  // namespace shandong
