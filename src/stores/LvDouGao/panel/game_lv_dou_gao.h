#pragma once
// The mung-bean cake stall's in-game panel script, and how its counter and
// cover make room while a story visitor stands at the front: the counter
// waits a moment and slides down, the cover zooms in; both come back after.

#include "gameplay/kit/scene_shift.h"
#include "gameplay/panel/game_panel_base.h"

namespace lvdougao {

class GameLvDouGao : public gameplay::GamePanelBase {
    COMPONENT(GameLvDouGao, gameplay::GamePanelBase)
};

class LvDouGaoDesk : public kit::SceneShift {
    COMPONENT(LvDouGaoDesk, kit::SceneShift)

public:
    float frontPosY = -600;
    float goFrontDuration = 0.5f;  // delay included
    float goFrontDelay = 0.1f;
    float goBackDuration = 0.5f;
    FIELDS(frontPosY, goFrontDuration, goFrontDelay, goBackDuration)

protected:
    void GoFront() override;
    void GoBack() override;
};

class LvDouGaoBgCover : public kit::SceneShift {
    COMPONENT(LvDouGaoBgCover, kit::SceneShift)

public:
    float frontScale = 2;
    float goFrontDuration = 0.5f;
    float goBackDuration = 0.5f;  // delay included
    float goBackDelay = 0.2f;
    FIELDS(frontScale, goFrontDuration, goBackDuration, goBackDelay)

protected:
    void GoFront() override;
    void GoBack() override;
};

}  // namespace lvdougao
