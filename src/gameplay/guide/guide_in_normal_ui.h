#pragma once
// The tutorial host of a menu panel (the map, a level's panel, the shops).
// A step is shown after a frame and an optional delay; meanwhile a mask
// takes every touch, so that nothing is pressed before the step is up.

#include "gameplay/guide/guide.h"

#include <functional>

namespace gameplay {

class GuideInNormalUI : public engine::Component {
    COMPONENT(GuideInNormalUI, engine::Component)

public:
    engine::Ref<Guide> guide;
    engine::Ref<engine::Object> eventMask;
    FIELDS(guide, eventMask)

    // Where steps mark themselves done; the player's data when unset.
    gamecore::LevelProgress* progress = nullptr;

    void ShowGuide(std::shared_ptr<gamecore::GuideData> data, float delayTime = 0);

    // How a host asks for the high frame rate while a step comes up; installed by the game system.
    static void InstallHighFrameRate(std::function<void()> ask);

protected:
    // A step still waiting when the host goes stops with it; its mask must not stay behind.
    void OnDisable() override;

private:
    engine::Routine Show(std::shared_ptr<gamecore::GuideData> data, float delayTime);
};

}  // namespace gameplay
