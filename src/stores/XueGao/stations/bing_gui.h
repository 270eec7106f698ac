#pragma once
// The freezer: a shelf that keeps the lollies and shaved ice that nobody
// wanted yet, where they no longer melt. Its slots open by the freezer's
// grade; a dish that asks for a slot is told at once whether one is free.
// Snow falls over it now and then.

#include "gameplay/kit/shelf.h"

namespace xuegao {

class S3BingGui : public kit::Shelf {
    COMPONENT(S3BingGui, kit::Shelf)

public:
    std::vector<engine::Ref<engine::Object>> itemsRoots;  // the slots, in the order they fill
    engine::Ref<engine::Object> lock2, lock3;
    FIELDS(itemsRoots, lock2, lock3)

    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return itemsRoots; }

    // The slots that stand at this grade, in the order they fill.
    std::vector<engine::Object*> OpenedSlots() const;

    static constexpr float kLollyScale = 0.82f, kBowlScale = 0.72f;

protected:
    void OnStart() override;

private:
    // Takes the dish an event brings into the first free slot, shrunk to `scale`.
    void TakeInto(const gamecore::EventPayload& payload, float scale, bool hideBoard);
    // Gives a dish settled at `scale` the touch across its whole compartment:
    // a fingertip wide, and never over the next compartment's dish.
    void TouchAcrossCompartment(engine::Object& dish, float scale) const;
};

class S3BingGuiSnowAnim : public engine::Component {
    COMPONENT(S3BingGuiSnowAnim, engine::Component)

public:
    engine::Ref<engine::Object> anim;
    FIELDS(anim)

protected:
    void OnStart() override;

private:
    engine::Routine Snow();
};

}  // namespace xuegao
