/*
 * Gives some visitors their own entry, exit or payment on top of NpcBase. RisingNpc replaces the
 * walk with lists of timed steps, and its two play methods add a callback at the end of the list
 * that hands control back to the usual visit. Subclasses change the lists or the depth and leave
 * the playing alone. The woman keeps the walk and switches clips around it.
 */
#include "story/customer/npc_kinds.h"

#include "gamecore/level/game_level.h"
#include "gameplay/customers/customer_steps.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "actions/composite_actions.h"
#include "actions/eases.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace story {
namespace {

using Step = std::shared_ptr<actions::CCFiniteTimeAction>;

constexpr int kAmusementParkFirstLevel = 751;
constexpr int kDogsLastMainChapterLevel = 330;  // the dog leaves quietly there
constexpr int kSpringFestivalStore = 302;

// Gives 0 without a level, which matches neither level constant above, so the ordinary behaviour
// applies.
int LevelNumber() {
    gamecore::GameLevel* level = gameplay::GameLogic::CurrentLevel();
    return level ? level->levelIndex.value : 0;
}

// The cast is unchecked, so the step passed in must be an interval action such as a move. A
// CCCallFunc must not be wrapped here or in EaseIn.
Step EaseOut(float rate, const Step& move) {
    return std::make_shared<actions::CCEaseOut>(std::static_pointer_cast<actions::CCActionInterval>(move),
                                                rate);
}
Step EaseIn(float rate, const Step& move) {
    return std::make_shared<actions::CCEaseIn>(std::static_pointer_cast<actions::CCActionInterval>(move),
                                               rate);
}
Step Pause(float seconds) { return std::make_shared<actions::CCDelayTime>(seconds); }

}  // namespace

void NpcBoy::OnStart() {
    NpcBase::OnStart();
    // Set after the base has started. Exit then skips Pay, and PaysForFood answers false.
    if (LevelNumber() == kAmusementParkFirstLevel) isNeedPayMoney = false;
}

void RisingNpc::InitWithSeat(const gameplay::CustomerSeat& given, engine::Transform& root) {
    seat = given;
    object().SetParent(&root.object(), false);
    // Starts at the seat's own x, hidden below the line: with the line at 80 and a depth of 168
    // the visitor begins at y -88.
    transform().SetLocalPosition({seat.targetPosX, entryExitPosY - Depth(), 0});
    entrySpeed = exitSpeed = kSpeed;
    Entry();
}

// The height is absolute, counted from the walking line and not from the previous step. With the
// line at 80, a dy of -60 means y 20 wherever the visitor was.
Step RisingNpc::MoveTo(float dy, float seconds) const {
    return std::make_shared<actions::CCMoveTo>(seconds,
                                               actions::CCPoint(seat.targetPosX, entryExitPosY + dy));
}

std::vector<Step> RisingNpc::EntrySteps() {
    // Waits, overshoots the line by 20, settles on it and waits again, 2.7 seconds in all.
    return {Pause(1), EaseOut(1, MoveTo(20, 0.5f)), EaseOut(2, EaseIn(1, MoveTo(0, 0.2f))), Pause(1)};
}

std::vector<Step> RisingNpc::ExitSteps() {
    // A small hop of 10, then a drop to -180, which is as deep as the deepest start in these
    // classes, the cat's.
    return {EaseOut(2, MoveTo(10, 0.2f)), EaseIn(2, MoveTo(-180, 0.5f)), Pause(1.5f)};
}

void RisingNpc::PlayEntryAnimtion() {
    actionNode = std::make_unique<actions::CCNode>();
    actionNode->CombineGameObject(&object());
    std::vector<Step> steps = EntrySteps();
    // EntryFinished is virtual, so the pointer to the base's method still reaches
    // NpcBase::EntryFinished and sends the visitor to the front. The exit callback below works the
    // same way.
    steps.push_back(gameplay::CallStep(*this, &gameplay::CustomerBase::EntryFinished));
    actionNode->RunAction(std::make_shared<actions::CCSequence>(steps));
}

