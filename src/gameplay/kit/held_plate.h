#pragma once
// Plates and bowls that stand in holders on the counter, one per holder. A
// station shows as many holders as a grade opens; each holder makes its
// plate, and a plate that was served or thrown away is replaced by a fresh
// one in the same holder. A store's plate says what it holds.

#include "gameplay/kit/done_base.h"
#include "gameplay/kit/grades.h"
#include "gameplay/kit/station.h"

#include "framework/assets/external_prefab.h"

#include <string>
#include <string_view>
#include <vector>

namespace kit {

class HeldPlate : public DoneBase {
    COMPONENT(HeldPlate, DoneBase)

public:
    // Served when whole; thrown away when it may be.
    void OnTap() override;
    void OnDoubleTap() override;

    // A plate with food is whole, unless its dish needs more before it is served.
    virtual bool IsWhole() const { return HasFood(); }
    virtual bool HasFood() const = 0;
    // A plate with food may be thrown away, unless its dish says otherwise.
    virtual bool CanThrow() const { return HasFood(); }

protected:
    // The event that asks the station for a fresh plate, with the holder: by
    // default the plan's `refillEvent` of the station that holds the holder.
    // A plate of a station that listens for its plates by hand names its own.
    virtual std::string_view RefillEvent() const;
    void Replace();

    // A part of the food lands on the plate: the plate bounces and the part shows.
    void Land(const engine::Ref<engine::Object>& part);
    // A topping over the food; false without food or when the topping is on already.
    bool PutTopping(const engine::Ref<engine::Object>& topping);

    // Finds the plate's holder among its ancestors, once: before the plate
    // leaves it.
    void FindRoot();
    engine::Ref<framework::ExternalPrefab> root;  // the holder, once found

private:
    mutable std::string stationRefill_;  // the station's refill event, once asked
};

// A plate whose food is one picture: it lands on the empty plate, and the
// plate is empty again when it resets. The store names the picture, and
// what goes with it or over it.
class FoodPlate : public HeldPlate {
    COMPONENT(FoodPlate, HeldPlate)

public:
    bool HasFood() const override;
    void Reset() override;

protected:
    virtual const engine::Ref<engine::Object>& Food() const = 0;
    // The food onto the plate; false when it holds food already or the scene gave no picture.
    bool LandFood();
};

// Shows the holders `item`'s grade opens (by default the middle one alone at
// grade 1) and has each make its plate.
void OpenPlates(const PlateHolders& holders, UpgradeItem item, SlotOrder order = SlotOrder::MiddleFirst);
// The plates waiting in the shown holders, in holder order; a holder whose
// plate is still loading, or has just left, is skipped.
std::vector<HeldPlate*> WaitingPlates(const PlateHolders& holders);
// The refill event's handler: the plate holder it carries makes a fresh plate,
// whether or not it still holds one; true.
bool OnFillPan(const gamecore::EventPayload& payload);
// Answers the refill event of `station` with OnFillPan.
void ListenForRefill(gamecore::GameEventBehaviour& station, std::string_view event);

template <class T>
std::vector<T*> WaitingPlates(const PlateHolders& holders) {
    std::vector<T*> plates;
    for (HeldPlate* plate : WaitingPlates(holders))
        if (auto* typed = dynamic_cast<T*>(plate)) plates.push_back(typed);
    return plates;
}

}  // namespace kit
