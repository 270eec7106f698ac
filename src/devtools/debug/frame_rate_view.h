#pragma once
// Measures frame times while its object is active and prints two lines: the
// frames per second over the last reporting period, and how far frames ran
// over the budget that the frame-rate cap allows (the sum in seconds, the
// mean per frame in milliseconds and the worst frame in seconds, joined by
// "#"). The reset button clears the overrun figures.

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace devtools {

class FrameRateView : public engine::Component {
    COMPONENT(FrameRateView, engine::Component)

public:
    float updateRate = 0.3f;  // seconds between reports
    engine::Ref<engine::Text> txt_fps;
    engine::Ref<engine::Text> txt_over;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Button> btn_reset;
    FIELDS(updateRate, txt_fps, txt_over, background, btn_reset)

    // Shows or hides the reset button and the background.
    void setInteractable(bool on);

    // The figures since the last report or reset.
    float deltaTime = 0;
    int deltaCounter = 0;
    float overTime = 0;
    float maxOverTime = 0;
    int overFrameCounter = 0;

    // One frame of `dt` scaled seconds under a cap of `framesPerSecond`
    // (none or below 1: the platform's default, taken as 60).
    void Measure(float dt, int framesPerSecond);

protected:
    void OnStart() override;
    void Update() override;

private:
    void resetOverInfo();
    void updateReport();
};

}  // namespace devtools
