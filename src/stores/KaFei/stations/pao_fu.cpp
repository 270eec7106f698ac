/*
 * Bakes cream puff shells in a machine, fills them, shelves the filled puffs and puts them on a
 * plate to match an order. A tap on the machine starts a bake and a second one opens it once
 * baked; only then does a tap on a filling start FillPaoFuProcess. That routine takes shells out,
 * runs the nozzle and leaves a puff on the shelf of its filling, where a tap offers it to the
 * plate through an event. Machine, nozzles and shelves share one round: canUseCountInMachie falls
 * with each fill, and the machine resets itself when it runs out.
 */
#include "stores/KaFei/stations/pao_fu.h"

#include "stores/KaFei/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"
#include "actions/node.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace kafei {
namespace {

// This speeds up the clip alone; how long an instant bake lasts is set by kInstantSeconds.
constexpr float kInstantBakeClipSpeed = 5;
// A nozzle slides this far as it squeezes, and flattens to this height.
constexpr float kSqueezeSlide = 50;
constexpr float kSqueezeHeight = 0.69f;

// Finds the first shown slot with nothing hanging in it. Hidden slots are passed over, so a shelf
// with two shown slots counts as full at two puffs, however long its list is.
std::optional<size_t> FreeSlot(const std::vector<engine::Ref<engine::Object>>& slots) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (kit::Shown(slots[i]) && slots[i]->childCount() == 0) return i;
    return std::nullopt;
}

}  // namespace

// ---- The station ----

kit::StationPlan MakePaoFu::Describe() const {
    // The part names given to partSources are the ones DonePaoFu::Plan lists and OnAdded compares;
    // a name changed in one place has to change in the others.
    return {.dish = gamecore::FoodType::PaoFu,
            .slotsItem = kPaoFuJi,
            .order = kit::SlotOrder::FromFirst,
            .sourceEvent = std::string(GameEvent::Tap_Src_Pao_Fu_Mian),
            .hideWhenClosed = true,
            .plates = &doneRoot,
            .platesItem = kPaoFuJi,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Pao_Fu_Pan),
            .partSources = {{std::string(GameEvent::Tap_Shu_Pao_Fu_T1), "paoFuT1"},
                            {std::string(GameEvent::Tap_Shu_Pao_Fu_T2), "paoFuT2"},
                            {std::string(GameEvent::Tap_Src_Pao_Fu_P1), "p1"},
                            {std::string(GameEvent::Tap_Src_Pao_Fu_P2), "p2"}},
            .hooksRushStart = true};
}

void MakePaoFu::OnCreate() {
    if (machine) machineSlot_ = {engine::Ref<engine::Object>(&machine->object())};
    Station::OnCreate();
    // The lock and the boards stand outside the station, which hides itself
    // in a level without cream puffs.
    bool open = isOpen();
    SetShown(machineLock, !open);
    SetShown(srcMianBoard, open);
    SetShown(srcT12Board, open);
    // The second filling and both toppings need their own flag as well as an open station; the
    // first filling's boards need only the open station.
    SetShown(jia2Root, open && kit::IsFlagOn("paoFuT2IsOpen"));
    SetShown(srcP1Board, open && kit::IsFlagOn("paoFuP1IsOpen"));
    SetShown(srcP2Board, open && kit::IsFlagOn("paoFuP2IsOpen"));
}

void MakePaoFu::OnNpcAllFoodReceived() {
    if (machine) machine->RestoreFills();
    Station::OnNpcAllFoodReceived();
}

// ---- One shell ----

void PaoFuMachineItem::FillShu() {
    // The picture and curState change together: FillPaoFuProcess picks shells by curState, so a
    // shell shown without it could not be taken.
    SetShown(shu, true);
    curState = PaoFuMachineItemState::Shu;
}

void PaoFuMachineItem::Reset() {
    SetShown(shu, false);
    curState = PaoFuMachineItemState::Reset;
}

// ---- A filling ----

SrcPaoFuType::SrcPaoFuType() : animNode(std::make_unique<actions::CCNode>()) {}
SrcPaoFuType::~SrcPaoFuType() = default;

void SrcPaoFuType::OnStart() {
    // The rest place has to be read before the first fill, because StartFill moves the root to
    // targetPos and Reset brings it back to oriPos.
    if (moveRoot) oriPos = moveRoot->transform().localPosition();
    SrcBase::OnStart();
}

void SrcPaoFuType::OnDestroy() {
    SrcBase::OnDestroy();
    animNode->StopAllActions();
}

void SrcPaoFuType::OnTap() {
    // Taps are dropped while this nozzle squeezes. The flag belongs to one filling, so the other
    // nozzle can still be tapped.
    if (!isInFill) ExecHandlers(isT1 ? GameEvent::Tap_Src_Pao_Fu_T1 : GameEvent::Tap_Src_Pao_Fu_T2);
}

