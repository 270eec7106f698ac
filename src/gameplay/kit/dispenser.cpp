/*
 * Keeps a row of machines pouring without taps to start them. The station turns its events into
 * FillAll, which asks each machine's CheckFill; a machine then runs Making or DoMakeInstant, and
 * both end in PutCup. Serving the cup fires the station's refill event, which leads back to
 * FillAll and closes the loop. The plan's refillEvent must therefore be the same name in OnStart
 * and AfterServed.
 */
#include "gameplay/kit/dispenser.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/poses.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace kit {

void DispenserStation::OnStart() {
    Station::OnStart();
    HearWith(*this, gamecore::GameEvent::Rush_Time_Started, &DispenserStation::OnNotifyMake);
    std::string refill = Describe().refillEvent;
    if (refill.empty())
        engine::log::Error("{}: a dispenser station without a refill event", object().Path());
    else
        HearWith(*this, refill, &DispenserStation::OnNotifyMake);
}

void DispenserStation::OnNotifyNpcDianCan() {
    Station::OnNotifyNpcDianCan();
    FillAll();
}

void DispenserStation::FillAll() {
    for (Cooker* machine : Cookers()) machine->CheckFill();
}

engine::Routine DispenserMachine::Making() {
    BeginMaking();
    co_await engine::Wait(0.2);

    ShowPouring(true);
    StartWorkingSound();
    co_await engine::Wait(cookTime);

    StopWorkingSound();
    PlayOnce(recipe.sounds.done);
    ShowPouring(false);
    PutCup();
}

// This path does not call BeginMaking, so it sets the fill flag and the state itself, before its
// first wait.
engine::Routine DispenserMachine::DoMakeInstant() {
    isCanFill = false;
    curState = CommonMakeState::Making;
    ShowPouring(true, kInstantClipSpeed);
    co_await engine::Wait(recipe.instantSeconds.value_or(0.1f));

    ShowPouring(false);
    ShowInstantEffect();
    PlayOnce(recipe.sounds.done);
    PutCup();
}

// MakeDone runs even when PutIn returns no cup; only the placing is skipped.
void DispenserMachine::PutCup() {
    if (engine::Object* cup = PutIn(CupTemplate())) PlaceCup(*cup);
    MakeDone();
}

void DispenserMachine::RestoreMake() {
    Cooker::RestoreMake();
    ShowPouring(false);
}

void DispenserMachine::ShowPouring(bool pouring, float speed) {
    if (pouring) {
        PlayPose(jiQiAnimation, "cooking", {.loop = true, .speed = speed});
    } else {
        ResetPose(jiQiAnimation);
    }
}

void GradedPoseMachine::OnCreate() {
    // The pose names are built before the base OnCreate, so that a ShowPouring from there on finds
    // them filled. A set "cup" at grade 2 gives "cup2_cooking" and "cup2_standby".
    PoseSet poses = Poses();
    std::string set = std::string(poses.name) + GradeDigit(poses.grade);
    cookingAnimName = set + "_cooking";
    standbyAnimName = set + "_standby";
    DispenserMachine::OnCreate();
}

void GradedPoseMachine::ShowPouring(bool pouring, float speed) {
    if (pouring)
        PlayPose(jiQiAnimation, cookingAnimName, {.loop = true, .speed = speed});
    else
        PlayPose(jiQiAnimation, standbyAnimName);
}

void PlaceByGrades(engine::Object& cup, const std::vector<glm::vec2>& places, UpgradeItem machine,
                   UpgradeItem drink, std::string_view drinkName) {
    // Grades count from 1, so 4 is taken off to start at 0: grades 1 and 1 give 0, 2 and 3 give 5,
    // 3 and 3 give 8.
    int index = 3 * Grade(machine) + Grade(drink) - 4;
    if (index >= 0 && size_t(index) < places.size())
        cup.transform().SetLocalPosition({places[size_t(index)], 0});
    else
        engine::log::Error("invalid done {} local pos index:{}", drinkName, index);
}

void DispensedFood::AfterServed() {
    // The cup has left for the customer by now; its machine still stands in the station.
    auto* station = makeItem ? makeItem->object().GetInParent<DispenserStation>(true) : nullptr;
    if (station)
        ExecHandlers(station->Describe().refillEvent);
    else
        engine::log::Error("{}: a dispensed cup whose machine stands in no dispenser station",
                           object().Path());
}

DEFINE_COMPONENT(DispenserStation);
DEFINE_COMPONENT(DispenserMachine);
DEFINE_COMPONENT(GradedPoseMachine);
DEFINE_COMPONENT(DispensedFood);

}  // namespace kit
