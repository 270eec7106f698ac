/*
 * Carries a cooker through filling, cooking, done, burnt and emptied, with curState deciding what
 * taps and revives do. CheckFill starts a store's routine, which calls the protected steps here
 * and ends in MakeDone. That starts the burn ring, whose time-out leads to OnKaoHu. RestoreMake
 * brings every path back to an empty cooker that can be filled.
 */
#include "gameplay/kit/cooker.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace kit {
namespace GameEvent = gamecore::GameEvent;

void Cooker::OnStart() {
    recipe = Describe();
    cookTime = recipe.cookSeconds.Now();
    BindTaps(tapArea, *this, &Cooker::OnTap, &Cooker::OnDoubleTap);
    // The handler holds a reference rather than a bare pointer, so a revive sent after the cooker
    // is gone does nothing.
    auto revive = [self = engine::Ref<Cooker>(this)](const gamecore::EventPayload&) {
        if (self) self->Revive();
        return false;
    };
    AddHandler(GameEvent::Revive_No_Kao_Hu, revive);
    AddHandler(GameEvent::Revive_No_Abandon, revive);
    RestoreMake();
}

bool Cooker::CheckFill() {
    if (!isCanFill) return false;
    if (!started()) {
        // A cooker shown in this very frame starts now rather than after its first update.
        recipe = Describe();
        cookTime = recipe.cookSeconds.Now();
    }
    using gameplay::GameLogic;
    // isCanFill is not cleared here but in BeginMaking or MakeDone, so a store's routine must
    // reach one of them before the next fill request, or a second routine would start beside it.
    StartRoutine(GameLogic::Is(&GameLogic::isInstantMake) ? DoMakeInstant() : Making());
    return true;
}

void Cooker::BeginMaking() {
    isCanFill = false;
    curState = CommonMakeState::Making;
    if (!recipe.sounds.begin.empty()) PlayOnce(recipe.sounds.begin);
}

void Cooker::StartWorkingSound() {
    if (!recipe.sounds.working.empty()) workingSound = PlayLooped(recipe.sounds.working);
}

void Cooker::StopWorkingSound() {
    StopSound(workingSound);
    workingSound = 0;
}

void Cooker::StopBurntSound() {
    StopSound(makeBurntAudioIdx);
    makeBurntAudioIdx = 0;
}

void Cooker::MakeDone() {
    isCanFill = false;
    if (!recipe.workingWhileDone) StopWorkingSound();
    SetShown(smokeMake, false);
    SetShown(smokeDone, true);
    curState = CommonMakeState::Done;
    // A ring that a cooking step left running is restarted for the burn, or stopped when done food
    // is not to burn by itself.
    if (recipe.burnsWhenDone)
        StartBurnRing();
    else if (daoJiShi)
        daoJiShi->Stop();
    if (!recipe.doneHook.empty()) Hook(recipe.doneHook, *this);
}

void Cooker::StartBurnRing() {
    if (recipe.burnSeconds <= 0 || !daoJiShi) return;
    daoJiShi->BurnAfter(recipe.burnSeconds, *this, &Cooker::OnKaoHu);
}

void Cooker::OnKaoHu() {
    if (!recipe.sounds.burnt.empty()) makeBurntAudioIdx = PlayOnce(recipe.sounds.burnt);
    SetShown(smokeDone, false);
    SetShown(smokeHu, true);
    ShowContent(false);
    // The burnt food hangs under the cooker, not under contentRoot, so ShowContent and
    // ClearContent do not touch it and it needs its own clean-up. An existing one is kept rather
    // than doubled.
    if (auto food = BurntFood(); food && !burnt)
        burnt = engine::Ref<engine::Object>(world().Instantiate(*food, &object()));
    // Handlers run before curState becomes Hu, and get no event when there is no burnt object to
    // pass.
    if (burnt) ExecHandlers(GameEvent::Kao_Hu_Le, burnt.get());
    curState = CommonMakeState::Hu;
}

void Cooker::Revive() {
    if (curState == CommonMakeState::Hu) {
        curState = CommonMakeState::Done;
        TakeBackBurnt();
        SetShown(smokeDone, true);
        OnRevived();
    }
    // Food that was done but not yet burnt also gets a full new countdown, not just food brought
    // back from Hu.
    if (curState == CommonMakeState::Done && recipe.burnsWhenDone) StartBurnRing();
}

void Cooker::TakeBackBurnt() {
    SetShown(smokeHu, false);
    if (burnt) world().Destroy(*burnt);
    burnt = {};
    ShowContent(true);
    StopBurntSound();
}

void Cooker::OnTap() {
    if (curState == CommonMakeState::Done)
        OnTapDone();
    else if (curState == CommonMakeState::Making)
        busySign.Show(*this, tapArea);
}

void Cooker::OnDoubleTap() {
    if (curState != CommonMakeState::Hu) return;
    if (burnt) ExecHandlers(GameEvent::Request_Abandon_Food, burnt.get());
    // The reference is dropped before RestoreMake, which would otherwise destroy the object just
    // passed to the handlers.
    burnt = {};
    RestoreMake();
}

void Cooker::OnTapDone() {
    if (!contentRoot) return;
    // The food may not exist yet (a pot still lifting its corn): the tap goes to nothing.
    if (auto* food = contentRoot->GetInChildren<DoneBase>()) food->OnTap();
}

void Cooker::ShowInstantEffect() { instantFlash.Show(object(), instantCookEffect); }

engine::Object* Cooker::PutIn(const std::shared_ptr<const engine::Template>& food) {
    if (!food || !contentRoot) return nullptr;
    return &world().Instantiate(*food, contentRoot.get());
}

void Cooker::ShowContent(bool shown) {
    if (!contentRoot) return;
    // Hides the children one by one and leaves contentRoot itself active.
    for (auto& child : contentRoot->children()) child->SetActive(shown);
}

void Cooker::ClearContent() {
    if (!contentRoot) return;
    for (auto& child : contentRoot->children()) world().Destroy(*child);
}

void Cooker::RestoreMake() {
    // Routines stop before anything is cleared, so no pending cooking step can put food into the
    // emptied cooker or mark it done.
    StopAllRoutines();
    curState = CommonMakeState::Reset;
    isCanFill = true;
    SetShown(smokeMake, false);
    SetShown(smokeDone, false);
    SetShown(smokeHu, false);
    if (burnt) world().Destroy(*burnt);
    burnt = {};
    instantFlash.Clear();
    if (daoJiShi) daoJiShi->Stop();
    ClearContent();
    StopWorkingSound();
    StopBurntSound();
}

// Unlike RestoreMake, this leaves curState, the food and the smokes alone.
void Cooker::Freeze() {
    StopAllRoutines();
    StopWorkingSound();
    StopBurntSound();
}

void Cooker::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    StopWorkingSound();
}

DEFINE_COMPONENT(Cooker);

}  // namespace kit
