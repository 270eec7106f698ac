/*
 * Roasts chickens and puts them on plates, where a side dish can join them. The station's plan
 * names the source tap that fills a roaster, and a roaster runs the single step described in Plan.
 * Its out event makes the station look for a plate that accepts the chicken. The plate tells what
 * it holds by what it shows, and the order adds the side dish to the chicken's price.
 */
#include "stores/ChunJie/stations/kao_ji.h"

#include "stores/ChunJie/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"

#include "engine/scene/shown.h"

namespace chunjie {
namespace GameEvent = gamecore::GameEvent;
using kit::Shown;

namespace {

// With the instant-cook prop a chicken is done this soon.
constexpr float kInstantSeconds = 0.12f;

}  // namespace

// ---- The station ----

// No grade adds roasters or plates: every place the counter has takes part.
kit::StationPlan MakeKaoJi::Describe() const {
    // The source's tap is named in the plan, so OnStart needs no handler for it. Roasters and
    // plates both hang on the roaster's item, as the plates have no item of their own.
    return {.dish = gamecore::FoodType::KaoJi,
            .slotsItem = kKaoJiGuo,
            .order = kit::SlotOrder::All,
            .sourceEvent = std::string(GameEvent::Tap_Src_Kao_Ji),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kKaoJiGuo,
            .plateOrder = kit::SlotOrder::All,
            .refillEvent = std::string(GameEvent::Request_Fill_Kao_Ji_Pan)};
}

void MakeKaoJi::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Kao_Ji, &MakeKaoJi::OnRequestOutKaoJi);
    // The side dish skips the roasters: its tap goes directly to the plates through AddPeiCai.
    kit::RouteToPlates<DoneKaoJi>(*this, doneItemsRoot, GameEvent::Tap_Src_Kao_Ji_Pei_Cai,
                                  &DoneKaoJi::AddPeiCai);
}

bool MakeKaoJi::OnRequestOutKaoJi() {
    return kit::EmptyOntoPlate<DoneKaoJi>(*this, doneItemsRoot, &DoneKaoJi::AddKaoJi, "OnKaoJiChuGuoDone");
}

// ---- One roaster ----

void MakeKaoJiItem::OnStart() {
    // The names must be ready before the base start, because Plan copies them into the poses.
    // Grade 2 gives "cooking_2" and "done_2".
    std::string grade = std::to_string(kit::Grade(kKaoJiGuo));
    standbyName = "standby_" + grade;
    cookingName = "cooking_" + grade;
    doneName = "done_" + grade;
    huName = "hu_" + grade;
    StepCooker::OnStart();
}

kit::StepPlan MakeKaoJiItem::Plan() const {
    auto pose = [](const std::string& name, bool loop = false) {
        // Every pose goes to look 0, the skeleton, which is the sole entry in looks. Only the
        // roasting pose asks to loop.
        return kit::LookPlay{0, kit::LookAct::Pose, name, loop};
    };
    // One step with a share of 1 takes the whole cook time: 7, 5 or 3 seconds by grade, or 0.12
    // with the prop.
    return {.recipe = {.cookSeconds = kRoastSeconds,
                       .burnSeconds = kBurnSeconds,
                       .sounds = kit::kRoastSounds,
                       .doneHook = "OnKaoJiDone"},
            .looks = {skeletonAnim},
            .steps = {{.name = "roast",
                       .cookShare = 1,
                       .instantSeconds = kInstantSeconds,
                       .looks = {pose(cookingName, true)},
                       .startsWorking = true,
                       .smoke = true}},
            .done = {pose(doneName)},
            .burnt = {pose(huName)},
            .rest = {pose(standbyName)},
            .outEvent = std::string(GameEvent::Request_Out_Kao_Ji)};
}

// ---- One plate ----

void DoneKaoJi::OnStart() {
    FoodPlate::OnStart();
    // The second tap area answers with the same tap and double tap handlers as the plate.
    kit::BindTaps(tapArea2, *this, &DoneKaoJi::OnTap, &DoneKaoJi::OnDoubleTap);
}

// NeedKaoJi returns this same event, so the two must change together.
std::string DoneKaoJi::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Kao_ji); }

// The side dish's visibility is the only record of it, so the options always match what the player
// sees.
KaoJiConfig DoneKaoJi::GetConfig() const { return {Shown(peiCai)}; }

void DoneKaoJi::Reset() {
    FoodPlate::Reset();
    // Left showing, the side dish would count for the next chicken on this plate.
    SetShown(peiCai, false);
}

// ---- The ordered chicken ----

std::string NeedKaoJi::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Kao_ji); }

// This is the chicken alone; the side dish's share comes from Marks.
float NeedKaoJi::DishPrice() const { return kKaoJiPrice.Now(); }

std::vector<kit::MarkedOption> NeedKaoJi::Marks() const {
    // Ties the ordered flag to its picture and its flat price. At the second grade a chicken with
    // the side dish comes to 12 + 2 = 14.
    return {{config.havePeiCai, &peiCai, kSideDishPrice}};
}

DEFINE_COMPONENT(MakeKaoJi);
DEFINE_COMPONENT(MakeKaoJiItem);
DEFINE_COMPONENT(DoneKaoJi);
DEFINE_COMPONENT(NeedKaoJi);
DEFINE_COMPONENT(SrcKaoJi);
DEFINE_COMPONENT(SrcKaoJiPeiCai);

}  // namespace chunjie
