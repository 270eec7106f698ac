/*
 * Gives regular customers extra clips on arrival, on the patience warning and before leaving. Exit
 * only starts ExitProcess, a routine that settles the order at once, may wait for a clip, and then
 * hands over to LeaveCounter.
 */
#include "gameplay/customers/more_anim_customer.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/customers/normal_customer_timer.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/assets/external_prefab.h"

namespace gameplay {

void MoreAnimCustomer::Exit() { StartRoutine(ExitProcess()); }

engine::Routine MoreAnimCustomer::ExitProcess() {
    // The flag is set before the wait below, so a second Exit during the clip stops here and the
    // customer pays only once.
    if (isInExit) co_return;
    isInExit = true;
    if (orderRoot) orderRoot->object().SetActive(false);
    // Its seat is free from now on: whoever comes to it stands in front.
    StepBack();
    // Paid before the clip plays; the result picks the clip now and is passed to LeaveCounter
    // after the wait.
    bool allReceived = PayAndThank();
    NormalCustomerTimer* bar = timer();
    std::string clip;
    float seconds = 0;
    if (allReceived) {
        clip = preLeaveHappyAnim;
        seconds = preLeaveHappyTime;
    } else if (bar && bar->IsWillTimeOut()) {
        // A customer with dishes missing and patience not yet low gets no clip and leaves without
        // a wait.
        clip = preLeaveUnhappyAnim;
        seconds = preLeaveUnhappyTime;
    }
    if (!clip.empty()) {
        Play(clip, false);
        co_await engine::Wait(seconds);
    }
    LeaveCounter(allReceived);
}

void CustomerGirlCut::OnWillTimeOut() {
    NormalCustomer::OnWillTimeOut();
    // The lead-in plays once, then the queued clip loops.
    Play("unhappy_pre", false);
    Queue("unhappy", true);
}

void CustomerMagician::EntryMoveEnd() {
    // Its own entrance plays in place of the regular customer's standby.
    CustomerBase::EntryMoveEnd();  // NOLINT(bugprone-parent-virtual-call)
    Play("xianjie", false);
    Queue(GetStandbyAnimName(), true);
}

std::string CustomerMagician::GetStandbyAnimName() {
    // Drawn anew on each call, so two calls may name different clips.
    return world().random().Range(0, 2) == 1 ? "standby" : "standby2";
}

void CustomerPandaBoy::EntryMoveEnd() {
    CustomerBase::EntryMoveEnd();  // NOLINT(bugprone-parent-virtual-call): as the magician
    Play("zhai", false);
    Queue(GetStandbyAnimName(), true);
}

DEFINE_COMPONENT(MoreAnimCustomer);
DEFINE_COMPONENT(CustomerGirlCut);
DEFINE_COMPONENT(CustomerMagician);
DEFINE_COMPONENT(CustomerPandaBoy);
DEFINE_COMPONENT(CustomerN1Grandma);

}  // namespace gameplay
