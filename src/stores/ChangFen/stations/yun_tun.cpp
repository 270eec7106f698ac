/*
 * Cooks wonton noodles in one pot and pours the finished dish into bowls. The station's plan turns
 * taps into the pot's start or its noodles, and the pot's own plan lists the steps it walks
 * through. When the last step ends, the pot raises an event that the station answers by offering
 * the food to its bowls, and then the pot resets itself. The pot's tap area follows its burnt
 * state: shown on burning, hidden again on revival or reset. Two tap sources and the stall's bin
 * complete the set.
 */
#include "stores/ChangFen/stations/yun_tun.h"

#include "stores/ChangFen/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/level_hook.h"

#include "engine/scene/shown.h"

namespace changfen {
namespace GameEvent = gamecore::GameEvent;
namespace {

// The station's ingredient source and the pot's wait step must use the same name, or a tap on the
// noodles would not meet the need the pot is waiting on; both take it from this constant.
constexpr std::string_view kNoodles = "mian";
// The pot's looks in its plan: its contents by pose, and the lid.
enum Look : size_t { Contents, Lid };

kit::LookPlay Pose(std::string name) {
    return {.look = Contents, .act = kit::LookAct::Pose, .name = std::move(name), .loop = true};
}
kit::LookPlay LidClip(std::string name, bool loop = false) {
    return {.look = Lid, .name = std::move(name), .loop = loop};
}

// The contents' poses follow the wontons' grade, the noodles' the noodles' grade.
std::string Wontons(std::string_view pose) {
    // With the wontons at grade 2, the pose "_cooking" becomes "yuntun2_cooking".
    return "yuntun" + std::to_string(kit::Grade(kYunTun)) + std::string(pose);
}

}  // namespace

// ---- The station ----

kit::StationPlan MakeYunTun::Describe() const {
    return {.dish = gamecore::FoodType::YunTun,
            .order = kit::SlotOrder::FromFirst,
            .sourceEvent = std::string(GameEvent::Tap_Src_Yun_Tun),
            .ingredientSources = {{std::string(GameEvent::Tap_Src_Yun_Tun_Mian), std::string(kNoodles)}},
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kYunTunGuo,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Yun_Tun_Pan)};
}

void MakeYunTun::OnStart() {
    Station::OnStart();
    kit::HearWith(*this, GameEvent::Request_Out_Yun_Tun, &MakeYunTun::OnRequestOut);
}

void MakeYunTun::OnRequestOut() {
    // There is no break after the first success, so one pot can fill several bowls. The hook runs
    // once for each bowl that took the food and is skipped for bowls that refused it.
    for (DoneYunTun* bowl : Plates())
        if (bowl->AddYunTun()) kit::Hook("OnYunTunChuGuoDone", *this, &bowl->object());
}

// ---- The pot ----

// Wontons for the grade's half time, a wait for noodles under the burn
// ring, the noodles for another half; the instant-cook prop makes each
// half 0.2 s.
kit::StepPlan MakeYunTunItem::Plan() const {
    // Noodle grades from 2 up share one picture. Wontons at grade 2 with noodles at grade 3 give
    // "yuntun2_mian23_cooking", and noodles at grade 1 give "yuntun2_mian1_cooking".
    std::string noodles = Wontons("_mian") + (kit::Grade(kYunTunMian) < 2 ? "1" : "23") + "_cooking";
    // Used twice below, on entering the wait and on revival, so a revived pot looks just as it did
    // before it burnt: wontons in the water and no lid.
    std::vector<kit::LookPlay> cooking = {Pose(Wontons("_cooking")),
                                          {.look = Lid, .act = kit::LookAct::Hide}};
    // The order of looks must match the Look enum, contents first and lid second, because Pose and
    // LidClip pick their target by that index.
    return {.recipe = {.cookSeconds = kHalfBoilSeconds,
                       .burnSeconds = kBurnSeconds,
                       .sounds = {.working = "audio|zhu_working",
                                  .done = "audio|zhu_done",
                                  .burnt = "audio|bbq_burnt"}},
            .looks = {skeletonAnim, gaiZi},
            .steps = {{.name = "wontons",
                       .cookShare = 1,
                       .instantSeconds = 0.2f,
                       .looks = {Pose(Wontons("_cooking")), LidClip("lid_boil", true)},
                       .sound = "audio|zhu_begin",
                       .startsWorking = true,
                       .smoke = true},
                      {.name = "wait_noodles",
                       .needs = {{.name = std::string(kNoodles)}},
                       .ring = kit::BurnRing::Fresh,
                       .looks = cooking,
                       .burnt = {Pose(Wontons("_hu"))},
                       .revived = cooking,
                       .hook = "OnYunTunDone",
                       .hookWithStation = true},
                      {.name = "noodles",
                       .cookShare = 1,
                       .instantSeconds = 0.2f,
                       .looks = {Pose(noodles), LidClip("lid_boil", true)},
                       .sound = "audio|zhu_begin"}}};
}

