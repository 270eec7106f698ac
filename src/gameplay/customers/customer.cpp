#include "gameplay/customers/customer.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/customers/customer_steps.h"
#include "gameplay/customers/normal_customer_timer.h"
#include "gameplay/customers/template_loading.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/assets/external_prefab.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace gameplay {

namespace {

// How large a passer-by is drawn, and how fast it takes that size or its own.
constexpr float kPasserScale = 0.86f;
constexpr float kResizeRate = 10;

}  // namespace

// ---- walking and the common order of events ----

void CustomerBase::InitWithSeat(const CustomerSeat& given, engine::Transform& parent) {
    seat = given;
    object().SetParent(&parent.object(), false);
    float x = CustomerSeat::OffScreen(CustomerSeat::GetEntryOrExitPosX(world().random()), object());
    object().transform().SetLocalPosition({x, entryExitPosY, 0});
    // Walking from the left means walking rightwards: the rig faces left, so turn it round.
    Mirror(x < seat.targetPosX);
    comingFrom_ = x;
    if (engine::TweenPosition* bob = walkAnim.get()) bob->object().transform().SetLocalScale(kPasserScale);
    Entry();
}

void CustomerBase::Mirror(bool mirrored) {
    object().transform().SetLocalEulerAngles({0, mirrored ? 180.0f : 0.0f, 0});
}

void CustomerBase::Entry() {
    walking_ = true;
    PlayEntryAnimtion();
    object().SetAsFirstSibling();
    ExecHandlers(gamecore::GameEvent::Customer_Entry_Start);
}

void CustomerBase::PlayEntryAnimtion() {
    actionNode = std::make_unique<actions::CCNode>();
    actionNode->CombineGameObject(&object());
    glm::vec3 at = object().transform().localPosition();
    float seconds = entrySpeed > 0 ? std::abs(seat.targetPosX - at.x) / entrySpeed : 0;
    actionNode->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(seat.targetPosX, at.y), true),
        CallStep(*this, &CustomerBase::EntryMoveEnd),
        std::make_shared<actions::CCMoveTo>(0.1f, actions::CCPoint(seat.targetPosX, at.y)),
        std::make_shared<actions::CCDelayTime>(0.8f), CallStep(*this, &CustomerBase::EntryFinished)));
    if (engine::TweenPosition* bob = walkAnim.get()) {
        float y = bob->object().transform().localPosition().y;
        bob->from = {0, y, 0};
        bob->to = {0, y - 10, 0};
    }
    SetBobbing(true);
}

void CustomerBase::SetBobbing(bool on) {
    engine::TweenPosition* bob = walkAnim.get();
    if (!bob) return;
    // The bob is part of the walk, so it keeps the level's time like the move
    // it goes with: under the pause pop-up the customer stands still.
    bob->scaledTime = true;
    bob->SetEnabled(on);
}

void CustomerBase::EntryMoveEnd() {
    walking_ = false;
    comingFrom_.reset();
    StandInFrontOfPassers();
    SetBobbing(false);
    Mirror(false);
    ExecHandlers(gamecore::GameEvent::Customer_Entry_Move_Finished, this);
}

// Passers-by go behind the counter's customers, and each went to the back as
// it set off or stepped back; so one that did so before this customer set off
// still stands in front of it. At its seat it now steps in front of every
// passer-by, the one leaving its seat too, and keeps its place among the
// others at the counter.
void CustomerBase::StandInFrontOfPassers() {
    engine::Object* row = object().parent();
    if (!row) return;
    int lastPasser = -1;
    for (size_t i = 0; i < row->childCount(); ++i) {
        auto* other = row->child(i)->Get<CustomerBase>();
        if (other && other != this && other->passing()) lastPasser = int(i);
    }
    if (lastPasser > object().siblingIndex()) object().SetSiblingIndex(lastPasser);
}

void CustomerBase::StepBack() {
    steppedBack_ = true;
    object().SetAsFirstSibling();
}

// The body, not the customer, changes size, so the walk keeps its path and
// the feet stay on the row.
void CustomerBase::Update() {
    engine::TweenPosition* bob = walkAnim.get();
    if (!bob) return;
    engine::Transform& body = bob->object().transform();
    float now = body.localScale().x, wanted = passing() ? kPasserScale : 1;
    if (now == wanted) return;
    float step = std::min(1.0f, kResizeRate * float(world().clock().deltaTime));
    float next = std::abs(wanted - now) < 0.002f ? wanted : now + (wanted - now) * step;
    body.SetLocalScale({next, next, 1});
}

void CustomerBase::EntryFinished() {
    walking_ = false;  // entries that rise in place end here without a walk
    comingFrom_.reset();
    ExecHandlers(gamecore::GameEvent::Customer_Entry_Finished, this);
}

