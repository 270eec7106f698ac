#pragma once
// The base of every store's in-game panel script. It pauses the level when the
// window loses focus, and when the panel goes away it puts the time scale
// back to 1 so that leaving a paused level never freezes the next screen.

#include "gamecore/bus/game_event_behaviour.h"

namespace gameplay {

class GamePanelBase : public gamecore::GameEventBehaviour {
    COMPONENT(GamePanelBase, GameEventBehaviour)

public:
    using GameEventBehaviour::OnPause;  // the engine's application pause hook stays as it is
    // Pauses the level and opens the pause pop-up.
    virtual void OnPause();
    // Lays out the store's own parts of the panel; nothing in the base.
    virtual void InitUI() {}

    static constexpr std::string_view kPauseBundle = "prefab/game/pause";
    static constexpr std::string_view kPauseName = "pause_panel";
    // The pause pop-up: not closed by a touch outside, dimmed, not blurred.
    static void ShowPausePanel();

protected:
    void OnStart() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;
};

}  // namespace gameplay
