/*
 * Runs a steamer basket from raw buns to finished ones as a timed routine. Making takes the full
 * course, while DoMakeInstant skips the steaming and keeps only the lid coming off; both end in
 * MakeDone. RestoreMake puts the basket's looks back, whichever point a routine had reached.
 */
#include "stores/JianBing/stations/bao_zi.h"

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace jianbing {
using gamecore::FoodType;

kit::StationPlan MakeBaoZi::Describe() const {
    return {.dish = FoodType::BaoZi,
            .slotsItem = kBaoZiLong,
            .sourceEvent = std::string(GameEvent::Tap_Src_BaoZi)};
}

engine::Object* MakeBaoZiItem::PutLid(const std::shared_ptr<const engine::Template>& lid) {
    return lid && gaiZiRoot ? &world().Instantiate(*lid, gaiZiRoot.get()) : nullptr;
}

// The fixed waits add 0.2 + 0.5 + 0.4 = 1.1 seconds to cookTime, so a cookTime of 4 takes about
// 5.1 in all.
engine::Routine MakeBaoZiItem::Making() {
    BeginMaking();
    engine::Object* raw = PutIn(inBaoZiTemplate);
    co_await engine::Wait(0.2);

    engine::Object* lid = PutLid(gaiZiInTemplate);
    SetShown(smokeMake, true);
    co_await engine::Wait(0.5);

    if (lid) world().Destroy(*lid);
    SetShown(guoStatic, false);
    kit::PlayClip(guoAnimation, "animation", {.loop = true});
    StartWorkingSound();
    co_await engine::Wait(cookTime);

    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    SetShown(guoStatic, true);
    kit::ResetClips(guoAnimation, false);
    // The finished buns go in before the raw ones are destroyed, so the basket is not left empty
    // between them.
    PutIn(doneBaoZiTemplate);
    if (raw) world().Destroy(*raw);
    lid = PutLid(gaiZiOutTemplate);
    co_await engine::Wait(0.4);

    if (lid) world().Destroy(*lid);
    MakeDone();
}

engine::Routine MakeBaoZiItem::DoMakeInstant() {
    ShowInstantEffect();
    kit::PlayOnce(recipe.sounds.done);
    // Set before the wait, so the basket already counts as done and takes no new buns while the
    // lid comes off.
    curState = kit::CommonMakeState::Done;
    isCanFill = false;
    PutIn(doneBaoZiTemplate);
    engine::Object* lid = PutLid(gaiZiOutTemplate);
    co_await engine::Wait(0.4);
    if (lid) world().Destroy(*lid);
    MakeDone();
}

void MakeBaoZiItem::RestoreMake() {
    Cooker::RestoreMake();
    kit::ResetClips(guoAnimation, false);
    SetShown(guoStatic, true);
    // A lid is otherwise known only to the routine that made it, so one left by a stopped routine
    // is found through its parent.
    if (gaiZiRoot)
        for (auto& child : gaiZiRoot->children()) world().Destroy(*child);
}

kit::OrderPlan NeedBaoZi::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_BaoZi),
            .price = kBaoZiPrice,
            .counter = "Make_Many_BaoZi"};
}

DEFINE_COMPONENT(MakeBaoZi);
DEFINE_COMPONENT(MakeBaoZiItem);
DEFINE_COMPONENT(DoneBaoZi);
DEFINE_COMPONENT(NeedBaoZi);
DEFINE_COMPONENT(SrcBaoZi);

}  // namespace jianbing
