/*
 * Carries finished food from a tap to a waiting customer. TrySendFood asks Recipient for the best
 * order and hands the holder to its DoReceive, or else queues a refusal that is checked again a
 * frame later before the dish shakes. The auto-serve routine goes through the same OnTap as a
 * player. Bounce and shake run on separate action nodes, so stopping one leaves the other alone.
 */
#include "gameplay/kit/done_base.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/customer_side.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kit {
using gameplay::GameLogic;
namespace {

// The patience bar of the customer whose bubble holds this ordered dish.
const PatienceSource* PatienceOf(const engine::Component& dish) {
    // The bubble is looked for exactly two levels above the dish. A null result, also for a dish
    // with fewer parents, is what Recipient treats as unranked.
    const engine::Object* parent = dish.object().parent();
    const engine::Object* bubble = parent ? parent->parent() : nullptr;
    return bubble ? bubble->GetInChildren<PatienceSource>(true) : nullptr;
}

}  // namespace

void DoneBase::OnStart() {
    // Without a tap item the auto-serve routine is not started either.
    if (!tapItem) {
        engine::log::Error("{}: no TapItem component", object().Path());
        return;
    }
    BindTaps(tapItem, *this, &DoneBase::OnTap, &DoneBase::OnDoubleTap);
    CheckAutoSendProcess();
}

void DoneBase::Reset() {
    StopShake();
    if (!tapItem) return;
    tapItem->isCanTap = true;
    tapItem->ResetTapState();
}

// Only a strictly lower patience replaces the choice, so on a tie the earlier answer wins: 0.8,
// 0.3, 0.3 picks the second. Past the first dish `best` is never null, because a first dish
// without a bar ends the loop.
NeedBase* DoneBase::Recipient() {
    if (GameLogic::Is(&GameLogic::isGameEnded)) return nullptr;
    auto answers = gamecore::GameDriver::Instance().GetCanExecHandlers(GetSendFoodNotifyID(), &object());
    NeedBase* chosen = nullptr;
    const PatienceSource* best = nullptr;
    for (auto& answer : answers) {
        auto* dish = dynamic_cast<NeedBase*>(answer->target.get());
        if (!dish) continue;
        if (!chosen) {
            chosen = dish;
            best = PatienceOf(*dish);
            // A story visitor's dish has no bar: it is served first, unranked.
            if (!best) break;
            continue;
        }
        // A later dish without a bar (a visitor after a regular) keeps its turn.
        const PatienceSource* bar = PatienceOf(*dish);
        if (bar && bar->PatienceLeft() < best->PatienceLeft()) {
            chosen = dish;
            best = bar;
        }
    }
    return chosen;
}

bool DoneBase::TrySendFood() {
    NeedBase* chosen = Recipient();
    if (!chosen) {
        RefuseAfterPress();
        return false;
    }
    // The shake ends before the hand-over, so the recipient gets the dish at its resting angle.
    // Tapping stays off until Reset or SetCanTap turns it on.
    StopShake();
    chosen->DoReceive(object());
    SetCanTap(false);
    return true;
}

void DoneBase::RefuseAfterPress() {
    engine::Ref<DoneBase> self(this);
    // The parent is kept only to compare its address later and is never read through, so it may be
    // gone by then. The holder itself is held by a Ref, which is tested before use.
    const engine::Object* stood = object().parent();
    TapItem::AfterPress([self, stood] {
        if (self) self->StartRoutine(self->RefuseIfStill(stood));
    });
}

// A frame later, when what the store threw away is gone.
engine::Routine DoneBase::RefuseIfStill(const engine::Object* stood) {
    co_await engine::NextFrame();
    if (CanTap() && object().parent() == stood && object().activeInHierarchy()) Refuse();
}

void DoneBase::StopShake() {
    // The angle is put back only while a shake runs; otherwise `stoodAt_` may be old, or still
    // zero, and would turn a dish that has since moved.
    if (!shake_ || shake_->NumberOfRunningActions() == 0) return;
    shake_->StopAllActions();
    transform().SetLocalEulerAngles(stoodAt_);
}

void DoneBase::Refuse() {
    constexpr double kShakeSeconds = 0.24;
    if (autoSending_) return;  // the prop tries again and again: only a player's tap is answered
    // Real time keeps the gap between refusals the same when game time is slowed or paused. A
    // negative `lastRefusal_` means there was none yet.
    double now = world().clock().realTime;
    if (lastRefusal_ >= 0 && now - lastRefusal_ < kShakeSeconds) return;
    lastRefusal_ = now;
    PlayOnce("audio|deny");
    // The lessons tell a player who does not know what to do with the dish.
    ExecHandlers(gamecore::GameEvent::Food_Refused, &object());
    if (!shake_) shake_ = std::make_unique<actions::CCNode>();
    // Any running shake must end before the angle is read, or a tilted angle would be stored as
    // the resting one.
    StopShake();
    stoodAt_ = transform().localEulerAngles();
    // The turns are 7, -14 and 7 degrees, which add up to 0, over 0.06, 0.12 and 0.06 seconds, the
    // full 0.24.
    shake_->CombineGameObject(&object());
    // Turns by as much each way, so it ends as it stood.
    constexpr float kTurn = 7, kStep = float(kShakeSeconds) / 4;
    shake_->RunAction(
        actions::CCSequence::Create(std::make_shared<actions::CCRotateBy>(kStep, 0, 0, kTurn),
                                    std::make_shared<actions::CCRotateBy>(kStep * 2, 0, 0, -2 * kTurn),
                                    std::make_shared<actions::CCRotateBy>(kStep, 0, 0, kTurn)));
}

// A larger factor deepens both swings: 1 gives 1.1 then 0.95, while 1.1 gives about 1.21 then
// 0.86. Either way it settles at 1 after 0.26 seconds.
void DoneBase::PlayNormalAddAnim(engine::Object* target, float factor) {
    if (!actionNode) actionNode = std::make_unique<actions::CCNode>();
    if (target) actionNode->StopAllActions();
    actionNode->CombineGameObject(target ? target : &object());
    actionNode->RunAction(
        actions::CCSequence::Create(std::make_shared<actions::CCScaleTo>(0.06f, 1.1f * factor),
                                    std::make_shared<actions::CCScaleTo>(0.1f, 0.95f / factor),
                                    std::make_shared<actions::CCScaleTo>(0.1f, 1.0f)));
}

void DoneBase::StopNormalAddAnim() {
    if (actionNode) actionNode->StopAllActions();
    transform().SetLocalScale(1.0f);
}

void DoneBase::CheckAutoSendProcess() {
    if (GameLogic::Is(&GameLogic::isAutoSend)) StartRoutine(AutoSendProcess());
}

// The loop ends for good once the prop is off, so CheckAutoSendProcess has to be called to start
// it again. Outside rush time it keeps polling without tapping.
engine::Routine DoneBase::AutoSendProcess() {
    co_await engine::Wait(0.2);
    while (GameLogic::Is(&GameLogic::isAutoSend)) {
        if (GameLogic::Is(&GameLogic::isRushTimeStarted)) {
            // The flag covers just the OnTap call, so that a Refuse made directly within it stays
            // silent.
            autoSending_ = true;
            OnTap();
            autoSending_ = false;
        }
        co_await engine::Wait(0.5);
    }
}

void DoneBase::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    if (actionNode) actionNode->StopAllActions();
    if (shake_) shake_->StopAllActions();
    StopAllRoutines();
}

DEFINE_COMPONENT(DoneBase);

}  // namespace kit