std::string SrcPaoFuType::GetJiangAnimName() const {
    return isT1 ? "nai_cooking_" + kit::GradeDigit(kPaoFuT1) : "qiao_cooking_" + kit::GradeDigit(kPaoFuT2);
}

// Jumps the nozzle to targetPos, then slides and flattens it over seconds / speed, so speed must
// not be zero. With 1 second at speed 2 the slide takes 0.5 seconds and the clip plays at 4; from
// a targetPos.x of 10 the nozzle ends at 60.
void SrcPaoFuType::StartFill(float seconds, float speed) {
    isInFill = true;
    animNode->StopAllActions();
    if (moveRoot) {
        moveRoot->transform().SetLocalPosition(targetPos);
        animNode->CombineGameObject(moveRoot.get());
        float t = seconds / speed;
        animNode->RunAction(
            actions::CCSpawn::Create(std::make_shared<actions::CCMoveTo>(
                                         t, actions::CCPoint{targetPos.x + kSqueezeSlide, targetPos.y}),
                                     std::make_shared<actions::CCScaleTo>(t, 1.0f, kSqueezeHeight)));
    }
    kit::PlayClip(jiangAnim, GetJiangAnimName(), {.speed = 2 * speed, .reset = true});
}

// The actions stop before the place and scale are written, or a move still running would carry the
// nozzle off again. The scale is set back too, since the squeeze leaves it flattened.
void SrcPaoFuType::Reset() {
    kit::ResetClips(jiangAnim, false);
    animNode->StopAllActions();
    if (moveRoot) {
        moveRoot->transform().SetLocalPosition(oriPos);
        moveRoot->transform().SetLocalScale({1, 1, 1});
    }
    isInFill = false;
}

// ---- The machine ----

kit::Recipe PaoFuMachine::Describe() const {
    return {.cookSeconds = kBakeSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = {.begin = "audio|zheng_begin",
                       .working = "audio|zheng_working",
                       .burnt = "audio|bbq_burnt"},
            .doneHook = "OnPaoFuKaoDone",
            .instantSeconds = kInstantSeconds};
}

void PaoFuMachine::OnCreate() {
    size_t grade = size_t(kit::PictureGrade(kPaoFuJi));
    // Used for the clip of a normal bake and as the divisor of the filling time; the wait of the
    // bake itself does not depend on it.
    animTimeScale = kPuffSpeed.Now();
    for (auto* shelf : {&srcShuT1Root, &srcShuT2Root})
        for (size_t i = 0; i < shelf->size(); ++i) SetShown((*shelf)[i], i < size_t(kShelfSlotCount.Now()));
    size_t shells = size_t(kShellCount.Now());
    // A shell's active flag means that it is in use at all, and InUse goes by it. Whether it holds
    // anything is told by curState.
    for (size_t i = 0; i < itemsList.size(); ++i)
        if (itemsList[i]) itemsList[i]->object().SetActive(i < shells);
    // At grade 2 the names run from lv2_standby to lv2_kai. The clip ending in _done is for the
    // baked machine that is still shut, while doneAnimName is the opening clip.
    std::string set = "lv" + std::to_string(grade);
    standbyAnimName = set + "_standby";
    cookingAnimName = set + "_cooking";
    waitOpenAnimName = set + "_done";
    huAnimName = set + "_hu";
    doneAnimName = set + "_kai";
}

void PaoFuMachine::OnStart() {
    Cooker::OnStart();
    engine::Ref<PaoFuMachine> self(this);
    for (bool t1 : {true, false}) {
        AddHandler(t1 ? GameEvent::Tap_Src_Pao_Fu_T1 : GameEvent::Tap_Src_Pao_Fu_T2,
                   [self, t1](const gamecore::EventPayload&) {
                       if (self) self->OnFillTap(t1);
                       return false;
                   });
    }
}

std::vector<PaoFuMachineItem*> PaoFuMachine::InUse() const {
    std::vector<PaoFuMachineItem*> shells;
    for (auto& item : itemsList)
        if (item && item->object().activeSelf()) shells.push_back(item.get());
    return shells;
}

// Splits the cooker's Done in two by isOpened_: baked but shut is Wait_Open, open is Done. States
// not listed read as Reset.
PaoFuMachineState PaoFuMachine::State() const {
    switch (curState) {
        case kit::CommonMakeState::Making: return PaoFuMachineState::Making;
        case kit::CommonMakeState::Done:
            return isOpened_ ? PaoFuMachineState::Done : PaoFuMachineState::Wait_Open;
        case kit::CommonMakeState::Hu: return PaoFuMachineState::Hu;
        default: return PaoFuMachineState::Reset;
    }
}

