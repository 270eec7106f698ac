#pragma once
// An ingredient source: a picture the player taps to start or feed a cooker.
// It shows itself only when its dish is open in the level, and reads taps
// only while the level lets the player cook. A store's source says which
// event it fires.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/input/pointer_event.h"

namespace kit {

class SrcBase : public gamecore::GameEventBehaviour, public engine::PointerDownHandler {
    COMPONENT(SrcBase, gamecore::GameEventBehaviour)

public:
    bool isCanTap = true;
    bool playTapAudio = true;
    FIELDS(isCanTap, playTapAudio)

    void OnPointerDown(engine::PointerEvent& event) override;
    virtual bool CheckIsUnlock() const { return true; }
    virtual void OnTap() {}

protected:
    void OnStart() override;
    // True when the running level opens this dish.
    static bool IsDishOpen(int foodType);
    // True when the running level turns on this flag of its store.
    static bool IsFlagOn(std::string_view flag);
};

}  // namespace kit