CustomerOrder* CustomerBase::order() const {
    if (!orderRoot) return nullptr;
    return orderRoot->object().GetInChildren<CustomerOrder>(true);
}

bool CustomerBase::isOrderShowing() const {
    CustomerOrder* bubble = order();
    return bubble && bubble->object().activeInHierarchy();
}

bool CustomerBase::OneFoodReceived() {
    if (CustomerOrder* bubble = order()) {
        for (kit::NeedBase* dish : bubble->Dishes(false)) {
            if (dish->isReceived) continue;
            // The served dish's room goes as it lands, not when it closes.
            bubble->FitToDishes();
            return false;
        }
    }
    GameLogic::Count("Service_Any_Customer");
    GameLogic::Count("Service_Many_Customer");
    // Nothing is left to ask for: the bubble goes now, not when the customer
    // walks off. Paying still comes as the customer leaves.
    if (orderRoot) orderRoot->object().SetActive(false);
    AfterAllFoodReceived();
    return true;
}

void CustomerBase::AfterAllFoodReceived() { StepAfter(*this, 0.5, &CustomerBase::Exit); }

void CustomerBase::Exit() {
    if (orderRoot) orderRoot->object().SetActive(false);
    walking_ = true;  // also for visitors whose own walk out replaces the one below
    PlayExitAnimation();
    StepBack();
    ExecHandlers(gamecore::GameEvent::Customer_Exit_Start);
}

void CustomerBase::PlayExitAnimation() {
    walking_ = true;
    SetBobbing(true);
    // Sent away on its way in (the level has ended), it turns back rather
    // than walk past the counter of a finished stall.
    float exitX = comingFrom_
                      ? *comingFrom_
                      : CustomerSeat::OffScreen(CustomerSeat::GetEntryOrExitPosX(world().random()), object());
    Mirror(exitX > seat.targetPosX);
    if (!actionNode) actionNode = std::make_unique<actions::CCNode>();
    actionNode->CombineGameObject(&object());
    actionNode->StopAllActions();
    glm::vec3 at = object().transform().localPosition();
    float distance = glm::length(glm::vec2(exitX, entryExitPosY) - glm::vec2(at));
    float seconds = exitSpeed > 0 ? distance / exitSpeed : 0;
    actionNode->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(exitX, entryExitPosY)),
        CallStep(*this, &CustomerBase::ExitFinished)));
}

void CustomerBase::ExitFinished() {
    if (actionNode) actionNode->StopAllActions();
    ExecHandlers(gamecore::GameEvent::Customer_Exit_Finished);
    world().Destroy(object());
}

void CustomerBase::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    if (actionNode) actionNode->StopAllActions();
    CancelInvokes();
}

// ---- the paying customer ----

void NormalCustomer::OnStart() {
    engine::Ref<NormalCustomer> self(this);
    AddHandler(gamecore::GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (self) self->Exit();
        return false;
    });
    AddHandler(
        gamecore::GameEvent::Collect_Normal_Customer_Types, [self](const gamecore::EventPayload& payload) {
            if (auto* list = std::any_cast<std::vector<NormalCustomer*>*>(&payload); self && list && *list)
                (*list)->push_back(self.get());
            return false;
        });
    // Made in the frame before the level ended, it has missed the end's call:
    // it walks out now like the others.
    if (GameLogic::Is(&GameLogic::isGameEnded)) Exit();
}

void NormalCustomer::Play(std::string_view clip, bool loop) {
    if (engine::Skeleton* body = skeletonAnim.get(); body && body->FindClip(clip)) body->Play(clip, loop);
}

void NormalCustomer::Queue(std::string_view clip, bool loop) {
    if (engine::Skeleton* body = skeletonAnim.get(); body && body->FindClip(clip)) body->Queue(clip, loop);
}

void NormalCustomer::ShowMood(std::string_view mood) {
    if (engine::Skeleton* body = skeletonAnim.get()) body->skin = std::string(mood);
}

void NormalCustomer::PlayHappySound() {
    if (!angryAudio.empty()) kit::StopSound(angryAudio);
    if (happyAudio.empty()) return;
    kit::StopSound(happyAudio);
    kit::PlayOnce(happyAudio);
}

void NormalCustomer::PlayEntryAnimtion() {
    CustomerBase::PlayEntryAnimtion();
    Play("come", true);
}

void NormalCustomer::EntryMoveEnd() {
    CustomerBase::EntryMoveEnd();
    Play(GetStandbyAnimName(), true);
}

void NormalCustomer::EntryFinished() {
    CustomerBase::EntryFinished();
    StartDianCan();
}

