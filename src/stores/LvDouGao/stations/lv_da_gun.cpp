/*
 * Moves a bean-paste roll from cooker to plate to order. The station answers the taps by offering
 * the food to its plates, and the first plate that accepts ends the search. A plate keeps its
 * state mostly in what it shows: the sheet, then the finished roll, then toppings on it. Paste
 * starts a routine that swaps the sheet for the roll after a wait, and toppings are refused until
 * that swap.
 */
#include "stores/LvDouGao/stations/lv_da_gun.h"

#include "stores/LvDouGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace lvdougao {

// ---- The station ----

kit::StationPlan MakeLvDaGun::Describe() const {
    return {.dish = gamecore::FoodType::LvDaGun,
            .slotsItem = kLvDaGunGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_LvDaGun),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kLvDaGunPan,
            .refillEvent = std::string(GameEvent::Request_Fill_LvDaGun_Pan)};
}

void MakeLvDaGun::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_LvDaGun, &MakeLvDaGun::OnRequestOutLvDaGun);
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDaGun_DouSha, &MakeLvDaGun::OnTapSrcDouSha);
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDaGun_P1, &MakeLvDaGun::OnTapSrcP1);
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDaGun_P2, &MakeLvDaGun::OnTapSrcP2);
}

bool MakeLvDaGun::OnRequestOutLvDaGun() {
    return kit::EmptyOntoPlate<DoneLvDaGun>(*this, doneItemsRoot, &DoneLvDaGun::AddLvDaGun,
                                            "OnLvDaGunChuGuoDone");
}

bool MakeLvDaGun::OnTapSrcDouSha() {
    // AddDouSha needs the station as well as the plate, because its routine reports to the level
    // through the station once the roll is ready.
    return kit::FirstPlateThat<DoneLvDaGun>(
               doneItemsRoot, [this](DoneLvDaGun& plate) { return plate.AddDouSha(*this); }) != nullptr;
}

bool MakeLvDaGun::OnTapSrcP1() {
    return kit::FirstPlateThat<DoneLvDaGun>(doneItemsRoot, &DoneLvDaGun::AddP1) != nullptr;
}

bool MakeLvDaGun::OnTapSrcP2() {
    return kit::FirstPlateThat<DoneLvDaGun>(doneItemsRoot, &DoneLvDaGun::AddP2) != nullptr;
}

// ---- One cooker ----

kit::Recipe MakeLvDaGunItem::Describe() const {
    return {.cookSeconds = kRollSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kRoastSounds,
            .doneHook = "OnLvDaGunDone"};
}

// ---- One plate ----

void DoneLvDaGun::OnCreate() {
    HeldPlate::OnCreate();
    animScale = kRollSpeed.Now();
    // The paste's grade picks the clip, so a digit of 2 gives "lv2_juan"; the speed above follows
    // the cooker's grade instead.
    juanName = "lv" + kit::GradeDigit(kLvDaGunDouSha) + "_juan";
}

bool DoneLvDaGun::AddLvDaGun() {
    if (HasFood()) return false;
    Land(skeletonAnim);
    kit::PlayClip(skeletonAnim, "standby");
    SetShown(doneSmoke, true);
    return true;
}

bool DoneLvDaGun::AddDouSha(MakeLvDaGun& make) {
    if (!IsCanAddDouSha()) return false;
    // Set before the routine starts: the sheet stays visible while it rolls, and this flag is what
    // refuses a second helping of paste.
    isAddedDouSha = true;
    rolling_ = StartRoutine(AutoJuanProcess(engine::Ref<MakeLvDaGun>(&make)));
    PlayNormalAddAnim();
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

// The paste rolls up in the sheet and the knife cuts it; the level hears when the roll shows.
engine::Routine DoneLvDaGun::AutoJuanProcess(engine::Ref<MakeLvDaGun> make) {
    kit::PlayClip(skeletonAnim, juanName, {.speed = animScale});
    kit::QueueClip(skeletonAnim, qieName, false);
    // A faster roll shortens the wait to match: 1.4 / 1.29 is about 1.09 s, and 1.4 / 2.1 about
    // 0.67 s.
    co_await engine::Wait(kRollingSeconds / animScale);
    // No wait may come between these two lines, or HasFood would be false for a moment and the
    // plate could take another sheet.
    SetShown(skeletonAnim, false);
    SetShown(lvDaGun, true);
    kit::PlayOnce("audio|add_pei_liao");
    // The station may have gone during the wait, so the reference is tested first.
    if (make) kit::Hook("OnLvDaGunJuanDone", *make, &object());
}

bool DoneLvDaGun::AddP2() {
    // The second picture follows only when p2 was accepted; GetConfig reads p2 alone.
    if (!kit::Shown(lvDaGun) || !PutTopping(p2)) return false;
    SetShown(p2_2, true);
    return true;
}

void DoneLvDaGun::Reset() {
    HeldPlate::Reset();
    // A routine left running would put a finished roll on the emptied plate.
    StopRoutine(rolling_);
    kit::ResetClips(skeletonAnim, false);
    isAddedDouSha = false;
    for (auto* part : {&lvDaGun, &p1, &p2, &p2_2, &doneSmoke}) SetShown(*part, false);
}

// ---- The ordered roll ----

// The second topping shows twice, on either side, and is paid once.
std::vector<kit::MarkedOption> NeedLvDaGun::Marks() const {
    // The third entry carries no price, so both toppings at the first grade come to 1 + 1 = 2.
    return {{config.haveP1, &p1, kRollP1Price.Now()},
            {config.haveP2, &p2, kRollP2Price.Now()},
            {config.haveP2, &p2_2}};
}

DEFINE_COMPONENT(MakeLvDaGun);
DEFINE_COMPONENT(MakeLvDaGunItem);
DEFINE_COMPONENT(DoneLvDaGun);
DEFINE_COMPONENT(NeedLvDaGun);
DEFINE_COMPONENT(SrcLvDaGun);
DEFINE_COMPONENT(SrcLvDaGunDouSha);
DEFINE_COMPONENT(SrcLvDaGunP1);
DEFINE_COMPONENT(SrcLvDaGunP2);

}  // namespace lvdougao