// Shared by the normal and the instant bake, which differ in clip speed, effect and length of the
// wait. The waiting pose is set before MakeDone, and the machine stays shut until it is tapped.
engine::Routine PaoFuMachine::Bake(float speed, bool instant) {
    BeginMaking();
    SetShown(smokeMake, true);
    StartWorkingSound();
    kit::PlayPose(skeletonAnim, cookingAnimName, {.loop = true, .speed = speed});
    if (instant) ShowInstantEffect();
    co_await engine::Wait(instant ? kInstantSeconds : cookTime);
    kit::PlayPose(skeletonAnim, waitOpenAnimName, {.loop = true});
    kit::PlayOnce("audio|zheng_done");
    MakeDone();
}

engine::Routine PaoFuMachine::Making() { return Bake(animTimeScale, false); }

engine::Routine PaoFuMachine::DoMakeInstant() { return Bake(kInstantBakeClipSpeed, true); }

// An open or a burnt machine does nothing on a tap here; the open one is emptied by taps on the
// fillings.
void PaoFuMachine::OnTap() {
    if (!kit::CanCook()) return;
    if (State() == PaoFuMachineState::Reset)
        CheckFill();
    else if (State() == PaoFuMachineState::Wait_Open)
        Open();
    else if (State() == PaoFuMachineState::Making)
        busySign.Show(*this, tapArea);
}

// The cooker's own state stays Done; setting isOpened_ is what lets OnFillTap through. Every shell
// in use is filled and counted, so the count and the shells start out equal.
void PaoFuMachine::Open() {
    if (daoJiShi) daoJiShi->Stop();
    kit::PlayPose(skeletonAnim, doneAnimName);
    isOpened_ = true;
    auto shells = InUse();
    canUseCountInMachie = int(shells.size());
    for (auto* shell : shells) shell->FillShu();
    kit::Hook("OnPaoFuMachineOpen", *this);
}

void PaoFuMachine::OnFillTap(bool isT1) {
    auto& shelf = isT1 ? srcShuT1Root : srcShuT2Root;
    std::optional<size_t> slot = FreeSlot(shelf);
    // A full shelf is checked first, so its hint plays whether or not the machine is open.
    if (!slot) {
        if (auto& hint = isT1 ? srcShuT1HintAnim : srcShuT2HintAnim) hint->Play(1);
        return;
    }
    auto& source = isT1 ? srcT1 : srcT2;
    if (State() != PaoFuMachineState::Done || canUseCountInMachie <= 0 || !source || !shuPaoFuPrefab) return;
    // The fill runs on its source, so that the machine's reset leaves a
    // fill of the other filling under way.
    source->StartRoutine(FillPaoFuProcess(shelf[*slot], isT1));
}

engine::Routine PaoFuMachine::FillPaoFuProcess(engine::Ref<engine::Object> slot, bool isT1) {
    // Shells are taken before the wait, so a tap on the other filling meanwhile sees only what is
    // left. With 4 shells and kShellsPerPuff at 2, the first fill leaves 2 and the second 0.
    // Should fewer remain than a puff takes, the count drops below zero, which the tests for <= 0
    // and < 1 also cover.
    canUseCountInMachie -= kShellsPerPuff;
    int taken = 0;
    for (auto* shell : InUse())
        if (shell->curState == PaoFuMachineItemState::Shu && taken < kShellsPerPuff) {
            shell->Reset();
            ++taken;
        }
    auto& source = isT1 ? srcT1 : srcT2;
    source->StartFill(kFillSeconds, animTimeScale);
    kit::PlayOnce("audio|add_egg");
    // The puff hangs in its slot, hidden, from the start of the squeeze, so that FreeSlot does not
    // hand the same slot to another fill during the wait.
    engine::Ref<engine::Object> puff(&world().Instantiate(*shuPaoFuPrefab, slot.get()));
    puff->SetActive(false);
    if (auto* shelved = puff->Get<SrcShuPaoFu>()) shelved->InitUI(isT1);
    // The same time that StartFill gives the slide, so the puff appears as the nozzle comes to its
    // end.
    co_await engine::Wait(kFillSeconds / animTimeScale);

    for (auto* each : {&srcT1, &srcT2})
        if (*each) (*each)->Reset();
    if (!puff) co_return;
    puff->SetActive(true);
    kit::PlayOnce("audio|add_pei_liao");
    // Only a machine still open is emptied: with two fills under way, the
    // first to end may have reset it, and a new bake may have begun since.
    if (canUseCountInMachie < 1 && State() == PaoFuMachineState::Done) RestoreMake();
    if (auto* shelved = puff->Get<SrcShuPaoFu>())
        kit::Hook(isT1 ? "OnPaoFuT1ChuGuoDone" : "OnPaoFuT2ChuGuoDone", *shelved, puff.get());
}

