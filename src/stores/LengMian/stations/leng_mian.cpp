/*
 * Cooks cold noodles on griddles, moves finished portions to plates and prices the orders. A sheet
 * tap starts a free griddle, which then runs the timed steps of its plan, stopping at the toppings
 * step until onion and sausage are both on. Each plan step is mapped to a coarser
 * MakeLengMianStep, and SetStep announces every change, which the hint follows. Finished noodles
 * leave through Request_Out_Leng_Mian onto a plate, where greens and tomato are added. Burning can
 * strike while toppings are awaited or once the noodles are done, and a revive returns the griddle
 * to the step saved before it burnt.
 */
#include "stores/LengMian/stations/leng_mian.h"

#include "stores/LengMian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace lengmian {
namespace GameEvent = gamecore::GameEvent;
using Step = MakeLengMianStep;

// ---- The station ----

kit::StationPlan MakeLengMian::Describe() const {
    return {.dish = gamecore::FoodType::LengMian,
            .slotsItem = kLengMianGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Leng_Mian_Pi),
            .plates = &doneItemsRoot,
            .platesItem = kLengMianPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Leng_Mian_Pan)};
}

// The first griddle that accepts the sheet ends the search, so one tap fills at most one griddle.
// With none waiting, the tap does nothing.
void MakeLengMian::OnSourceTap() {
    for (MakeLengMianItem* griddle : Griddles())
        if (griddle->TryAddMianPi()) return;
}

void MakeLengMian::OnStart() {
    Station::OnStart();
    // A topping no cooker waits for is used up without effect.
    kit::FeedFirst(*this, GameEvent::Tap_Src_Leng_Mian_Yang_Cong, &MakeLengMian::Griddles,
                   &MakeLengMianItem::TryAddYangCong);
    kit::FeedFirst(*this, GameEvent::Tap_Src_Leng_Mian_Chang, &MakeLengMian::Griddles,
                   &MakeLengMianItem::TryAddXiangChang);
    kit::EmptyOntoPlateOn<DoneLengMian>(*this, doneItemsRoot, GameEvent::Request_Out_Leng_Mian,
                                        &DoneLengMian::AddLengMian, "OnLengMianChuGuoDone");
    // Greens and tomato go to the plates, not the griddles, so they play no part in the cooking
    // plan.
    kit::RouteToPlates<DoneLengMian>(*this, doneItemsRoot, GameEvent::Tap_Src_Leng_Mian_Qing_Cai,
                                     &DoneLengMian::AddQingCai);
    kit::RouteToPlates<DoneLengMian>(*this, doneItemsRoot, GameEvent::Tap_Src_Leng_Mian_Fan_Qie,
                                     &DoneLengMian::AddFanQie);
}

// ---- One griddle cooker ----

namespace {
// The looks of the plan, by their place in `looks`.
enum Look : size_t {
    // The order must match the `looks` list that Plan returns: TanDan is 0 and picks
    // skeletonAnimTanDan, RollFinish is 8 and picks rollAnimFinish. Moving an entry in one list
    // alone would animate the wrong part.
    TanDan,
    FanMian,
    YangCong,
    XiangChang,
    ShuaZi,
    ShuaJiangQie,
    RollDown,
    RollUp,
    RollFinish
};
// The plan's steps and the cooker's step in each.
constexpr Step kStepOf[] = {
    Step::Wait_Ji_Dan,         Step::Tan_Ji_Dan_And_Fan_Mian, Step::Tan_Ji_Dan_And_Fan_Mian,
    Step::Wait_Pei_Liao,       Step::Shua_Jiang_Qie_Duan,     Step::Shua_Jiang_Qie_Duan,
    Step::Shua_Jiang_Qie_Duan, Step::Shua_Jiang_Qie_Duan};
// Both are indexes into the plan's steps, "toppings" and "roll". A step added or removed before
// them shifts these numbers and the entries of kStepOf, so all three places must change together.
constexpr int kToppingsStep = 3, kRollStep = 4;

// The two flags stand side by side, so a looping clip has to pass false for bySpeed first, as in
// Clip(TanDan, "standby", 1, false, true).
kit::LookPlay Clip(Look look, std::string name, float speed = 1, bool bySpeed = false, bool loop = false) {
    return {.look = look, .name = std::move(name), .loop = loop, .speed = speed, .bySpeed = bySpeed};
}
kit::LookPlay Show(Look look) { return {.look = look, .act = kit::LookAct::Show}; }
kit::LookPlay Hide(Look look) { return {.look = look, .act = kit::LookAct::Hide}; }
}  // namespace

