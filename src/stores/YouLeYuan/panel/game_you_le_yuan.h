#pragma once
// The funfair stall's in-game panel: the shared panel, and the sounds of the
// fair around the stall, two of them at random moments from the start of
// rush time to the end of the level.

#include "gameplay/panel/game_panel_base.h"

#include "engine/scene/routine.h"

#include <string_view>

namespace youleyuan {

class GameYouLeYuan : public gameplay::GamePanelBase {
    COMPONENT(GameYouLeYuan, gameplay::GamePanelBase)

public:
    engine::RoutineHandle bgAudio1, bgAudio2;

protected:
    void OnStart() override;

private:
    // Waits a whole number of seconds in [waitMin, waitMax), plays `sound`,
    // waits in [restMin, restMax), and starts over until the level ends.
    engine::Routine PlayFairSound(std::string_view sound, int waitMin, int waitMax, int restMin, int restMax);
};

}  // namespace youleyuan
