#pragma once
// An ingredient source: a picture the player taps to start or feed a cooker.
// It shows itself only when its dish is open in the level, reads taps only
// while the level lets the player cook, and may pulse when a dish waits for
// it. A store's source says which event it fires.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/food/food_type.h"
#include "gameplay/kit/effects.h"

#include "engine/input/pointer_event.h"

namespace kit {

// True when the running level opens this dish.
bool IsDishOpen(int foodType);
// True when the running level turns on this flag of its store.
bool IsFlagOn(std::string_view flag);
// True while a running level lets the player cook: a tap on a source or a
// station counts only then.
bool CanCook();

class SrcBase : public gamecore::GameEventBehaviour, public engine::PointerDownHandler {
    COMPONENT(SrcBase, gamecore::GameEventBehaviour)

public:
    bool isCanTap = true;
    bool playTapAudio = true;
    // An event the source answers with a pulse, to draw the eye to it when a
    // dish waits for it; empty: none.
    std::string hintEvent;
    engine::Ref<ScaleHintAnim> hintTapAnim;
    FIELDS(isCanTap, playTapAudio, hintEvent, hintTapAnim)

    void OnPointerDown(engine::PointerEvent& event) override;
    virtual bool CheckIsUnlock() const { return true; }
    virtual void OnTap() {}

protected:
    void OnStart() override;
    // The `hintEvent`: a pulse, unless the prop serves by itself; taken.
    bool OnHintTap();
};

// A source that fires one event when tapped, shown in the levels that open
// its dish (any, when none is named) and turn on its flag (any, when none is
// named). A store names its sources with KIT_TAP_SOURCE, their event, dish
// and flag standing in the kitchen's scene.
class SrcTapEvent : public SrcBase {
    COMPONENT(SrcTapEvent, SrcBase)

public:
    std::string tapEvent;
    gamecore::FoodType dish = gamecore::FoodType::None;
    std::string flag;
    int tapData = -1;  // sent with the event when not negative (which lantern, which fruit)
    FIELDS(tapEvent, dish, flag, tapData)

    bool CheckIsUnlock() const override;
    void OnTap() override;

protected:
    void OnStart() override;
};

// A source that holds one kind of a dish's food (an ingredient for the pot, a
// tea, a basket of dim sum) and sends its kind, `tapData`, with every tap,
// whatever the number: a store's kinds may count from below zero. The
// station whose `kindTapEvent` it fires starts a cooker on that kind.
class SrcKindTap : public SrcTapEvent {
    COMPONENT(SrcKindTap, SrcTapEvent)

public:
    void OnTap() override;
};

}  // namespace kit

// Declares a source the store's scenes name that is a SrcTapEvent and nothing
// more; the store's source file defines it with DEFINE_COMPONENT as usual.
#define KIT_TAP_SOURCE(Class)                 \
    class Class : public ::kit::SrcTapEvent { \
        COMPONENT(Class, ::kit::SrcTapEvent)  \
    }

// Declares a store's source of one kind, its scene setting nothing
// (`SrcZaoCha3: {}`): a tap fires `event` carrying `kind`, and it shows where
// the level opens `shownDish` and turns on `shownFlag` (any, when None or "").
#define KIT_KIND_SOURCE(Class, event, kind, shownDish, shownFlag) \
    class Class : public ::kit::SrcKindTap {                      \
        COMPONENT(Class, ::kit::SrcKindTap)                       \
                                                                  \
    public:                                                       \
        Class() {                                                 \
            tapEvent = event;                                     \
            tapData = int(kind);                                  \
            dish = shownDish;                                     \
            flag = shownFlag;                                     \
        }                                                         \
    }