// Plan puts these clip names into the topping looks, so they must be set before it is called. An
// onion at grade 2 gives "cong_2".
void MakeLengMianItem::OnCreate() {
    StepCooker::OnCreate();
    animTimeScale = kGriddleSpeed.Now();
    addCongAnimName = "cong_" + std::to_string(kit::Grade(kLengMianYangCong));
    addChangAnimName = "chang_" + std::to_string(kit::Grade(kLengMianChang));
}

void MakeLengMianItem::OnStart() {
    StepCooker::OnStart();
    engine::Ref<MakeLengMianItem> self(this);
    // Answers the hint's question whether this griddle still waits for a sheet.
    AddHandler(GameEvent::Is_Leng_Mian_Add_MianPi_Step,
               [self](const gamecore::EventPayload&) { return self && self->curStep == Step::Wait_Mian_Pi; });
}

// The timings are the sheet (0.2 + 0.3 s), the egg (1.275 s) and the turn
// (a frame and 0.5 s), each topping's 0.5 s, and rolling, brushing and
// cutting (0.2 + 0.2 + 0.8 + 1.0 s). The instant-cook prop skips the egg
// and the rolling, and leaves the sheet's and the toppings' waits.
kit::StepPlan MakeLengMianItem::Plan() const {
    auto topping = [](std::string_view name, Look look, const std::string& clip) {
        return kit::StepIngredient{.name = std::string(name),
                                   .looks = {Clip(look, clip)},
                                   .sound = "audio|add_pei_liao",
                                   .seconds = 0.5f};
    };
    // Clears the griddle when a portion burns. The roll pictures need no entry: they are not yet
    // shown at the toppings step, and "rolled" and "brush" have hidden them before the noodles are
    // done.
    const std::vector<kit::LookPlay> bare = {Hide(TanDan),     Hide(FanMian), Hide(YangCong),
                                             Hide(XiangChang), Hide(ShuaZi),  Hide(ShuaJiangQie)};
    // The seconds are for speed 1 and are divided by the griddle's speed: at 1.45 the egg takes
    // about 0.88 s, and at 2 the four rolling steps take 1.1 s instead of 2.2. The sausage stays
    // visible through "roll" and goes in "rolled", one step after the onion.
    std::vector<kit::CookStep> steps = {
        {.name = "sheet",
         .seconds = 0.5f,
         .looks = {Clip(TanDan, "standby", 1, false, true)},
         .sound = "audio|bbq_begin",
         .startsWorking = true,
         .smoke = true},
        {.name = "egg",
         .seconds = 1.275f,
         .instantSeconds = 0,
         .looks = {Clip(TanDan, "jidan1", 2, true)},
         .sound = "audio|add_egg"},
        {.name = "turn",
         .seconds = 0.5f,
         .instantSeconds = 0,
         .looks = {Clip(FanMian, "fanmian", 2, true), Hide(TanDan)}},
        {.name = "toppings",
         .needs = {topping(kOnion, YangCong, addCongAnimName),
                   topping(kSausage, XiangChang, addChangAnimName)},
         .ring = kit::BurnRing::Fresh,
         .looks = {Clip(FanMian, "standby", 1, false, true)},
         .burnt = bare,
         .hook = "OnLengMianDanDone",
         .hookWithStation = true},
        {.name = "roll",
         .seconds = 0.2f,
         .instantSeconds = 0,
         .looks = {Show(RollDown), Show(RollUp), Hide(YangCong), Hide(FanMian)}},
        {.name = "rolled",
         .seconds = 0.2f,
         .instantSeconds = 0,
         .looks = {Hide(RollDown), Hide(RollUp), Show(RollFinish), Hide(XiangChang)}},
        {.name = "brush",
         .seconds = 0.8f,
         .instantSeconds = 0,
         .looks = {Hide(RollFinish), Clip(ShuaZi, "animation", 1.5f, true),
                   Clip(ShuaJiangQie, "shua_jiang", 1, true)}},
        {.name = "cut",
         .seconds = 1.0f,
         .instantSeconds = 0,
         .looks = {Hide(ShuaZi), Clip(ShuaJiangQie, "qiekai", 2, true)},
         .revived = {Clip(ShuaJiangQie, "standby", 1, false, true)}},
    };
    kit::Recipe recipe{.burnSeconds = kBurnSeconds,
                       .sounds = kit::kFrySounds,
                       .doneHook = "OnLengMianDone",
                       .workingWhileDone = true};
    return {.recipe = recipe,
            .looks = {skeletonAnimTanDan, skeletonAnimFanMian, skeletonAnimYangCong, skeletonAnimXiangChang,
                      skeletonAnimShuaZi, skeletonAnimShuaJiangQie, rollAnimDown, rollAnimUp, rollAnimFinish},
            .steps = std::move(steps),
            .done = {Hide(TanDan), Hide(FanMian), Clip(ShuaJiangQie, "standby", 1, false, true)},
            .burnt = bare,
            .speed = kGriddleSpeed,
            .outEvent = std::string(GameEvent::Request_Out_Leng_Mian)};
}

