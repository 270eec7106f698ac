#pragma once
// A basket of slots for finished dishes that a tap could not serve: the first
// free slot takes the dish, which moves in at 2000 units a second, turning to
// the slot's angle, and can be tapped again once it lies there. It tells
// whether a slot is free, and empties when the story visitor has eaten.

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"

#include <memory>
#include <string>

namespace kit {
class DoneBase;
}

namespace tanghua {

struct BasketPlan {
    std::string addEvent;     // "Add_One_Done_TangHua", with the dish's object
    std::string checkEvent;   // "Check_Done_TangHua_Pos"
    float settleSeconds = 0;  // a pause after the move before the dish can be tapped
};

class Basket : public gamecore::GameEventBehaviour {
    COMPONENT(Basket, gamecore::GameEventBehaviour)

public:
    static constexpr float kSpeed = 2000;

    virtual BasketPlan Describe() const = 0;
    bool HasFreeSlot() const;
    // Takes the dish into the first free slot; false when every slot is taken.
    bool Take(kit::DoneBase& dish);

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual const std::vector<engine::Ref<engine::Object>>& SlotList() const = 0;

    std::vector<std::unique_ptr<actions::CCNode>> nodes;  // one a slot
};

}  // namespace tanghua
