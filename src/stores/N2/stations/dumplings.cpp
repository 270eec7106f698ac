/*
 * Sets up two dumpling stations, one boiling and one frying, mostly by handing plans, recipes and
 * events to the kit. A cooked pot or pan raises its outEvent, the station answers by emptying it
 * onto a plate, and topping taps are routed straight to the plates. Finished dishes and orders
 * meet through a shared send event. The boiled dumplings have two toppings, the fried ones a
 * single one.
 */
#include "stores/N2/stations/dumplings.h"

#include "stores/N2/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace n2 {
namespace GameEvent = gamecore::GameEvent;
// ---- The stations ----

kit::StationPlan MakeTangYuan::Describe() const {
    // The plates are passed by address, so the plan refers to this station's own doneItemsRoot.
    return {.dish = gamecore::FoodType::TangYuan,
            .slotsItem = kTangYuanGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Tang_Yuan),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kTangYuanPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Tang_Yuan_Pan)};
}

void MakeTangYuan::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Tang_Yuan, &MakeTangYuan::OnRequestOutTangYuan);
    // Turns the event into a level hook. On level 851 the level raises this event at the lantern's
    // last step, and the hook that comes back unlocks the dumpling source.
    kit::HookOn(*this, GameEvent::Check_Tang_Yuan_Guide, "OnCheckTangYuanGuide");
    // P1 and P2 have separate events and separate plate methods, so a tap on one cannot add the
    // other.
    kit::RouteToPlates<DoneTangYuan>(*this, doneItemsRoot, GameEvent::Tap_Src_Tang_Yuan_P1,
                                     &DoneTangYuan::AddP1);
    kit::RouteToPlates<DoneTangYuan>(*this, doneItemsRoot, GameEvent::Tap_Src_Tang_Yuan_P2,
                                     &DoneTangYuan::AddP2);
}

// Answers the outEvent named in MakeTangYuanItem's recipe; the two must name the same event, or
// cooked dumplings would have no way onto a plate. The hook name is passed along for the level.
bool MakeTangYuan::OnRequestOutTangYuan() {
    return kit::EmptyOntoPlate<DoneTangYuan>(*this, doneItemsRoot, &DoneTangYuan::AddTangYuan,
                                             "OnTangYuanChuGuoDone");
}

kit::StationPlan MakeZhaTangYuan::Describe() const {
    return {.dish = gamecore::FoodType::ZhaTangYuan,
            .slotsItem = kZhaTangYuanGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Zha_Tang_Yuan),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kZhaTangYuanPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Zha_Tang_Yuan_Pan),
            // The fryer's first lesson waits for rush time.
            .hooksRushStart = true};
}

void MakeZhaTangYuan::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Zha_Tang_Yuan, &MakeZhaTangYuan::OnRequestOutZhaTangYuan);
    kit::RouteToPlates<DoneZhaTangYuan>(*this, doneItemsRoot, GameEvent::Tap_Src_Zha_Tang_Yuan_P1,
                                        &DoneZhaTangYuan::AddP1);
}

// The frying counterpart, with its own event and hook, so a level can tell the two stations apart.
bool MakeZhaTangYuan::OnRequestOutZhaTangYuan() {
    return kit::EmptyOntoPlate<DoneZhaTangYuan>(*this, doneItemsRoot, &DoneZhaTangYuan::AddTangYuan,
                                                "OnZhaTangYuanChuGuoDone");
}

// ---- Pots and pans ----

kit::Recipe MakeTangYuanItem::Describe() const {
    // instantSeconds uses the same kPutSeconds as NamePoses below, so change the constant rather
    // than one of the uses to keep both in step.
    return {.cookSeconds = kPotSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kPotSounds,
            .doneHook = "OnTangYuanZhuDone",
            .instantSeconds = kPutSeconds,
            .outEvent = std::string(GameEvent::Request_Out_Tang_Yuan)};
}

kit::CookPoses MakeTangYuanItem::NamePoses() const {
    return kit::PutInPotPoses(kPutSeconds, kPotSpeed.Now());
}

kit::Recipe MakeZhaTangYuanItem::Describe() const {
    return {.cookSeconds = kPanSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kRoastSounds,  // the fryer hisses like a steamer and burns like a griddle
            .doneHook = "OnZhaTangYuanDone",
            .instantSeconds = kPutSeconds,
            .outEvent = std::string(GameEvent::Request_Out_Zha_Tang_Yuan)};
}

// Differs from the boiling pot in its speed alone: the pan follows kPanSpeed, the pot kPotSpeed.
kit::CookPoses MakeZhaTangYuanItem::NamePoses() const {
    return kit::PutInPotPoses(kPutSeconds, kPanSpeed.Now());
}

// ---- Bowls and plates ----

std::string DoneTangYuan::GetSendFoodNotifyID() const {
    // NeedTangYuan returns this same event; dish and order have to agree on it to find each other.
    return std::string(GameEvent::Request_Send_Tang_Yuan);
}

std::string DoneZhaTangYuan::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Zha_Tang_Yuan);
}

// ---- The ordered dumplings ----

std::string NeedTangYuan::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Tang_Yuan);
}

float NeedTangYuan::DishPrice() const { return kTangYuanPrice.Now(); }

std::vector<kit::MarkedOption> NeedTangYuan::Marks() const {
    // Each entry joins the order's flag, the object that marks it and the topping's price. An
    // order with haveP1 set and haveP2 clear has its first entry on and its second off.
    return {{config.haveP1, &p1, kTangYuanP1Price.Now()}, {config.haveP2, &p2, kTangYuanP2Price.Now()}};
}

// With one topping there is no list of marks: its price stands beside the dish's own. The send
// event must stay equal to the one DoneZhaTangYuan returns.
kit::ToppingOrder NeedZhaTangYuan::Describe() const {
    return {.sendEvent = GameEvent::Request_Send_Zha_Tang_Yuan,
            .price = kZhaTangYuanPrice.Now(),
            .toppingPrice = kZhaTangYuanP1Price.Now()};
}

DEFINE_COMPONENT(MakeTangYuan);
DEFINE_COMPONENT(MakeZhaTangYuan);
DEFINE_COMPONENT(MakeTangYuanItem);
DEFINE_COMPONENT(MakeZhaTangYuanItem);
DEFINE_COMPONENT(DoneTangYuan);
DEFINE_COMPONENT(DoneZhaTangYuan);
DEFINE_COMPONENT(NeedTangYuan);
DEFINE_COMPONENT(NeedZhaTangYuan);

}  // namespace n2
