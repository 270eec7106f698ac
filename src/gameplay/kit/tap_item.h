#pragma once
// A tap area: tells one tap from two. A second press within 0.2 s of real
// time (so it works while the game is paused) is a double tap; the first
// press of a pair is always delivered as a single tap first. A press on
// another tap area in between breaks the pair.

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <functional>
#include <vector>

namespace kit {

class TapItem : public engine::Component, public engine::PointerDownHandler {
    COMPONENT(TapItem, engine::Component)

public:
    static constexpr double kDoubleTapWindow = 0.2;

    std::function<void()> tapCallBack;
    std::function<void()> doubleTapCallBack;
    bool isPlayTapAudio = true;
    bool isCanTap = true;
    bool isCanDoubleTap = true;
    double lastTapTime = 0;  // real time of the last single tap; 0 = none
    FIELDS(isPlayTapAudio, isCanTap, isCanDoubleTap)

    // The item pressed last, process-wide.
    static TapItem* curFoucus();

    void OnPointerDown(engine::PointerEvent& event) override;
    // The next press is a single tap again.
    void ResetTapState() { lastTapTime = 0; }

    // While a press is being answered, keeps `then` to run once every callback of the press has
    // returned, and says so; outside a press (a prop's own tries, a bot's direct call) it keeps nothing.
    static bool AfterPress(std::function<void()> then);

protected:
    virtual void OnTap();
    virtual void OnDoubleTap();
    void OnDestroy() override;
};

// Binds a tap area's single tap to an operation of `owner`, and its double tap
// when one is given: `kit::BindTaps(tapArea, *this, &Pot::OnTap, &Pot::OnDoubleTap)`.
// Once the owner is gone its taps do nothing; an area the scene left out
// binds nothing.
template <class Area, class Owner, class Tap>
void BindTaps(const engine::Ref<Area>& area, Owner& owner, Tap tap) {
    if (!area) return;
    area->tapCallBack = [self = engine::Ref<Owner>(&owner), tap] {
        if (self) std::invoke(tap, *self);
    };
}

template <class Area, class Owner, class Tap, class DoubleTap>
void BindTaps(const engine::Ref<Area>& area, Owner& owner, Tap tap, DoubleTap doubleTap) {
    if (!area) return;
    BindTaps(area, owner, tap);
    area->doubleTapCallBack = [self = engine::Ref<Owner>(&owner), doubleTap] {
        if (self) std::invoke(doubleTap, *self);
    };
}

}  // namespace kit
