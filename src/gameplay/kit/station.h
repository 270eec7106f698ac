#pragma once
// A station: the row of cookers of one dish. It shows as many cooker slots as
// the grade of its cooker item opens, routes a source tap to the first free
// cooker, and empties or freezes its cookers when the story visitor's order
// is complete or the level ends. A station whose cookers empty onto plates in
// holders opens the holders by their item's grade, answers their refill
// event and clears the plates with the cookers. A store's station names its
// dish, its source event, its slots and plates and how the grades open them.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/food/food_type.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/grades.h"

#include <string>
#include <vector>

namespace framework {
class ExternalPrefab;
}

namespace kit {

using PlateHolders = std::vector<engine::Ref<framework::ExternalPrefab>>;

// Which slots a grade opens: the middle one alone at grade 1 and slots 0 to
// g - 1 above (most stations), always slots 0 to g - 1, the last g slots (a
// row whose first places are the ones that wait for higher grades), or every
// slot the kitchen holds, whatever the grade.
enum class SlotOrder { MiddleFirst, FromFirst, FromLast, All };

// A source of one ingredient of a cooker's steps: its tap goes to the first
// cooker waiting for it, and is used up when none is.
struct IngredientSource {
    std::string event;  // "Tap_Src_Leng_Mian_Chang"
    std::string ingredient;
};

// Which of the waiting plates that take a part get it: the first in holder
// order, the one holding most parts already (the first of those), or all.
enum class PlateChoice { First, Fullest, Every };

// A source of one part of the station's plates (PartsPlate), and which of
// the plates that take it get it.
struct PartSource {
    std::string event;  // "Tap_Src_Leng_Mian_Qing_Cai"
    std::string part;
    PlateChoice choice = PlateChoice::First;
};

struct StationPlan {
    gamecore::FoodType dish = gamecore::FoodType::None;
    UpgradeItem slotsItem{};
    SlotOrder order = SlotOrder::MiddleFirst;
    std::string sourceEvent{};  // "Tap_Src_BaoZi"; empty when no source feeds it
    // Sources of a dish that comes in kinds, kind 1 first: each starts the
    // first free cooker on its kind.
    std::vector<std::string> kindSourceEvents{};
    // The one event of sources that each carry their kind (SrcKindTap):
    // a tap starts the first free cooker on the kind it carries, and is used
    // up when none is free or it carries none.
    std::string kindTapEvent{};
    // Sources of the ingredients its cookers' steps wait for.
    std::vector<IngredientSource> ingredientSources{};
    bool hideWhenClosed = false;           // a level without the dish shows none of the station
    const PlateHolders* plates = nullptr;  // the holders of the station's plates, if it has any
    UpgradeItem platesItem{};              // whose grade opens the holders; none: the station opens them
    SlotOrder plateOrder = SlotOrder::MiddleFirst;
    // A plate that left asks for a fresh one ("Request_Fill_Dan_Gao_Pan"); a
    // dispensed cup that left, for the machines to fill ("Request_Make_Soda").
    std::string refillEvent{};
    // Sources of the plates' parts; a tap is taken when a plate took the part.
    std::vector<PartSource> partSources{};
    bool hooksRushStart = false;  // tells the level's "OnRushTimeStarted" hook when the rush begins
};

// The slot indices a grade shows.
std::vector<size_t> ShownSlots(SlotOrder order, int grade, size_t slotCount);

class Station : public gamecore::GameEventBehaviour {
    COMPONENT(Station, gamecore::GameEventBehaviour)

public:
    // Lock badges over the slots, in slot order, for a station that leaves
    // room for the cookers of higher grades.
    std::vector<engine::Ref<engine::Object>> slotLocks;
    // Lock badges over the plate places, in holder order, for a station whose
    // plate item's grades open more plates.
    std::vector<engine::Ref<engine::Object>> plateLocks;
    FIELDS(slotLocks, plateLocks)

    virtual StationPlan Describe() const = 0;

    // The cookers of the shown slots, in slot order.
    std::vector<Cooker*> Cookers() const;
    // Those of them that are `Kind`s (a station's own pots, with what only
    // they can take).
    template <class Kind>
    std::vector<Kind*> CookersOf() const {
        std::vector<Kind*> kinds;
        for (Cooker* cooker : Cookers())
            if (auto* kind = dynamic_cast<Kind*>(cooker)) kinds.push_back(kind);
        return kinds;
    }
    // Starts the first free cooker, on `kind` when the dish has kinds: the
    // cooker that started, or null when none is free.
    Cooker* StartFirstFree(int kind = 0);
    // The station's source was tapped; by default the first free cooker starts.
    virtual void OnSourceTap() { StartFirstFree(); }
    // A source of `kindTapEvent` was tapped with its kind; by default the
    // first free cooker starts on it.
    virtual void OnKindTap(int kind) { StartFirstFree(kind); }
    bool isOpen() const { return open_; }
    // The cooker slots in their order on the counter, shown or not.
    const std::vector<engine::Ref<engine::Object>>& AllSlots() const { return Slots(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    // The cooker slots in their order on the counter, and their lock overlays.
    virtual const std::vector<engine::Ref<engine::Object>>& Slots() const = 0;
    virtual const std::vector<engine::Ref<engine::Object>>* Locks() const {
        return slotLocks.empty() ? nullptr : &slotLocks;
    }
    virtual void OnNotifyNpcDianCan();
    // The rush began, for a station that `hooksRushStart`: the level's
    // "OnRushTimeStarted" hook, with the station.
    void OnNotifyRushTimeStarted();
    // A regular customer ordered: the level's "OnCustomerDianCan" hook, with
    // the station.
    void OnNotifyCustomerDianCan();
    virtual void OnNpcAllFoodReceived();
    virtual void OnGameEnd();

private:
    bool open_ = false;
};

}  // namespace kit
