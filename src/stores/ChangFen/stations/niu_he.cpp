/*
 * Fries beef noodles in a wok and tips them onto plates. The wok's recipe names Request_Out_Niu_He
 * as its way out; the station answers that event by filling whichever plates are empty, and its
 * result says whether any took the noodles. The wok's looks are chosen by pose names built from
 * the upgrade grades, so a pose must exist under the exact name for each grade in use.
 */
#include "stores/ChangFen/stations/niu_he.h"

#include "stores/ChangFen/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"

#include "engine/scene/shown.h"

namespace changfen {
namespace GameEvent = gamecore::GameEvent;
namespace {

// The noodles go into the wok for this long before they fry, and the wok's
// time counts from the tap, so the frying itself is that much shorter.
constexpr float kPutSeconds = 0.3165f;
// With the second grade's 5 s this leaves 4.6835 s of frying, and the two parts add up to 5 s
// again.
constexpr kit::GradeValues kFrySeconds{
    kNiuHeGuo,
    {kWokSeconds.values[0] - kPutSeconds, kWokSeconds.values[1] - kPutSeconds,
     kWokSeconds.values[2] - kPutSeconds}};

// The wok's poses are named by its grade, and those of the noodles in it by
// the noodles' grade too: "guo2_cooking_3".
std::string Wok(std::string_view pose) {
    return "guo" + std::to_string(kit::Grade(kNiuHeGuo)) + "_" + std::string(pose);
}
std::string Noodles(std::string_view pose) { return Wok(pose) + "_" + std::to_string(kit::Grade(kNiuHeSrc)); }

}  // namespace

// ---- The station ----

kit::StationPlan MakeNiuHe::Describe() const {
    return {.dish = gamecore::FoodType::NiuHe,
            .order = kit::SlotOrder::FromFirst,
            .sourceEvent = std::string(GameEvent::Tap_Src_Niu_He),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kNiuHeGuo,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Niu_He_Pan)};
}

void MakeNiuHe::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Niu_He, &MakeNiuHe::OnRequestOut);
}

// Goes on past the first plate that accepts, so one wok can fill several, and the hook runs once
// for each plate filled. A full plate is passed over without changing the result.
bool MakeNiuHe::OnRequestOut() {
    bool filled = false;
    for (DoneNiuHe* plate : Plates()) {
        if (!plate->AddNiuHe()) continue;
        filled = true;
        kit::Hook("OnNiuHeChuGuoDone", *this, &plate->object());
    }
    return filled;
}

// ---- The wok ----

kit::Recipe MakeNiuHeItem::Describe() const {
    return {.cookSeconds = kFrySeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnNiuHeDone",
            .instantSeconds = kPutSeconds + 0.2f,
            .outEvent = std::string(GameEvent::Request_Out_Niu_He)};
}

// The burnt pose carries only the wok's grade: at wok grade 2 and noodle grade 3 the lead is
// guo2_fangmian_3, but the burnt pose is guo2_hu.
kit::CookPoses MakeNiuHeItem::NamePoses() const {
    return {.lead = Noodles("fangmian"),
            .leadSeconds = kPutSeconds,
            .cooking = Noodles("cooking"),
            .done = Noodles("done"),
            .burnt = Wok("hu"),
            .resetEachClip = true};
}

void MakeNiuHeItem::OnStart() {
    PosedCooker::OnStart();
    // Played after the base's own start, and likewise after its reset below, because NamePoses has
    // no entry for the empty wok.
    kit::PlayPose(skeletonAnim, Wok("standby"));
}

void MakeNiuHeItem::RestoreMake() {
    PosedCooker::RestoreMake();
    kit::PlayPose(skeletonAnim, Wok("standby"));
}

// ---- One plate ----

std::string DoneNiuHe::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Niu_He); }

kit::OrderPlan NeedNiuHe::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Niu_He), .price = kBeefNoodlePrice};
}

DEFINE_COMPONENT(MakeNiuHe);
DEFINE_COMPONENT(MakeNiuHeItem);
DEFINE_COMPONENT(DoneNiuHe);
DEFINE_COMPONENT(NeedNiuHe);
DEFINE_COMPONENT(SrcNiuHe);

}  // namespace changfen
