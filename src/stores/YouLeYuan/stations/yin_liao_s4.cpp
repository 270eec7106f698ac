/*
 * Takes a park drink from plain cup to served order. A flavour source's event reaches the station,
 * which offers the flavour to the machines' cups in turn until one takes it. What a cup holds is
 * kept only in which of its pictures shows: AddFlavour switches them, and the order options and
 * tap rules read them back.
 */
#include "stores/YouLeYuan/stations/yin_liao_s4.h"

#include "stores/YouLeYuan/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"

namespace youleyuan {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeYinLiaoS4::Describe() const {
    return {.dish = gamecore::FoodType::YinLiaoS4,
            .slotsItem = kYinLiaoS4Ji,
            .hideWhenClosed = true,
            .refillEvent = std::string(GameEvent::Request_Make_Yin_Liao_S4)};
}

void MakeYinLiaoS4::OnStart() {
    DispenserStation::OnStart();
    // Both handlers test this reference before use and answer false when it is empty.
    engine::Ref<MakeYinLiaoS4> self(this);
    AddHandler(GameEvent::Tap_Src_Yin_Liao_S4_T1,
               [self](const gamecore::EventPayload&) { return self && self->Flavour(true); });
    AddHandler(GameEvent::Tap_Src_Yin_Liao_S4_T2,
               [self](const gamecore::EventPayload&) { return self && self->Flavour(false); });
}

bool MakeYinLiaoS4::Flavour(bool isT1) {
    // With one machine still filling, the next holding a flavoured cup and the third a plain one,
    // the first has no cup, the second cup refuses and the third takes the flavour. If none takes
    // it, the tap is answered with false.
    for (kit::Cooker* machine : Cookers()) {
        auto* item = dynamic_cast<MakeYinLiaoS4Item*>(machine);
        DoneYinLiaoS4* cup = item ? item->Cup() : nullptr;
        if (cup && cup->AddFlavour(isT1)) return true;
    }
    return false;
}

// ---- A machine ----

kit::Recipe MakeYinLiaoS4Item::Describe() const {
    return {.cookSeconds = kDrinkSeconds,
            .sounds = {.begin = "audio|make_drink_begin",
                       .working = "audio|make_drink_working",
                       .done = "audio|make_drink_done"},
            .instantSeconds = 0.2f};
}

DoneYinLiaoS4* MakeYinLiaoS4Item::Cup() const {
    return contentRoot ? contentRoot->GetInChildren<DoneYinLiaoS4>() : nullptr;
}

void MakeYinLiaoS4Item::PlaceCup(engine::Object& cup) {
    // The link is set before the hook, so whatever the hook sets off finds a cup that knows its
    // machine.
    if (auto* drink = cup.Get<DoneYinLiaoS4>()) drink->SetMachine(*this);
    kit::HookFromPart<MakeYinLiaoS4>("OnYinLiaoS4BingDone", *this, &cup);
}

// ---- A cup ----

std::string DoneYinLiaoS4::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Yin_Liao_S4);
}

bool DoneYinLiaoS4::AddFlavour(bool isT1) {
    // Refusing a second flavour keeps t1 and t2 from both showing, and GetConfig, which looks at
    // t1 alone, relies on that.
    if (IsFlavoured()) return false;
    SetShown(origin, false);
    SetShown(isT1 ? t1 : t2, true);
    PlayNormalAddAnim();
    kit::PlayOnce("audio|add_pei_liao");
    if (isT1) kit::HookFromPart<MakeYinLiaoS4>("OnYinLiaoS4T1Done", *this);
    return true;
}

// A plain cup can be neither served nor thrown away.
void DoneYinLiaoS4::OnTap() {
    if (IsFlavoured()) DispensedFood::OnTap();
}

void DoneYinLiaoS4::OnDoubleTap() {
    if (!CanTap() || !IsFlavoured()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    // Tapping is shut before the machine is restored, so a further double tap meanwhile stops at
    // the check above.
    SetCanTap(false);
    if (makeItem) makeItem->RestoreMake();
    AfterServed();
}

// ---- The ordered drink ----

kit::OrderPlan NeedYinLiaoS4::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Yin_Liao_S4),
            .price = config.isT1 ? kDrinkT1Price : kDrinkT2Price};
}

void NeedYinLiaoS4::ShowOptions() {
    // Exactly one flavour is asked for: an order whose flavour digit is 2 has isT1 false, so t2
    // shows and Describe picks kDrinkT2Price.
    SetShown(t1, config.isT1);
    SetShown(t2, !config.isT1);
}

DEFINE_COMPONENT(MakeYinLiaoS4);
DEFINE_COMPONENT(MakeYinLiaoS4Item);
DEFINE_COMPONENT(DoneYinLiaoS4);
DEFINE_COMPONENT(NeedYinLiaoS4);
DEFINE_COMPONENT(SrcYinLiaoS4T1);
DEFINE_COMPONENT(SrcYinLiaoS4T2);

}  // namespace youleyuan
