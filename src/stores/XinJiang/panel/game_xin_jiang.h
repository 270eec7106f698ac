#pragma once
// The grill stall's in-game panel: the shared panel, and the murmur of the
// grills that plays for as long as the panel stands.

#include "gameplay/panel/game_panel_base.h"

namespace xinjiang {

class GameXinJiang : public gameplay::GamePanelBase {
    COMPONENT(GameXinJiang, gameplay::GamePanelBase)

protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace xinjiang
