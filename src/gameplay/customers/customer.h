#pragma once
// A person at the counter. CustomerBase walks in to its seat, shows an order
// and walks out to a random side; NormalCustomer is the paying customer with
// a body that plays clips and shows its mood, a patience bar and a bill.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/customers/customer_seat.h"
#include "gameplay/kit/customer_side.h"

#include "actions/node.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "framework/assets/external_prefab.h"

#include <memory>
#include <optional>
#include <string>

namespace gameplay {

class CustomerOrder;
class NormalCustomerTimer;

class CustomerBase : public gamecore::GameEventBehaviour, public kit::FoodReceiver {
    COMPONENT(CustomerBase, GameEventBehaviour)

public:
    engine::Ref<engine::TweenPosition> walkAnim;  // a small bob while walking
    engine::Ref<framework::ExternalPrefab> orderRoot;
    float entryExitPosY = -40;
    float entrySpeed = 200;
    float exitSpeed = 200;
    FIELDS(walkAnim, orderRoot, entryExitPosY, entrySpeed, exitSpeed)

    CustomerSeat seat;
    std::unique_ptr<actions::CCNode> actionNode;

    virtual void InitWithSeat(const CustomerSeat& seat, engine::Transform& parent);
    virtual void Entry();
    virtual void PlayEntryAnimtion();
    virtual void EntryMoveEnd();
    virtual void EntryFinished();
    virtual void StartDianCan() {}
    // True when this was the last dish missing.
    virtual bool OneFoodReceived();
    virtual void AfterAllFoodReceived();
    virtual void Exit();
    virtual void PlayExitAnimation();
    virtual void ExitFinished();

    void OneFoodReceived(kit::NeedBase&) override { OneFoodReceived(); }

    // The bubble, once the placeholder has made it; null before.
    CustomerOrder* order() const;
    bool isOrderShowing() const;

protected:
    void OnDestroy() override;
    void Mirror(bool mirrored);
    // Starts or stops the walking bob, on the level's clock.
    void SetBobbing(bool on);
    // Leaving, it steps back from the counter: drawn behind those who stay, as
    // the passers-by are, while it still stands at its seat.
    void StepBack();
    void Update() override;

public:
    // Walking in or out, or stepped back to leave: drawn behind the customers
    // at the counter, and a little smaller, as if on the street behind them.
    bool passing() const { return walking_ || steppedBack_; }

private:
    void StandInFrontOfPassers();

    bool walking_ = false;             // on the way in to its seat or out
    bool steppedBack_ = false;         // leaving, though maybe still at its seat
    std::optional<float> comingFrom_;  // the x it set off from, until it reaches its seat
};

class NormalCustomer : public CustomerBase {
    COMPONENT(NormalCustomer, CustomerBase)

public:
    NormalCustomerType type = NormalCustomerType::Girl;
    engine::Ref<engine::Skeleton> skeletonAnim;
    std::string happyAudio;
    std::string angryAudio;
    engine::Ref<engine::Object> headArea;
    engine::Ref<engine::Object> toolEffectArea;
    FIELDS(type, skeletonAnim, happyAudio, angryAudio, headArea, toolEffectArea)

    bool isInExit = false;
    int entryIndex = 0;

    void PlayEntryAnimtion() override;
    void EntryMoveEnd() override;
    void EntryFinished() override;
    void StartDianCan() override;
    bool OneFoodReceived() override;
    void AfterAllFoodReceived() override;
    void Exit() override;

    virtual std::string GetStandbyAnimName() { return "standby"; }
    virtual std::string GetUnhappyLeaveAnimName() { return "unhappy_leave"; }
    virtual void OnUseDaoJuDanGao();
    virtual void OnWillTimeOut();
    virtual void OnTimeOut();
    // The coins owed so far for the dishes received.
    virtual int GetFoodMoneyBeforePayment() const;

    // The patience bar, hidden ones included; it may be missing.
    NormalCustomerTimer* timer() const;
    // The face shown over the clips: "ordering", "happy", "impatient", "angry" or "eating".
    void ShowMood(std::string_view mood);
    using CustomerBase::OneFoodReceived;

protected:
    void OnStart() override;

    // Pays for what arrived, and gives the like if the last dish has not given it yet; true
    // when every dish came.
    bool PayAndThank();
    // The leave clip, then the bar goes and the walk out begins.
    void LeaveCounter(bool allReceived);
    void Play(std::string_view clip, bool loop);
    void Queue(std::string_view clip, bool loop);
    void PlayHappySound();

private:
    struct Bill {
        int dishes = 0;
        int received = 0;
        int coins = 0;
    };
    Bill CountBill() const;
    // Gives the like once, when every dish has come with patience to spare.
    void GiveLikeWhenEarned(const Bill& bill);

    bool likeDecided_ = false;
};

}  // namespace gameplay
