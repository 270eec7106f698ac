#pragma once
// The tutorial overlay's touch filter. The overlay covers the screen and
// takes every press; this hands a press, release or click on to the step's
// target alone (as if the target had been touched directly) and ends the step
// when the touch was the one asked for. For a second after a step starts it
// lets nothing through, so that a player already tapping does not skip a
// step unread, while the step's board and hand come in to show it is not
// ready; that second runs on real time, also while the game is paused.

#include "gamecore/level/guide_data.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <memory>

namespace gameplay {

class EventPermeate : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler {
    COMPONENT(EventPermeate, engine::Component)

public:
    static constexpr float kTouchGuard = 1;  // real seconds without touches at a step's start
    static constexpr double kDoubleTapWindow = 0.2;

    void Reset(std::shared_ptr<gamecore::GuideData> data);
    // Ends the step: the target back to its size, the done flag, the overlay hidden, the callback.
    void OnFinish();

    bool isCanTouch() const { return isCanTouch_; }
    // How far the step is through its first second: 0 as it starts, 1 once touches get through.
    float readiness() const {
        return isCanTouch_ ? 1 : std::clamp(1 - timeLeftToOpenTouch / kTouchGuard, 0.0f, 1.0f);
    }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    void Update() override;

private:
    void Pass(engine::PointerEvent& event, engine::PointerEventKind kind, gamecore::GuideEventType type);

    std::shared_ptr<gamecore::GuideData> guideData_;
    double lastTapTime_ = 0;
    bool isCanTouch_ = false;
    float timeLeftToOpenTouch = kTouchGuard;
};

}  // namespace gameplay