void PaoFuMachine::OnKaoHu() {
    Cooker::OnKaoHu();
    kit::PlayPose(skeletonAnim, huAnimName);
}

// Revive turns away an open machine, so the pose to come back to is that of the baked, shut one.
void PaoFuMachine::OnRevived() { kit::PlayPose(skeletonAnim, waitOpenAnimName, {.loop = true}); }

void PaoFuMachine::Revive() {
    if (State() == PaoFuMachineState::Done) return;  // open shells never burn
    Cooker::Revive();
}

// Empties the machine but leaves nozzles and shelved puffs alone. If isOpened_ stayed set, the
// next bake would read as already open, and a tap would no longer open it.
void PaoFuMachine::RestoreMake() {
    Cooker::RestoreMake();
    isOpened_ = false;
    canUseCountInMachie = 0;
    for (auto& shell : itemsList)
        if (shell) shell->Reset();
    kit::PlayPose(skeletonAnim, standbyAnimName);
}

// Clears the whole round, fills and shelves included. The fills run on the sources, so they are
// stopped there, and before the puffs they would go on to show are destroyed.
void PaoFuMachine::RestoreFills() {
    for (auto* each : {&srcT1, &srcT2}) {
        if (!*each) continue;
        (*each)->StopAllRoutines();
        (*each)->Reset();
    }
    for (auto* shelf : {&srcShuT1Root, &srcShuT2Root})
        for (auto& slot : *shelf)
            if (kit::Shown(slot))
                for (auto& puff : slot->children()) world().Destroy(*puff);
    RestoreMake();
}

// ---- A filled puff on its shelf ----

void SrcShuPaoFu::InitUI(bool isT1) {
    isType1 = isT1;
    SetShown(rootT1, isT1);
    SetShown(rootT2, !isT1);
}

void SrcShuPaoFu::OnStart() {
    for (auto* area : {&tapArea1, &tapArea2})
        kit::BindTaps(*area, *this, &SrcShuPaoFu::OnTap, &SrcShuPaoFu::OnDoubleTap);
}

void SrcShuPaoFu::OnTap() {
    // The puff leaves the shelf only when ExecHandlers returns true; otherwise it stays and can be
    // tapped again.
    if (ExecHandlers(isType1 ? GameEvent::Tap_Shu_Pao_Fu_T1 : GameEvent::Tap_Shu_Pao_Fu_T2))
        world().Destroy(object());
}

void SrcShuPaoFu::OnDoubleTap() {
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    // Both areas are shut after the request, so a puff being thrown away cannot be tapped onto the
    // plate as well.
    for (auto* area : {&tapArea1, &tapArea2})
        if (*area) (*area)->isCanTap = false;
}

// ---- The plate ----

kit::PartsPlan DonePaoFu::Plan() const {
    // Each filling excludes the other, and either one is enough to serve the puff; the toppings
    // exclude nothing.
    return {.parts = {{.name = "paoFuT1", .picture = paoFuT1, .excludes = {"paoFuT2"}},
                      {.name = "paoFuT2", .picture = paoFuT2, .excludes = {"paoFuT1"}},
                      {.name = "p1", .picture = p1},
                      {.name = "p2", .picture = p2}},
            .servedWith = {"paoFuT1", "paoFuT2"}};
}

void DonePaoFu::OnAdded(std::string_view part, int /*count*/) {
    if (part != "paoFuT1" && part != "paoFuT2") return;
    if (auto* station = object().GetInParent<MakePaoFu>(true))
        kit::Hook("OnDonePaoFuFillSuc", *station, &object());
}

// ---- The ordered puff ----

int NeedPaoFu::GetFoodPrice() const {
    // The sum is kept as a float and cut to a whole number once, at the end: 10.5 with a topping
    // of 2.25 gives 12.
    float price = (config.isT1 ? kCustardPrice : kChocolatePrice).Now();
    if (config.haveP1) price += kPuffTopping1Price.Now();
    if (config.haveP2) price += kPuffTopping2Price.Now();
    return int(price);
}

void NeedPaoFu::ShowOptions() {
    SetShown(paoFuT1, config.isT1);
    SetShown(paoFuT2, !config.isT1);
    SetShown(p1, config.haveP1);
    SetShown(p2, config.haveP2);
}

DEFINE_COMPONENT(MakePaoFu);
DEFINE_COMPONENT(PaoFuMachineItem);
DEFINE_COMPONENT(SrcPaoFuType);
DEFINE_COMPONENT(PaoFuMachine);
DEFINE_COMPONENT(SrcShuPaoFu);
DEFINE_COMPONENT(DonePaoFu);
DEFINE_COMPONENT(NeedPaoFu);

}  // namespace kafei
