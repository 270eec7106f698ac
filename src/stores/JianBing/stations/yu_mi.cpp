#include "stores/JianBing/stations/yu_mi.h"

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace jianbing {
using gamecore::FoodType;

kit::StationPlan MakeYuMi::Describe() const {
    return {
        .dish = FoodType::YuMi, .slotsItem = kYuMiGuo, .sourceEvent = std::string(GameEvent::Tap_Src_YuMi)};
}

engine::Routine MakeYuMiItem::Making() {
    BeginMaking();
    StartWorkingSound();
    SetShown(guoStatic, false);
    SetShown(smokeMake, true);
    kit::PlayClip(guoAnimation, "zhuing", {.loop = true});
    co_await engine::Wait(cookTime);

    // The corn is lifted out half a second after the boil ends.
    kit::PlayClip(guoAnimation, "zhuwan");
    co_await engine::Wait(0.5);
    PutIn(yuMiTemplate);
    MakeDone();
    kit::PlayOnce(recipe.sounds.done);
}

engine::Routine MakeYuMiItem::DoMakeInstant() {
    ShowInstantEffect();
    kit::PlayOnce(recipe.sounds.done);
    // Done at once, but the corn is only there half a second later; a tap
    // before then finds no corn and is ignored.
    curState = kit::CommonMakeState::Done;
    isCanFill = false;
    SetShown(guoStatic, false);
    kit::PlayClip(guoAnimation, "zhuwan");
    co_await engine::Wait(0.5);
    PutIn(yuMiTemplate);
    MakeDone();
}

void MakeYuMiItem::RestoreMake() {
    Cooker::RestoreMake();
    SetShown(guoStatic, true);
    kit::ResetClips(guoAnimation, false);
}

kit::OrderPlan NeedYuMi::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_YuMi),
            .price = kYuMiPrice,
            .counter = "Make_Many_YuMi"};
}

DEFINE_COMPONENT(MakeYuMi);
DEFINE_COMPONENT(MakeYuMiItem);
DEFINE_COMPONENT(DoneYuMi);
DEFINE_COMPONENT(NeedYuMi);
DEFINE_COMPONENT(SrcYuMi);

}  // namespace jianbing
