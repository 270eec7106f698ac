#pragma once
// The in-game panel of a festival stall: fireworks over the street from the
// start of every level but the stall's first, where they wait for rush time,
// and the falling half of the god of wealth's rain, whose share of envelopes
// among the stars grows with the level. The stall names its first level and
// the two falling templates, and adds what its sky holds besides.

#include "gameplay/panel/game_panel_base.h"

#include "engine/scene/ref.h"
#include "engine/scene/template.h"

#include <memory>

namespace kit {

class FestivalPanel : public gameplay::GamePanelBase {
    COMPONENT(FestivalPanel, gameplay::GamePanelBase)

public:
    engine::Ref<engine::Object> fireworkRoot, hongBaoDownRoot;
    int hongBaoRate = 38;  // out of 101 draws, how many make an envelope rather than a star
    FIELDS(fireworkRoot, hongBaoDownRoot, hongBaoRate)

    // The drop rate of a level: two more a level from the stall's first on, 38 to 100.
    static int RateOfLevel(int baseRate, int level, int firstLevel);
    // One falling envelope or star under `hongBaoDownRoot`, along the top of the screen.
    bool AddHongBaoDownItem();
    // On the stall's first level the fireworks start with the rush.
    virtual bool OnRushTimeStarted();

protected:
    void OnStart() override;
    virtual int FirstLevel() const = 0;
    virtual const std::shared_ptr<const engine::Template>& EnvelopeTemplate() const = 0;
    virtual const std::shared_ptr<const engine::Template>& StarTemplate() const = 0;

private:
    void StartFireworks();
};

}  // namespace kit
