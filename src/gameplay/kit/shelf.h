#pragma once
// A shelf for finished dishes that a tap could not serve (a basket of
// candied haws, a skewer rack), served or thrown away from there.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/done_base.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace actions {
class CCNode;
}

namespace kit {

// Panel units a dish sliding onto a shelf covers in a second.
inline constexpr float kShelfSlideSpeed = 2000;

// A dish slides from where it stands into the first free slot, turning
// straight as it goes, and can be tapped once it has landed; leaving it frees
// the slot. Each stall's shelf keeps its own slot list. The story visitor's finished meal clears the shelf.
// The grade of `slotsItem` (its registered count) opens the first slots; without one, all of them are open.
class Shelf : public gamecore::GameEventBehaviour {
    COMPONENT(Shelf, gamecore::GameEventBehaviour)

public:
    Shelf();
    ~Shelf() override;

    std::string slotsItem;  // "Kao_Jia"; empty: every slot is open
    FIELDS(slotsItem)

    // The slots, in the order they fill; a slot is free when it holds no dish.
    virtual const std::vector<engine::Ref<engine::Object>>& Slots() const = 0;
    size_t OpenSlots() const;
    bool OnNotifyCheckPos() const;
    // The dish slides into the first free open slot; false when none is free.
    bool Take(DoneBase& dish);
    // Whether the dish stands on (or slides to) this shelf.
    bool Holds(const DoneBase& dish) const;
    // The story visitor's whole order was received: every dish on the shelf goes.
    void OnNpcAllFoodReceived();
    // A dish sent here on the bus, by its scene object: it slides into the
    // first free slot; an object that is no dish, or a full shelf, leaves it be.
    void OnNotifyAddOne(engine::Object& dish);
    // A shelf that answers on the bus: a dish nobody took asks `checkEvent`
    // whether a slot is free, then `addEvent` carries its object to `OnNotifyAddOne`.
    void AnswerOn(std::string_view checkEvent, std::string_view addEvent);

protected:
    void OnStart() override;
    void OnDestroy() override;
    // The dish has slid into its slot: it lies straight there, bounces and can
    // be tapped. A store that points a lesson at it extends this.
    virtual void foodMoveFinished(DoneBase& dish);

private:
    std::optional<size_t> FreeSlot() const;
    std::vector<std::unique_ptr<actions::CCNode>> actionNodes;  // one a slot, moving its dish in
};

// A stall's shelf declares its slot list under the name its kitchen gives it,
// in the order the slots fill, and hands it to the shelf; what follows is public.
#define KIT_SHELF_SLOTS(field)                      \
public:                                             \
    std::vector<engine::Ref<engine::Object>> field; \
    FIELDS(field)                                   \
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return field; }

// A dish no order took goes to its stall's shelf over the bus: `checkEvent`
// asks the shelf whether a slot is free and, when one is, the dish stops taking
// taps and `addEvent` carries its object there. False, with the full shelf
// logged, when none is free; the dish then stays where it stands.
bool SendToShelf(DoneBase& dish, std::string_view checkEvent, std::string_view addEvent);

}  // namespace kit
