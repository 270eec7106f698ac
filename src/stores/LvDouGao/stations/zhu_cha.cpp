/*
 * Brews tea in pots and pours it into cups, with the kind carried along from source to order. A
 * tap on a done pot sends its kind through Request_Out_ZhuCha; MakeZhuCha offers it to the cups in
 * turn, and the pot is cleared only if one accepts. A cup keeps its kind in its ZhuChaTypesRoot,
 * which decides both whether it is full and what it is compared as.
 */
#include "stores/LvDouGao/stations/zhu_cha.h"

#include "stores/LvDouGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/touchable.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/ui/graphic.h"

namespace lvdougao {

// ---- The station ----

kit::StationPlan MakeZhuCha::Describe() const {
    return {.dish = gamecore::FoodType::ZhuCha,
            .slotsItem = kZhuChaGuo,
            .kindTapEvent = std::string(GameEvent::Tap_Src_ZhuCha),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kZhuChaGuo,
            .refillEvent = std::string(GameEvent::Request_Fill_ZhuCha_Pan),
            .hooksRushStart = true};
}

void MakeZhuCha::OnStart() {
    Station::OnStart();
    kit::AnswerWithPayload<ZhuChaType>(*this, GameEvent::Request_Out_ZhuCha, &MakeZhuCha::OnRequestOut);
}

bool MakeZhuCha::OnRequestOut(ZhuChaType kind) {
    // AddCha both tests and fills the cup, so the search must stop at the first true, or one pot
    // would fill several cups.
    return kit::FirstPlateThat<DoneZhuCha>(
               doneItemsRoot, [&](DoneZhuCha& cup) { return cup.AddCha(*this, kind); }) != nullptr;
}

// ---- One pot ----

kit::Recipe MakeZhuChaItem::Describe() const {
    return {.cookSeconds = kTeaSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kPotSounds,
            .doneHook = "OnZhuChaDone"};
}

kit::CookPoses MakeZhuChaItem::NamePoses() const {
    // Any kind but T1 gets the second name, so T2 cooks with "hongcha_cooking". The burnt pose is
    // shared by both.
    std::string tea = curType() == ZhuChaType::T1 ? "baicha" : "hongcha";
    return {.cooking = tea + "_cooking", .done = tea + "_done", .burnt = "hu", .burntLoops = false};
}

// The pot hops as the leaves go in and again when the tea is ready.
engine::Routine MakeZhuChaItem::Making() {
    if (rootScaleAnim) rootScaleAnim->Play(1);
    co_await PosedCooker::Making();
    if (rootScaleAnim) rootScaleAnim->Play(1);
}

void MakeZhuChaItem::OnTapDone() {
    // With no free cup the pot keeps its tea and nothing asks again; the player has to tap once
    // more.
    if (ExecHandlers(GameEvent::Request_Out_ZhuCha, curType())) RestoreMake();
}

// ---- The tea's picture ----

void ZhuChaTypesRoot::SetType(ZhuChaType aType) {
    type = aType;
    kit::ShowKindIn(object(), int(aType), t1, t2);
}

// ---- One cup ----

void DoneZhuCha::OnStart() {
    HeldPlate::OnStart();
    kit::SetTouchable(tapImage, HasFood());
}

bool DoneZhuCha::AddCha(MakeZhuCha& make, ZhuChaType type) {
    if (!cha || HasFood()) return false;
    // Setting the kind is what makes HasFood true, so it comes after the check above and before
    // the cup is opened to touches.
    cha->SetType(type);
    Land({});
    kit::SetTouchable(tapImage, true);
    kit::Hook("OnZhuChaOutDone", make, &object());
    return true;
}

void DoneZhuCha::Reset() {
    HeldPlate::Reset();
    // None makes HasFood false again, which lets AddCha refill the cup.
    if (cha) cha->SetType(ZhuChaType::None);
    kit::SetTouchable(tapImage, false);
}

// ---- The ordered tea ----

void NeedZhuCha::ShowOptions() {
    if (cha) cha->SetType(config.type);
}

// Each kind is priced by its own item.
kit::OrderPlan NeedZhuCha::Describe() const {
    // Any kind other than T1 takes the second price, None included.
    return {.sendEvent = std::string(GameEvent::Request_Send_ZhuCha),
            .price = config.type == ZhuChaType::T1 ? kTeaT1Price : kTeaT2Price};
}

DEFINE_COMPONENT(MakeZhuCha);
DEFINE_COMPONENT(MakeZhuChaItem);
DEFINE_COMPONENT(ZhuChaTypesRoot);
DEFINE_COMPONENT(DoneZhuCha);
DEFINE_COMPONENT(NeedZhuCha);
DEFINE_COMPONENT(SrcZhuChaT1);
DEFINE_COMPONENT(SrcZhuChaT2);

}  // namespace lvdougao
