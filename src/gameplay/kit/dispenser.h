#pragma once
// A row of machines that fill themselves (a drink machine, a coffee
// machine): every free machine starts when the story visitor orders, when
// rush time starts and whenever a cup was served, and the finished cup waits
// in its machine until a tap serves it. Nothing dispensed burns or is thrown
// away. A store's station names its refill event in its plan; its machines
// name their cup and how they look while they pour.

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/station.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class DispenserStation : public Station {
    COMPONENT(DispenserStation, Station)

public:
    // The machines' slots; a store whose templates name them otherwise returns its own field from Slots().
    std::vector<engine::Ref<engine::Object>> itemRoots;
    FIELDS(itemRoots)

    // Every free machine starts filling; the plan's `refillEvent`, which a
    // cup of one of its machines fires as it leaves, does the same.
    void FillAll();

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return itemRoots; }
    void OnStart() override;
    // The visitor's hook runs before the machines start.
    void OnNotifyNpcDianCan() override;
    // The rush began, or a cup left and asks for its refill: every free
    // machine starts filling.
    void OnNotifyMake() { FillAll(); }
};

// One machine: a moment after it starts it pours for its cook time, then
// puts the cup in. With the instant-cook prop it pours in a blink, its clip
// ten times as fast.
class DispenserMachine : public Cooker {
    COMPONENT(DispenserMachine, Cooker)

public:
    engine::Ref<engine::Object> jiQiAnimation;  // the machine's look, or the stream, while it pours
    // The cup it puts in; a store whose templates name it otherwise returns its own field from CupTemplate().
    std::shared_ptr<const engine::Template> donePrefab;
    FIELDS(jiQiAnimation, donePrefab)

    // Emptied, the machine stands by.
    void RestoreMake() override;

protected:
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    // The cup, under the field name the store's templates give it.
    virtual const std::shared_ptr<const engine::Template>& CupTemplate() const { return donePrefab; }
    // By default the machine plays "cooking", looped at `speed`, while it
    // pours, and stands in its set-up pose otherwise.
    virtual void ShowPouring(bool pouring, float speed = 1);
    // A cup just put in; by default it stands where its template puts it.
    virtual void PlaceCup(engine::Object& /*cup*/) {}

private:
    void PutCup();
};

// The pose set of a machine: its name, before the grade of `grade`.
struct PoseSet {
    std::string_view name;
    UpgradeItem grade;
};

// A machine posed in the set of its grade: "<set><n>_cooking", looped, while
// it pours and "<set><n>_standby" otherwise (grades past 3, or none, pose as 1).
class GradedPoseMachine : public DispenserMachine {
    COMPONENT(GradedPoseMachine, DispenserMachine)

public:
    std::string cookingAnimName, standbyAnimName;

protected:
    virtual PoseSet Poses() const = 0;
    void OnCreate() override;
    void ShowPouring(bool pouring, float speed) override;
};

// Stands `cup` at the entry of `places` for the grades of the machine and of
// its drink, three by three with the machine's grade first; without that
// entry the error names `drinkName` and the cup stays where it is.
void PlaceByGrades(engine::Object& cup, const std::vector<glm::vec2>& places, UpgradeItem machine,
                   UpgradeItem drink, std::string_view drinkName);

// A dispensed cup: served by a tap, after which its machine is emptied and
// the station that holds the machine asked to fill again.
class DispensedFood : public CookerFood {
    COMPONENT(DispensedFood, CookerFood)

protected:
    void AfterServed() override;
};

}  // namespace kit