// Done: the pot pours out and is empty again at once.
void MakeYunTunItem::OnStep(int step) {
    // Other steps need nothing beyond their plan. The event goes out before the reset, and its
    // result is not looked at, so the pot empties whether or not a bowl took the dish.
    if (step != DoneStep()) return;
    ExecHandlers(GameEvent::Request_Out_Yun_Tun);
    RestoreMake();
}

void MakeYunTunItem::OnKaoHu() {
    StepCooker::OnKaoHu();
    // The tap area appears only now, which leaves a cooking or waiting pot without it.
    if (tapArea) SetShown(engine::Ref<engine::Object>(&tapArea->object()), true);
}

void MakeYunTunItem::Revive() {
    StepCooker::Revive();
    // The base runs first because the test reads the state it leaves behind; a pot that is still
    // burnt keeps its tap area.
    if (tapArea && curState != kit::CommonMakeState::Hu)
        SetShown(engine::Ref<engine::Object>(&tapArea->object()), false);
}

void MakeYunTunItem::RestoreMake() {
    StepCooker::RestoreMake();
    if (tapArea) SetShown(engine::Ref<engine::Object>(&tapArea->object()), false);
}

// ---- One bowl ----

std::string DoneYunTun::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Yun_Tun); }

std::string NeedYunTun::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Yun_Tun); }

// The parts are added before the cast, so fractions count together: 1.5 and 1.5 would give 3, not
// 2.
int NeedYunTun::GetFoodPrice() const { return int(kWontonPrice.Now() + kNoodlePrice.Now()); }

// ---- Sources ----

bool SrcYunTunBase::CheckIsUnlock() const { return kit::IsDishOpen(int(gamecore::FoodType::YunTun)); }

// The lesson's area fires the source's event; it skips the source's own
// test of whether cooking is allowed, so it stands only during its step.
void SrcYunTunBase::OnStart() {
    SrcBase::OnStart();
    if (!guideTapArea) return;
    // OnTap is virtual, so binding it through the base still runs the override of the actual
    // source, wontons or noodles.
    kit::BindTaps(guideTapArea, *this, &SrcYunTunBase::OnTap);
    guideTapArea->object().SetActive(false);
}

void SrcYunTun::OnTap() { ExecHandlers(GameEvent::Tap_Src_Yun_Tun); }
void SrcYunTunMian::OnTap() { ExecHandlers(GameEvent::Tap_Src_Yun_Tun_Mian); }

// ---- The bin ----

void LaJiTongLv13::OnOpen() {
    // The position is local to the target's parent and z is set to 0, so a depth given to the
    // target in the scene is not kept.
    if (target) target->object().transform().SetLocalPosition({openPos.x, openPos.y, 0});
}

void LaJiTongLv13::OnClose() {
    if (target) target->object().transform().SetLocalPosition({closePos.x, closePos.y, 0});
}

DEFINE_COMPONENT(MakeYunTun);
DEFINE_COMPONENT(MakeYunTunItem);
DEFINE_COMPONENT(DoneYunTun);
DEFINE_COMPONENT(NeedYunTun);
DEFINE_COMPONENT(SrcYunTunBase);
DEFINE_COMPONENT(SrcYunTun);
DEFINE_COMPONENT(SrcYunTunMian);
DEFINE_COMPONENT(LaJiTongLv13);

}  // namespace changfen