void NormalCustomer::StartDianCan() {
    kit::PlayOnce("audio|order_show");
    if (!orderRoot) return;
    orderRoot->object().SetActive(true);
    orderRoot->CheckInstance();
    ShowMood("ordering");
    Play("order", false);
    Queue(GetStandbyAnimName(), true);
    if (CustomerOrder* bubble = order()) {
        gamecore::GameLevel* level = GameLogic::CurrentLevel();
        bubble->InitOrder(
            level ? level->GetNormalCustomerOrder(entryIndex) : std::vector<gamecore::FoodConfig>{}, true);
    }
    if (CustomerMgr* mgr = CustomerMgr::current()) mgr->ResortCustomers();
    // The stations that hear it tell the level, each as itself.
    ExecHandlers(gamecore::GameEvent::Customer_Dian_Can, this);
}

bool NormalCustomer::OneFoodReceived() {
    if (isInExit) return false;
    Play("happy", false);
    PlayHappySound();
    if (CustomerBase::OneFoodReceived()) return true;
    ShowMood("happy");
    Queue(GetStandbyAnimName(), true);
    if (NormalCustomerTimer* bar = timer()) bar->OneFoodReceived();
    return false;
}

void NormalCustomer::AfterAllFoodReceived() {
    CustomerBase::AfterAllFoodReceived();
    ShowMood("eating");
    Queue("eat", false);
    // The like counts as the bubble with its heart goes, not half a second
    // later as the customer walks off.
    GiveLikeWhenEarned(CountBill());
    if (NormalCustomerTimer* bar = timer()) bar->Stop();
}

NormalCustomerTimer* NormalCustomer::timer() const {
    return object().GetInChildren<NormalCustomerTimer>(true);
}

NormalCustomer::Bill NormalCustomer::CountBill() const {
    Bill bill;
    if (CustomerOrder* bubble = order()) {
        for (kit::NeedBase* dish : bubble->Dishes(true)) {
            ++bill.dishes;
            if (!dish->isReceived) continue;
            ++bill.received;
            bill.coins += dish->GetFoodPrice();
        }
    }
    return bill;
}

int NormalCustomer::GetFoodMoneyBeforePayment() const { return CountBill().coins; }

bool NormalCustomer::PayAndThank() {
    Bill bill = CountBill();
    GameLogic* running = GameLogic::current();
    if (bill.coins > 0) {
        int coins = running && running->isDoubleCoin ? bill.coins << 1 : bill.coins;
        if (running) running->AddCoin(coins);
        ExecHandlers(gamecore::GameEvent::Customer_Pay_Money, coins);
    }
    GiveLikeWhenEarned(bill);
    return bill.dishes > 0 && bill.received == bill.dishes;
}

void NormalCustomer::GiveLikeWhenEarned(const Bill& bill) {
    if (likeDecided_ || bill.dishes == 0 || bill.received != bill.dishes) return;
    likeDecided_ = true;
    GameLogic* running = GameLogic::current();
    NormalCustomerTimer* bar = timer();
    if (!(running && running->isGameEnded) && bar && bar->IsCanGetZan())
        ExecHandlers(gamecore::GameEvent::Customer_Give_Zan);
}

void NormalCustomer::LeaveCounter(bool allReceived) {
    NormalCustomerTimer* bar = timer();
    if (allReceived) {
        ShowMood("happy");
        Play("happy_leave", true);
    } else if (bar && bar->IsWillTimeOut()) {
        ShowMood("angry");
        Play(GetUnhappyLeaveAnimName(), true);
    } else {
        Play("come", true);
    }
    if (bar) world().Destroy(bar->object());
    CustomerBase::Exit();
}

void NormalCustomer::Exit() {
    if (isInExit) return;
    isInExit = true;
    LeaveCounter(PayAndThank());
}

void NormalCustomer::OnWillTimeOut() {
    ShowMood("angry");
    Play("unhappy", true);
    if (!angryAudio.empty()) kit::PlayOnce(angryAudio);
    ExecHandlers(gamecore::GameEvent::Customer_Will_Time_Out, headArea.get());
}

void NormalCustomer::OnTimeOut() {
    if (!ExecHandlers(gamecore::GameEvent::Customer_Time_Out, headArea.get())) Exit();
}

void NormalCustomer::OnUseDaoJuDanGao() {
    if (isInExit) return;
    PlayHappySound();
    ShowMood("happy");
    Play("happy", false);
    Queue(GetStandbyAnimName(), true);
    engine::Ref<NormalCustomer> self(this);
    LoadTemplateLater(*this, kCustomerBundle, "use_dan_gao_anim", [self](const engine::Template& effect) {
        if (!self || !self->toolEffectArea) return;
        engine::Object& made = self->world().Instantiate(effect, self->toolEffectArea.get());
        made.transform().SetLocalPosition({0, 0, 0});
        made.transform().SetLocalEulerAngles({0, 0, 0});
        made.transform().SetLocalScale(1);
    });
}

DEFINE_COMPONENT(CustomerBase);
DEFINE_COMPONENT(NormalCustomer);

}  // namespace gameplay
