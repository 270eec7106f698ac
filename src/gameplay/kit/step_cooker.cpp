/*
 * Runs a cooker through the steps of its plan as one coroutine, Making, which begins each step and
 * then waits for a time, a tap or ingredients. OnTap and TryAdd don't advance a step themselves:
 * they set tapped_, taken_ and landed_, which the coroutine's wait reads through StepOver. Food
 * that burns in mid-step can't go on to the next one until Revive puts the Making state back.
 * step_ is kEmpty at rest, an index into the plan's steps while cooking and DoneStep() once
 * finished; RestoreMake returns it to rest.
 */
#include "gameplay/kit/step_cooker.h"

#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/station.h"
#include "gameplay/running/game_logic.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/log.h"
#include "engine/scene/shown.h"

#include <algorithm>

namespace kit {
namespace {

using State = CommonMakeState;

void HideLook(const engine::Ref<engine::Object>& look) {
    if (!look) return;
    if (look->Get<engine::Skeleton>()) ResetClips(look, false);
    look->SetActive(false);
}

}  // namespace

void StepCooker::OnStart() {
    plan_ = Plan();
    Cooker::OnStart();
}

void StepCooker::Play(const std::vector<LookPlay>& plays) {
    for (const LookPlay& play : plays) {
        if (play.look >= plan_.looks.size()) {
            engine::log::Error("{}: no look {} to play '{}' on in step '{}'", object().Path(), play.look,
                               play.name, StepName());
            continue;
        }
        const auto& look = plan_.looks[play.look];
        // A speed of 1.5 plays at 3 when bySpeed is set and Speed() is 2, and at 1.5 otherwise.
        ClipPlay how{.loop = play.loop, .speed = play.speed * (play.bySpeed ? Speed() : 1)};
        switch (play.act) {
            case LookAct::Clip:
                how.reset = true;
                PlayClip(look, play.name, how);
                break;
            case LookAct::Pose: PlayPose(look, play.name, how); break;
            case LookAct::Show: SetShown(look, true); break;
            case LookAct::Hide: HideLook(look); break;
        }
    }
}

engine::Routine StepCooker::Making() {
    plan_ = Plan();
    recipe = plan_.recipe;
    cookTime = recipe.cookSeconds.Now();
    BeginMaking();
    for (int i = 0; i < DoneStep(); ++i) {
        const CookStep& step = plan_.steps[size_t(i)];
        bool waits = step.waitsForTap || !step.needs.empty();
        bool instant =
            !waits && step.instantSeconds && gameplay::GameLogic::Is(&gameplay::GameLogic::isInstantMake);
        // An instant time of 0 or less silences the step's sound, but its looks, ring and hook
        // still run.
        Begin(i, instant && *step.instantSeconds <= 0);
        if (waits) {
            // StepOver also demands the Making state, so this branch can skip the burnt check
            // below.
            co_await engine::WaitUntil([this] { return StepOver(); });
            continue;
        }
        if (instant) ShowInstantEffect();
        // Speed shortens just the step's own seconds: 2 s at speed 2 plus a share of 0.5 of an 8 s
        // cookTime gives 1 + 4 = 5 s.
        float seconds = instant ? *step.instantSeconds : step.seconds / Speed() + step.cookShare * cookTime;
        if (seconds > 0) co_await engine::Wait(seconds);
        // Food that burnt meanwhile goes on only once a revive brings it back.
        if (curState != State::Making)
            co_await engine::WaitUntil([this] { return curState == State::Making; });
    }
    // Set ahead of the calls below, so that they, and a later burn or revive, see the food as
    // finished.
    step_ = DoneStep();
    PlayOnce(recipe.sounds.done);
    Play(plan_.done);
    MakeDone();
    OnStep(step_);
}

void StepCooker::Begin(int index, bool skipped) {
    const CookStep& step = plan_.steps[size_t(index)];
    step_ = index;
    taken_.assign(step.needs.size(), false);
    landed_.assign(step.needs.size(), false);
    tapped_ = false;
    // Stop is handled before start, and WorkingIn replays the flags in this same order; the two
    // must agree, or a revive brings back the wrong sound.
    if (step.stopsWorking) StopWorkingSound();
    if (step.startsWorking && !workingSound) StartWorkingSound();
    if (step.smoke) SetShown(smokeMake, *step.smoke);
    RunRing(step.ring);
    Play(step.looks);
    if (!skipped && !step.sound.empty()) PlayOnce(step.sound);
    OnStep(index);
    Hook(step.hook, step.hookWithStation);
}

void StepCooker::Hook(const std::string& hook, bool withStation) {
    if (hook.empty()) return;
    if (auto* station = withStation ? object().GetInParent<Station>(true) : nullptr)
        kit::Hook(hook, *station, &object());
    else
        kit::Hook(hook, *this);
}

void StepCooker::RunRing(BurnRing ring) {
    if (!daoJiShi) return;
    switch (ring) {
        case BurnRing::Off: daoJiShi->Stop(); break;
        case BurnRing::Fresh: StartBurnRing(); break;
        case BurnRing::Carried:
            if (!daoJiShi->IsCounting()) StartBurnRing();
            break;
    }
}

// A tap step ends on the tap alone; one that waits for ingredients needs each of them landed, not
// merely taken.
bool StepCooker::StepOver() const {
    if (curState != State::Making) return false;
    if (plan_.steps[size_t(step_)].waitsForTap) return tapped_;
    return std::all_of(landed_.begin(), landed_.end(), [](bool landed) { return landed; });
}

int StepCooker::NeedIndex(std::string_view ingredient) const {
    if (step_ < 0 || step_ >= DoneStep()) return -1;
    const auto& needs = plan_.steps[size_t(step_)].needs;
    // Finds the first match, so the names within one step must differ.
    auto it =
        std::find_if(needs.begin(), needs.end(), [&](const auto& need) { return need.name == ingredient; });
    return it == needs.end() ? -1 : int(it - needs.begin());
}

bool StepCooker::WaitsFor(std::string_view ingredient) const {
    int i = NeedIndex(ingredient);
    if (curState != State::Making || i < 0 || taken_[size_t(i)]) return false;
    // In an ordered step the need before must be taken, though not yet landed: the third of three
    // waits on taken_[1].
    return !plan_.steps[size_t(step_)].inOrder || i == 0 || taken_[size_t(i) - 1];
}

std::string_view StepCooker::StepName() const {
    if (step_ == kEmpty) return "empty";
    if (step_ == DoneStep()) return "done";
    return plan_.steps[size_t(step_)].name;
}

bool StepCooker::WaitsForTap() const {
    return curState == State::Making && plan_.steps[size_t(step_)].waitsForTap && !tapped_;
}

bool StepCooker::HasTaken(std::string_view ingredient) const {
    int i = NeedIndex(ingredient);
    return i >= 0 && taken_[size_t(i)];
}

bool StepCooker::TryAdd(std::string_view ingredient) {
    if (!WaitsFor(ingredient)) return false;
    size_t i = size_t(NeedIndex(ingredient));
    const StepIngredient& need = plan_.steps[size_t(step_)].needs[i];
    // Marked at once, so a second tap can't add the ingredient again while it is on its way. It
    // lands later when the need has seconds: 0.6 s at speed 2 takes 0.3 s.
    taken_[i] = true;
    Play(need.looks);
    if (!need.sound.empty()) PlayOnce(need.sound);
    OnTaken(need.name);
    Hook(need.hook, need.hookWithStation);
    if (need.seconds > 0)
        StartRoutine(Land(i));
    else
        landed_[i] = true;
    return true;
}

engine::Routine StepCooker::Land(size_t need) {
    co_await engine::Wait(plan_.steps[size_t(step_)].needs[need].seconds / Speed());
    landed_[need] = true;
}

void StepCooker::OnKaoHu() {
    StopWorkingSound();
    SetShown(smokeMake, false);
    if (step_ != kEmpty) Play(step_ == DoneStep() ? plan_.burnt : plan_.steps[size_t(step_)].burnt);
    Cooker::OnKaoHu();
}

// A step that leaves smoke unset keeps the last setting: with true, unset, false, steps 0 and 1
// smoke and step 2 doesn't.
bool StepCooker::SmokeIn(int step) const {
    bool shown = false;
    for (int i = 0; i <= step; ++i)
        if (const auto& smoke = plan_.steps[size_t(i)].smoke) shown = *smoke;
    return shown;
}

bool StepCooker::WorkingIn(int step) const {
    bool working = false;
    for (int i = 0; i <= step; ++i) {
        const CookStep& s = plan_.steps[size_t(i)];
        if (s.stopsWorking) working = false;
        if (s.startsWorking) working = true;
    }
    return working;
}

// Food burnt in mid-step is put back here: returning to Making lets the coroutine go on, and smoke
// and working sound, both ended by OnKaoHu, are worked out again from the steps so far. Finished
// or unburnt food goes to the base.
void StepCooker::Revive() {
    if (curState != State::Hu || step_ == DoneStep()) {
        if (curState == State::Hu) Play(plan_.done);
        Cooker::Revive();
    } else {
        curState = State::Making;
        TakeBackBurnt();
        const CookStep& step = plan_.steps[size_t(step_)];
        SetShown(smokeMake, SmokeIn(step_));
        if (WorkingIn(step_)) StartWorkingSound();
        Play(step.revived.empty() ? step.looks : step.revived);
        OnRevived();
    }
    // A revive gives every ring a fresh start, burnt or not.
    if (curState == State::Making && plan_.steps[size_t(step_)].ring != BurnRing::Off) StartBurnRing();
}

void StepCooker::OnTap() {
    switch (curState) {
        case State::Reset:
            if (plan_.startsOnTap) CheckFill();
            break;
        case State::Making: {
            const CookStep& step = plan_.steps[size_t(step_)];
            if (step.waitsForTap)
                tapped_ = true;
            else if (step.needs.empty())  // a timed step; one waiting for ingredients wants those
                busySign.Show(*this, tapArea);
            break;
        }
        default: Cooker::OnTap();
    }
}

void StepCooker::OnTapDone() {
    if (plan_.outEvent.empty()) {
        Cooker::OnTapDone();
        return;
    }
    // A std::any matches by exact type, so the cast fixes the payload as Cooker* for its handlers.
    // Food that no handler takes stays in the cooker.
    if (ExecHandlers(plan_.outEvent, static_cast<Cooker*>(this))) RestoreMake();
}

void StepCooker::RestoreMake() {
    Cooker::RestoreMake();
    step_ = kEmpty;
    taken_.clear();
    landed_.clear();
    tapped_ = false;
    for (const auto& look : plan_.looks) HideLook(look);
    // Comes after the looks are hidden, or the rest looks would vanish too. CheckFill is last, as
    // it may start a new run that needs the cleared state.
    Play(plan_.rest);
    if (plan_.startsItself) CheckFill();
}

bool GiveFirst(const std::vector<Cooker*>& cookers, std::string_view ingredient) {
    for (Cooker* cooker : cookers)
        if (auto* stepped = dynamic_cast<StepCooker*>(cooker); stepped && stepped->TryAdd(ingredient))
            return true;
    return false;
}

DEFINE_COMPONENT(StepCooker);

}  // namespace kit
