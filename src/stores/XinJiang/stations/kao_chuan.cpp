/*
 * Supplies the shared kit with the events, times and clip names for skewers, and adds the few
 * steps the kit leaves to this dish. A grill place names Request_Out_Kao_Chuan as its way out; the
 * station answers that event by offering the skewers to its plates through AddKaoChuan. The plate
 * that takes them then asks over the event bus whether some heat effect already exists, and shows
 * its own only if nobody says yes.
 */
#include "stores/XinJiang/stations/kao_chuan.h"

#include "stores/XinJiang/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace xinjiang {
namespace GameEvent = gamecore::GameEvent;
using engine::SetShown;

// ---- The station ----

kit::StationPlan MakeKaoChuan::Describe() const {
    return {.dish = gamecore::FoodType::KaoChuan,
            .slotsItem = kKaoChuanJia,
            .sourceEvent = std::string(GameEvent::Tap_Src_Kao_Chuan),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kKaoChuanJia,
            .refillEvent = std::string(GameEvent::Request_Fill_Kao_Chuan_Pan)};
}

// A board lifts where a grill place stands; the others stay as placed.
void MakeKaoChuan::OnCreate() {
    // A closed station returns right after the base step, so its boards keep the state they were
    // placed in.
    PlatedStation::OnCreate();
    if (!isOpen()) return;
    // The board count is passed as the limit because each index that comes back is used directly
    // on boardItemsRoot.
    for (size_t i :
         kit::ShownSlots(kit::SlotOrder::MiddleFirst, int(kGrillCount.Now()), boardItemsRoot.size()))
        SetShown(boardItemsRoot[i], false);
}

void MakeKaoChuan::OnStart() {
    Station::OnStart();
    // This must be the same event that MakeKaoChuanItem gives as its outEvent; the two are linked
    // by nothing else here.
    kit::EmptyOntoPlateOn<DoneKaoChuan>(*this, doneItemsRoot, GameEvent::Request_Out_Kao_Chuan,
                                        &DoneKaoChuan::AddKaoChuan, "OnKaoChuanChuGuoDone");
}

// ---- One grill place ----

kit::Recipe MakeKaoChuanItem::Describe() const {
    return {.cookSeconds = kGrillSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnKaoChuanDone",
            .instantSeconds = kInstantSeconds,
            .outEvent = std::string(GameEvent::Request_Out_Kao_Chuan)};
}

kit::CookPoses MakeKaoChuanItem::NamePoses() const {
    // At grade 2 the clips are "rou2_cooking" and "rou2_done". Burnt skewers use "hu" at every
    // grade.
    std::string set = "rou" + std::to_string(int(kSkewerGrade.Now()));
    return {.cooking = set + "_cooking", .done = set + "_done", .burnt = "hu"};
}

// ---- The heat over fresh skewers ----

void KaoChuanHouQiAnim::OnCreate() {
    // The handler's mere presence is the answer: it reads no state and returns true for as long as
    // it stays registered.
    AddHandler(GameEvent::Is_Have_Kao_Chuan_Hou_Qi_Anim, [](const gamecore::EventPayload&) { return true; });
}

// ---- One plate ----

std::string DoneKaoChuan::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Kao_Chuan);
}

bool DoneKaoChuan::AddKaoChuan() {
    if (!LandFood()) return false;
    // The question has to come before SetActive, since a heat component registers its answer when
    // it is created and this plate's own could then reply.
    if (houQiAnim && !ExecHandlers(GameEvent::Is_Have_Kao_Chuan_Hou_Qi_Anim)) {
        houQiAnim->object().SetActive(true);
        houQiAnim->CheckInstance();
    }
    return true;
}

void DoneKaoChuan::Reset() {
    FoodPlate::Reset();
    // The heat is hidden and its reference kept, so the same object can be used again.
    if (houQiAnim) houQiAnim->object().SetActive(false);
}

// ---- The ordered skewers and their source ----

kit::OrderPlan NeedKaoChuan::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Kao_Chuan),
            .price = kSkewerPrice,
            .counter = "Make_Many_KaoChuan"};
}

DEFINE_COMPONENT(MakeKaoChuan);
DEFINE_COMPONENT(MakeKaoChuanItem);
DEFINE_COMPONENT(KaoChuanHouQiAnim);
DEFINE_COMPONENT(DoneKaoChuan);
DEFINE_COMPONENT(NeedKaoChuan);
DEFINE_COMPONENT(SrcKaoChuan);

}  // namespace xinjiang