// The step is tested first, so a griddle already in use turns the sheet down without reaching
// CheckFill.
bool MakeLengMianItem::TryAddMianPi() { return curStep == Step::Wait_Mian_Pi && CheckFill(); }

// The field changes before the event goes out, so a handler that asks the griddle sees the new
// step.
void MakeLengMianItem::SetStep(Step step) {
    curStep = step;
    ExecHandlers(GameEvent::Make_Leng_Mian_Step_Change, step);
}

void MakeLengMianItem::OnStep(int step) {
    // The done step has no entry in kStepOf and must be caught before the table is read.
    SetStep(step == DoneStep() ? Step::Done : kStepOf[step]);
    // The cooker thumps as a sheet goes on, as it waits for toppings and when
    // the noodles are done; it squeezes while the sheet rolls.
    if (step == 0 || step == kToppingsStep || step == DoneStep())
        if (rootScaleAnim) rootScaleAnim->Play(1);
    // Squeezes to 0.96 in "roll" and back to 1 in "rolled". Each takes as long as its step: 0.2 s
    // at speed 1, 0.1 s at speed 2.
    if (makeRootScaleToAnim && (step == kRollStep || step == kRollStep + 1))
        makeRootScaleToAnim->Play(0.2f / animTimeScale, step == kRollStep ? 0.96f : 1);
}

// With both toppings on the portion is whole: it must not burn while the
// second one settles.
void MakeLengMianItem::OnTaken(std::string_view ingredient) {
    (ingredient == kOnion ? isAddedCong : isAddedChang) = true;
    if (BothToppingsOn() && daoJiShi) daoJiShi->Stop();
}

// The burnt picture depends on how far the portion got: the third for done noodles, the second
// once the sausage is on, the first otherwise, even with onion. The step must be saved before
// SetStep(Hu) overwrites it, since OnRevived goes back to it.
void MakeLengMianItem::OnKaoHu() {
    bool done = CurrentStep() == DoneStep();
    curLengMiangHu = done ? lengMiangHu3 : isAddedChang ? lengMiangHu2 : lengMiangHu1;
    preKaoHuStep = curStep;
    StepCooker::OnKaoHu();
    SetStep(Step::Hu);
}