void RisingNpc::PlayExitAnimation() {
    if (!actionNode) actionNode = std::make_unique<actions::CCNode>();
    actionNode->CombineGameObject(&object());
    // Clears whatever an earlier move left on the node, so that it can't pull against the exit.
    actionNode->StopAllActions();
    std::vector<Step> steps = ExitSteps();
    steps.push_back(gameplay::CallStep(*this, &gameplay::CustomerBase::ExitFinished));
    actionNode->RunAction(std::make_shared<actions::CCSequence>(steps));
    object().SetAsFirstSibling();
}

void NpcDog::OnCreate() {
    NpcBase::OnCreate();
    // Done at creation because InitWithSeat and MoveTo both measure from entryExitPosY.
    if (playerdata::UserDataMgr::Instance().curChooseGameType.value == kSpringFestivalStore)
        entryExitPosY = 80;
}

std::vector<Step> NpcDog::EntrySteps() {
    // Peeks up to -40, slips to -60, ducks back to its starting depth of -168, then jumps to 10
    // and lands on the line. The steps add up to 3.6 seconds.
    return {Pause(1),
            EaseOut(1, MoveTo(-40, 0.2f)),
            EaseIn(1, MoveTo(-60, 0.2f)),
            Pause(0.5f),
            MoveTo(-168, 0.2f),
            Pause(0.8f),
            EaseOut(1, MoveTo(10, 0.3f)),
            EaseIn(1, MoveTo(0, 0.2f)),
            Pause(0.2f)};
}

std::vector<Step> NpcDog::ExitSteps() {
    std::vector<Step> steps = {EaseOut(2, MoveTo(20, 0.2f))};
    // The sound is a step between the hop and the drop, so it plays as the dog starts to go down.
    if (LevelNumber() != kDogsLastMainChapterLevel)
        steps.push_back(std::make_shared<actions::CCCallFunc>([] { kit::PlayOnce("audio|npc_dog_exit"); }));
    steps.push_back(EaseIn(2, MoveTo(-168, 0.3f)));
    steps.push_back(Pause(1.5f));
    return steps;
}

void NpcWoman::PlayEntryAnimtion() {
    NpcBase::PlayEntryAnimtion();
    // The clip change runs on its own timer beside the walk, so it must use the walk's distance
    // and speed: 870 units at 290 give 3 seconds.
    float seconds = std::max(0.f, std::abs(seat.targetPosX - transform().localPosition().x) / entrySpeed);
    gameplay::StepAfter(*this, seconds, &NpcWoman::SwitchToStandby);
}

void NpcWoman::SwitchToStandby() {
    // Her entry began with the walk clip in place of the standby pose, so the chapter's pose is
    // chosen here, on arrival.
    SetStandbyIndex(EntryStandbyIndex());
    PlayAnim("standby");
}

void NpcWoman::PlayExitAnimation() {
    NpcBase::PlayExitAnimation();
    PlayAnim("walk");
}

// A visitor class needs its COMPONENT in the header matched by a line here, the plain ones made by
// the macro included.
DEFINE_COMPONENT(NpcAstronaut);
DEFINE_COMPONENT(NpcCollege);
DEFINE_COMPONENT(NpcTwins);
DEFINE_COMPONENT(NpcIT);
DEFINE_COMPONENT(NpcBoy);
DEFINE_COMPONENT(RisingNpc);
DEFINE_COMPONENT(NpcCat);
DEFINE_COMPONENT(NpcLittleC);
DEFINE_COMPONENT(NpcDog);
DEFINE_COMPONENT(NpcWoman);
DEFINE_COMPONENT(NpcAunty);
DEFINE_COMPONENT(NpcBoss);
DEFINE_COMPONENT(NpcDriver);
DEFINE_COMPONENT(NpcFisher);
DEFINE_COMPONENT(NpcGirl);
DEFINE_COMPONENT(NpcGrandpa);
DEFINE_COMPONENT(NpcLittleBoy);
DEFINE_COMPONENT(NpcNaturalist);
DEFINE_COMPONENT(NpcRapper);
DEFINE_COMPONENT(NpcReporter);
DEFINE_COMPONENT(NpcRockGirl);
DEFINE_COMPONENT(NpcWuZhiNv);

}  // namespace story
