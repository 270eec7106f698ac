#pragma once
// A plate in a holder that takes a base (bread, a cake) and then toppings,
// each at most once and in any order, only over the base. Each part is a
// picture on the plate, shown while the plate holds it, so the pictures are
// the plate's whole content. A plate with its base is whole: a tap serves
// it, a double tap throws it away. A store's plate names its parts.

#include "gameplay/kit/held_plate.h"

#include <vector>

namespace kit {

class ToppedPlate : public HeldPlate {
    COMPONENT(ToppedPlate, HeldPlate)

public:
    bool HasFood() const override { return Holds(Base()); }
    // The holder can be tapped again, and every part is gone.
    void Reset() override;

protected:
    virtual const engine::Ref<engine::Object>& Base() const = 0;
    virtual std::vector<engine::Ref<engine::Object>> Toppings() const = 0;
    // Parts that show with the base and go with it (the steam over fresh food); none by default.
    virtual std::vector<engine::Ref<engine::Object>> WithBase() const { return {}; }

    static bool Holds(const engine::Ref<engine::Object>& part) { return Shown(part); }
    // The base, and what shows with it, onto an empty plate; false when it holds one.
    bool PutBase();
};

}  // namespace kit