// Back to the step it burnt in, with what was on the sheet.
void MakeLengMianItem::OnRevived() {
    // Only the toppings step needs its pictures put back by hand: burning hid both, and the flags
    // still tell which had been added. Done noodles no longer show them separately.
    SetStep(preKaoHuStep);
    if (curStep != Step::Wait_Pei_Liao) return;
    SetShown(skeletonAnimYangCong, isAddedCong);
    SetShown(skeletonAnimXiangChang, isAddedChang);
}

void MakeLengMianItem::Revive() {
    StepCooker::Revive();
    // A sheet whose second topping is settling is whole already and keeps no countdown.
    if (curStep == Step::Wait_Pei_Liao && BothToppingsOn() && daoJiShi) daoJiShi->Stop();
}

// Both flags must be cleared for the next sheet. If one stayed set, a single new topping could
// count as both and stop the burn countdown too early. The zero-length scale puts the root back to
// full size at once, even if the griddle is cleared in the middle of a squeeze.
void MakeLengMianItem::RestoreMake() {
    StepCooker::RestoreMake();
    SetStep(Step::Wait_Mian_Pi);
    preKaoHuStep = Step::Wait_Mian_Pi;
    curLengMiangHu = {};
    if (makeRootScaleToAnim) makeRootScaleToAnim->Play(0, 1);
    isAddedCong = false;
    isAddedChang = false;
}

// ---- The hint ----

void MakeLengMianHintAnim::OnStart() {
    // The hint is for beginners: past the last hint level, or once the griddle has been upgraded,
    // nothing is followed.
    if (!InLevelsUpTo(kLastHintLevel) || kit::Grade(kLengMianGuo) != 1) return;
    // The step alone is not enough; the griddle's own handler must also confirm that it waits for
    // a sheet.
    FollowStep(GameEvent::Make_Leng_Mian_Step_Change, step, [this] {
        return step == Step::Wait_Mian_Pi && ExecHandlers(GameEvent::Is_Leng_Mian_Add_MianPi_Step);
    });
}

// ---- One plate ----

std::string DoneLengMian::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Leng_Mian);
}

// ---- The ordered noodles ----

float NeedLengMian::DishPrice() const { return Super::DishPrice() + kSausagePrice.Now(); }

// Only greens and tomato are optional. The sausage has no mark, because DishPrice adds it to every
// order. At grade 1 throughout, plain noodles cost 6 + 2 = 8, and both extras bring them to 12.
std::vector<kit::MarkedOption> NeedLengMian::Marks() const {
    return {{config.haveQingCai, &qingCai, kGreensPrice.Now()},
            {config.haveFanQie, &fanQie, kTomatoPrice.Now()}};
}

kit::OrderPlan NeedLengMian::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Leng_Mian),
            .price = kNoodlePrice,
            .counter = "Make_Many_LengMian"};
}

// ---- Sources ----

void SrcLengMianYangCong::OnTap() {
    // The hint stops on the tap itself, even if no griddle was waiting for the onion.
    ExecHandlers(GameEvent::Tap_Src_Leng_Mian_Yang_Cong);
    if (hintAnim) hintAnim->Stop();
}

void SrcLengMianChang::OnTap() {
    ExecHandlers(GameEvent::Tap_Src_Leng_Mian_Chang);
    if (hintAnim) hintAnim->Stop();
}

DEFINE_COMPONENT(MakeLengMian);
DEFINE_COMPONENT(MakeLengMianItem);
DEFINE_COMPONENT(MakeLengMianHintAnim);
DEFINE_COMPONENT(DoneLengMian);
DEFINE_COMPONENT(NeedLengMian);
DEFINE_COMPONENT(SrcLengMianPi);
DEFINE_COMPONENT(SrcLengMianYangCong);
DEFINE_COMPONENT(SrcLengMianChang);
DEFINE_COMPONENT(SrcLengMianQingCai);
DEFINE_COMPONENT(SrcLengMianFanQie);

}  // namespace lengmian
