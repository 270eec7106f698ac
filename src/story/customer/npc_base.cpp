/*
 * Runs a story visitor's visit as a chain of timed moves and game events. The end of the entry
 * raises NPC_Go_Front; its handler brings the visitor forward, and the end of that move starts the
 * dialogue. The dialogue's end raises NPC_Go_Back, and once the visitor is back npcGameState
 * decides between ordering and leaving. Both halves of the chapter use this loop, so the state
 * must change before the next step reads it. Two action nodes work side by side: actionNode moves
 * the visitor, modelNode_ moves the model inside it.
 */
#include "story/customer/npc_base.h"

#include "story/data/npc_data_mgr.h"
#include "story/dialogue/npc_dui_hua.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/customers/customer_steps.h"
#include "gameplay/customers/template_loading.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/panel/game_common_ui.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "framework/assets/external_prefab.h"

#include <glm/geometric.hpp>

namespace story {
namespace {

namespace GameEvent = gamecore::GameEvent;

// Null when no level is current, so the callers below test it before use.
gamecore::GameLevel* Level() { return gameplay::GameLogic::CurrentLevel(); }

// At the front the model's feet stand this far under the top of its counter.
constexpr float kFeetUnderFrontCounter = 16;

void SetCooking(bool on) {
    if (gameplay::GameLogic* game = gameplay::GameLogic::current()) game->SetIsCanCooking(on);
}

}  // namespace

int NpcBase::Chapter() const { return Level() ? Level()->npcDuiHuaChapter : 1; }

int NpcBase::EntryStandbyIndex() const {
    return NpcDataMgr::Instance().GetChapterItem(type, Chapter()).npcEntryStandbyIndex;
}

void NpcBase::OnStart() {
    CustomerBase::OnStart();
    // Read before PoseModel can move the model, because this is the height it returns to when the
    // visitor goes back to its seat.
    if (walkAnim) seatModelY_ = walkAnim->object().transform().localPosition().y;
    SetLookEnable(false);
    RaiseDialogue();
    // The handlers hold a reference and test it, so an event that arrives after the visitor is
    // gone does nothing.
    engine::Ref<NpcBase> self(this);
    AddHandler(GameEvent::NPC_Go_Front, [self](const auto&) { return self && self->OnNpcGoFront(); });
    AddHandler(GameEvent::NPC_Dui_Hua_Finished,
               [self](const auto&) { return self && self->OnDuiHuaFinished(); });
    AddHandler(GameEvent::NPC_Go_Back, [self](const auto&) { return self && self->OnNpcGoBack(); });
    AddHandler(GameEvent::On_Guide_Enabled, [self](const auto&) {
        // Quietly: a step may show before the model's picture is in.
        if (self) self->restingModel_.Rest(self->object().GetInChildren<engine::Animator>(true));
        return false;
    });
    AddHandler(GameEvent::On_Guide_Disabled, [self](const auto&) {
        if (self) self->restingModel_.Wake();
        return false;
    });
}

// The visitor stands behind the counter and grows when it comes to the front,
// but its talk must fill the screen over the kitchen and leave the skip
// button in reach; so the holder joins the level's shared buttons, just
// before them, and goes with the visitor.
void NpcBase::RaiseDialogue() {
    engine::Object* holder = duiHuaRoot ? &duiHuaRoot->object() : nullptr;
    if (!holder) return;
    engine::Object* top = &object();
    while (top->parent()) top = top->parent();
    auto* buttons = top->GetInChildren<gameplay::GameCommonUI>(true);
    if (!buttons || !buttons->object().parent()) return;
    // The holder takes over the buttons' index and pushes them one place on: with the buttons at
    // 3, the holder becomes 3 and they become 4. The result is that the buttons stay above the
    // talk.
    int place = buttons->object().siblingIndex();
    holder->SetParent(buttons->object().parent(), false);
    holder->SetSiblingIndex(place);
}

void NpcBase::OnDestroy() {
    // After RaiseDialogue the holder is no longer below the visitor and would outlive it. When
    // RaiseDialogue gave up early it is still a child, and goes with the visitor without this
    // call.
    if (duiHuaRoot && !duiHuaRoot->object().IsChildOf(object())) world().Destroy(duiHuaRoot->object());
    if (modelNode_) modelNode_->StopAllActions();
    CustomerBase::OnDestroy();
}

void NpcBase::InitWithSeat(const gameplay::CustomerSeat& given, engine::Transform& root) {
    seat = given;
    object().SetParent(&root.object(), false);
    float x = gameplay::CustomerSeat::OffScreen(
        gameplay::CustomerSeat::GetEntryOrExitPosXForNpc(world().random(), type, true), object());
    transform().SetLocalPosition({x, entryExitPosY, 0});
    // Both speeds must be set before Entry, since walking times are distances divided by them.
    entrySpeed = exitSpeed = kSpeed;
    Entry();
}

void NpcBase::StartEntryStandbyAnim() {
    // The index goes in before the trigger, so that the chapter's pose is already chosen when the
    // animator reacts.
    SetStandbyIndex(EntryStandbyIndex());
    PlayAnim("reset_state");
}

void NpcBase::EntryFinished() {
    CustomerBase::EntryFinished();
    // Answered by this visitor's own handler from OnStart, which leads to OnNpcGoFront.
    ExecHandlers(GameEvent::NPC_Go_Front);
}

bool NpcBase::OnNpcGoFront() {
    // Taken anew on both trips to the front, before the move starts, because OnNpcGoBack returns
    // to this point.
    oriPos = transform().localPosition();
    if (!actionNode) actionNode = std::make_unique<actions::CCNode>();
    actionNode->CombineGameObject(&object());
    actionNode->StopAllActions();
    float scale = GetDuiHuaScale();
    // The move and the growth share the same 0.5 seconds, then 0.6 seconds pass, so the dialogue
    // starts 1.1 seconds after the event. Position and scale come from virtual methods, which is
    // how a subclass changes its stand.
    actionNode->RunAction(actions::CCSequence::Create(
        actions::CCSpawn::Create(std::make_shared<actions::CCMoveTo>(0.5f, GetFrontPos()),
                                 std::make_shared<actions::CCScaleTo3D>(0.5f, scale, scale, scale)),
        std::make_shared<actions::CCDelayTime>(0.6f), gameplay::CallStep(*this, &NpcBase::GoFrontFinished)));
    PoseModel(true, 0.5f);
    return false;
}

void NpcBase::PoseModel(bool atFront, float seconds) {
    if (!walkAnim) return;
    engine::Object& model = walkAnim->object();
    // Bobbing stays off while the visitor poses and talks; PlayExitAnimation turns it on again for
    // the walk out.
    SetBobbing(false);
    float y = seatModelY_;
    // With the counter at y 40 the model goes to 40 - 16 = 24. Without a counter it keeps its seat
    // height at the front too. The x is left as it is.
    if (atFront && frontCounter) y = frontCounter->transform().localPosition().y - kFeetUnderFrontCounter;
    if (!modelNode_) modelNode_ = std::make_unique<actions::CCNode>();
    modelNode_->CombineGameObject(&model);
    modelNode_->StopAllActions();
    modelNode_->RunAction(std::make_shared<actions::CCMoveTo>(
        seconds, actions::CCPoint(model.transform().localPosition().x, y)));
}

void NpcBase::GoFrontFinished() {
    // The state picks the half of the chapter: Before_Meal on the first trip, After_Meal on the
    // second.
    std::vector<DuiHuaItem> lines = NpcDataMgr::Instance().GetDuiHuaList(type, Chapter(), npcGameState);
    framework::ExternalPrefab* holder = duiHuaRoot.get();
    // The instance is asked for before the player is looked up, since the player lives inside it.
    if (holder) holder->CheckInstance();
    NpcDuiHua* player =
        holder && holder->instance() ? holder->instance()->GetInChildren<NpcDuiHua>(true) : nullptr;
    if (!player) {
        engine::log::Error("{}: no dialogue player under its dialogue holder", object().name());
        return;
    }
    player->StartDuiHua(CheckAnimator(), std::move(lines), type, npcGameState);
    ExecHandlers(GameEvent::NPC_Dui_Hua_Start);
}

// Virtual, so that a visitor can put something of its own between the talk and the way back.
bool NpcBase::OnDuiHuaFinished() {
    ExecHandlers(GameEvent::NPC_Go_Back);
    return false;
}

bool NpcBase::OnNpcGoBack() {
    if (!actionNode) return false;
    actionNode->StopAllActions();
    // Undoes the trip to the front: back to oriPos at scale 1 in 0.5 seconds, then a 0.2 second
    // wait before GoBackFinished.
    actionNode->RunAction(actions::CCSequence::Create(
        actions::CCSpawn::Create(
            std::make_shared<actions::CCMoveTo>(0.5f, actions::CCPoint(oriPos.x, oriPos.y)),
            std::make_shared<actions::CCScaleTo3D>(0.5f, 1.f, 1.f, 1.f)),
        std::make_shared<actions::CCDelayTime>(0.2f), gameplay::CallStep(*this, &NpcBase::GoBackFinished)));
    PoseModel(false, 0.5f);
    return false;
}

void NpcBase::Later(void (NpcBase::*step)()) { gameplay::StepAfter(*this, 0.5, step); }

void NpcBase::GoBackFinished() {
    // Any state but Before_Meal means the second half has been told, so the visitor leaves half a
    // second later. The first time round it moves on to In_Meal and orders.
    if (npcGameState != NpcGameState::Before_Meal) {
        Later(&NpcBase::Exit);
        return;
    }
    npcGameState = NpcGameState::In_Meal;
    SetLookEnable(true);
    StartDianCan();
}

void NpcBase::StartDianCan() {
    if (orderRoot) {
        // The bubble's holder is switched on and its instance checked before order() is asked for,
        // so that a bubble made by that call is found.
        orderRoot->object().SetActive(true);
        orderRoot->CheckInstance();
    }
    if (gameplay::CustomerOrder* bubble = order())
        bubble->InitOrder(Level() ? Level()->GetNpcOrder() : std::vector<gamecore::FoodConfig>{}, false);
    // Stations that look at the visitor read it as any customer.
    ExecHandlers(GameEvent::NPC_Dian_Can, static_cast<gameplay::CustomerBase*>(this));
    SetCooking(true);
}

void NpcBase::AfterAllFoodReceived() {
    ExecHandlers(GameEvent::NPC_All_Food_Received);
    SetCooking(false);
    // Must precede the list lookup below, which uses the state to ask for the second half's lines.
    // Cooking remains off from here until ExitFinished.
    npcGameState = NpcGameState::After_Meal;
    bool skipped = Level() && Level()->isSkipStorySetted;
    bool none = NpcDataMgr::Instance().GetDuiHuaList(type, Chapter(), npcGameState).empty();
    // A skipped story or a chapter without a second half goes straight to Exit, and the trip to
    // the front is left out.
    Later(skipped || none ? &NpcBase::Exit : &NpcBase::GotoAfterMealStory);
}

void NpcBase::GotoAfterMealStory() {
    if (orderRoot) orderRoot->object().SetActive(false);
    SetLookEnable(false);
    ExecHandlers(GameEvent::NPC_Go_Front);
}

void NpcBase::Pay() {
    // Sums received dishes and leaves out the others: with 30 and 45 received and a third dish
    // missing the sum is 75, or 150 while coins are doubled.
    int sum = 0;
    if (gameplay::CustomerOrder* bubble = order())
        for (kit::NeedBase* dish : bubble->Dishes(true))
            if (dish->isReceived) sum += dish->GetFoodPrice();
    if (gameplay::GameLogic::Is(&gameplay::GameLogic::isDoubleCoin)) sum *= 2;
    playerdata::UserDataMgr::Instance().UpdateUserCoin(sum, false);
    if (!flyCoins) return;  // the coins are credited; nothing here draws their flight
    engine::Ref<engine::Object> from = payMoneyStartPos;
    // The template arrives later, by which time the visitor may be gone or the hook cleared; hence
    // the reference to self and the second test of flyCoins.
    gameplay::LoadTemplateLater(
        *this, "prefab/util", "add_coin_anim",
        [self = engine::Ref<NpcBase>(this), from](const engine::Template& anim) {
            if (!self) return;
            engine::Object& coins = self->world().Instantiate(anim, self->object().parent());
            glm::vec3 at = from ? from->transform().position() : self->transform().position();
            coins.transform().SetPosition(at);
            if (flyCoins) flyCoins(coins, at);
        });
}

void NpcBase::Exit() {
    // Payment sits here rather than after the second half, so a visitor whose story was skipped
    // pays as well. The chapter is saved before the walk out begins.
    if (isNeedPayMoney) Pay();
    if (Level()) Level()->SaveNpcStoryProcess();
    SetLookEnable(false);
    CustomerBase::Exit();
}

void NpcBase::PlayExitAnimation() {
    SetBobbing(true);
    float exitX = gameplay::CustomerSeat::OffScreen(
        gameplay::CustomerSeat::GetEntryOrExitPosXForNpc(world().random(), type, false), object());
    if (!actionNode) actionNode = std::make_unique<actions::CCNode>();
    actionNode->CombineGameObject(&object());
    actionNode->StopAllActions();
    glm::vec3 at = transform().localPosition();
    // Straight-line distance over speed keeps the pace even from wherever the visitor stands: 580
    // units at 290 take 2 seconds.
    float seconds = glm::length(glm::vec2(exitX, entryExitPosY) - glm::vec2(at)) / exitSpeed;
    actionNode->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(exitX, entryExitPosY)),
        gameplay::CallStep(*this, &NpcBase::ExitFinished)));
    // As the first sibling the leaving visitor is drawn behind the others.
    object().SetAsFirstSibling();
}

void NpcBase::ExitFinished() {
    // Gives back the cooking that AfterAllFoodReceived switched off.
    SetCooking(true);
    ExecHandlers(GameEvent::NPC_Exit_Finished);
    CustomerBase::ExitFinished();
}

engine::Animator* NpcBase::CheckAnimator() { return model_.CheckAnimator(object()); }
void NpcBase::SetStandbyIndex(int index) { model_.SetStandbyIndex(object(), index); }
void NpcBase::PlayAnim(std::string_view trigger) { model_.PlayAnim(object(), trigger); }
void NpcBase::SetLookEnable(bool enable) { model_.SetLookEnable(object(), enable); }

DEFINE_COMPONENT(NpcBase);

}  // namespace story
