#pragma once
// A machine that cooks in batches: one tap cooks for every empty output place
// at once, and the dishes wait in their places until served (a porridge pot,
// a cake steamer). Batch food never burns and cannot be thrown away. A
// store's machine describes its dish and grades and writes its cooking steps
// as two routines that end by filling the places.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/food/food_type.h"
#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/grades.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/tap_item.h"

#include "engine/scene/template.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace kit {

struct BatchPlan {
    gamecore::FoodType dish = gamecore::FoodType::None;
    GradeValues places{};  // how many output places stand
    SlotOrder order =
        SlotOrder::FromFirst;     // which of them: from the first, or the middle one alone at first
    GradeValues seconds{};        // the batch's cooking time
    float loadSeconds = 0;        // a machine that loads before it works: how long, before the cooking time
    float instantSeconds = 0.1f;  // how long a batch takes with the instant-cook prop
    bool instantBegins = false;   // the begin sound plays for an instant batch too
    std::string begin{};          // played at the tap, by a machine that sounds it
    std::string working{};        // the loop that plays while it cooks
    std::string done{};           // played as the batch comes out, by a machine that sounds it
    glm::vec3 effectAt{0};        // the instant-cook effect on each new dish
    glm::vec3 effectScale{1};
    std::string doneHook{};     // the level's hook after a batch, with its last dish; empty: none
    bool hookEachDish = false;  // the hook comes once for every dish the batch made
    // Starts only when every place is empty; a tap while dishes wait serves
    // the first of them instead (the ice-soda machine).
    bool onlyWhenEmpty = false;
    // The level hears every regular customer's order, with the station, as
    // OnCustomerDianCan (a lesson that waits for the first order).
    bool hooksCustomerOrders = false;
};

class BatchStation : public gamecore::GameEventBehaviour {
    COMPONENT(BatchStation, gamecore::GameEventBehaviour)

public:
    std::vector<engine::Ref<engine::Object>> itemRoots;
    std::shared_ptr<const engine::Template> doneItemPrefab;
    std::shared_ptr<const engine::Template> instantCookEffect;
    engine::Ref<TapItem> tapArea;  // a tap here starts a batch; none: the store starts it
    FIELDS(itemRoots, doneItemPrefab, instantCookEffect, tapArea)

    float makeTime = 0;
    bool isInMake = false;
    bool isHaveMaked = false;  // a batch has started in this level; never cleared

    virtual BatchPlan Describe() const = 0;

    // Starts a batch when cooking is allowed, none runs and a place is empty
    // (every place, for a machine that starts only when empty).
    bool TryStart();
    // A tap on the machine: a batch, or the first waiting dish served for one
    // that starts only when empty.
    void OnMachineTap();
    // A lesson may point at the machine for its first batch: cooking is
    // allowed, it has never made one and a place is empty (every place, for
    // a machine that starts only when empty).
    bool isCanGuideMake() const;
    // The story visitor is served: routines stopped, every dish gone, the machine idle.
    virtual void Reset();
    bool isOpen() const { return open_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    // The empty bowls or boards under the places, one a place, for a machine
    // that stands them; each stands while its place is open. None: null.
    virtual const std::vector<engine::Ref<engine::Object>>* Boards() const { return nullptr; }
    virtual engine::Routine Making() = 0;
    virtual engine::Routine DoMakeInstant() = 0;
    // Puts a dish into every empty shown place and calls the level's hook
    // (once, or for each dish); the last dish made, or null.
    engine::Object* Fill(bool withEffect);
    void StartWorkingSound();
    void StopWorkingSound();
    // The story visitor ordered: the level's "OnNpcDianCan" hook, with the machine.
    void OnNotifyNpcDianCan();
    // A regular customer ordered, for a machine that `hooksCustomerOrders`:
    // the level's "OnCustomerDianCan" hook, with the machine.
    void OnNotifyCustomerDianCan();
    virtual void OnGameEnd();

    BatchPlan plan;
    SoundId workingSound = 0;  // stopped by its id, so that another station's loop of the same sound plays on

private:
    bool CanStart() const;
    bool HasEmptyPlace() const;
    DoneBase* FirstWaitingDish() const;
    void Hook(engine::Object& dish);
    bool open_ = false;
    BusySign busySign_;  // over the tap area when a tap comes while a batch cooks
};

// Names a lesson condition that holds while its station is a batch station
// that `isCanGuideMake`; true, so that a store can register it as it loads.
bool RegisterCanGuideMake(std::string name);

// A dish waiting in a batch machine's place; a tap serves it.
class BatchFood : public DoneBase {
    COMPONENT(BatchFood, DoneBase)

public:
    void OnTap() override {
        if (CanTap()) TrySendFood();
    }
};

}  // namespace kit
