#pragma once
// The hotpot-bowl stall's in-game panel script, and the petals drifting over
// its street, which swell while a story visitor stands at the front to talk.

#include "gameplay/panel/game_panel_base.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"

#include <memory>

namespace malatang {

class GameMaLaTang : public gameplay::GamePanelBase {
    COMPONENT(GameMaLaTang, gameplay::GamePanelBase)
};

class PetalParticle : public gamecore::GameEventBehaviour {
    COMPONENT(PetalParticle, gamecore::GameEventBehaviour)

public:
    std::unique_ptr<actions::CCNode> actionNode;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ScaleTo(float scale);
};

}  // namespace malatang
