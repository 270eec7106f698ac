/*
 * Moves pineapple rice from knife to bowl stock to steamer to plate, with events linking the
 * stages. The knife's event fills the stock, taps on the stock and the rice sources come to the
 * station, which offers them to its steamers in order, and a steamer's out event makes the station
 * look for a free plate. The true or false a handler returns matters: the stock gives up a
 * pineapple only when a steamer has taken it.
 */
#include "stores/YunNan/stations/bo_luo_fan.h"

#include "stores/YunNan/stations/items.h"
#include "stores/YunNan/stations/looks.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace yunnan {
using Step = MakeBoLuoFanStep;

namespace {
// The steamer's plan and TryAddFan must name the ingredient alike, or the rice would never match
// the step that waits for it.
constexpr std::string_view kFan = "fan";
constexpr float kRefillPopSeconds = 0.1f;
}  // namespace

// ---- The station ----

kit::StationPlan MakeBoLuoFan::Describe() const {
    return {.dish = gamecore::FoodType::BoLuoFan,
            .slotsItem = kBoLuoFanGuo,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kBoLuoFanGuo,
            .refillEvent = std::string(GameEvent::Request_Fill_Bo_Luo_Fan_Pan)};
}

void MakeBoLuoFan::OnStart() {
    Station::OnStart();
    engine::Ref<MakeBoLuoFan> self(this);
    AddHandler(GameEvent::Tap_Src_Bo_Luo_Wan, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        // One tap fills at most one steamer. When none is empty the false answer leaves the stock
        // as it was.
        for (MakeBoLuoFanItem* steamer : self->CookersOf<MakeBoLuoFanItem>())
            if (steamer->TryAddWan()) return true;
        return false;
    });
    for (auto [event, type] : {std::pair{GameEvent::Tap_Src_Bo_Luo_Fan_T1, BoLuoFanType::T1},
                               std::pair{GameEvent::Tap_Src_Bo_Luo_Fan_T2, BoLuoFanType::T2},
                               std::pair{GameEvent::Tap_Src_Bo_Luo_Fan_T3, BoLuoFanType::T3}}) {
        AddHandler(event,
                   [self, type](const gamecore::EventPayload&) { return self && self->OnTapSrcType(type); });
    }
    AddHandler(GameEvent::Request_Out_Bo_Luo_Fan, [self](const gamecore::EventPayload& payload) {
        // The pointer form of any_cast gives null for a payload of another type, so such an event
        // is declined instead of throwing.
        auto* cooker = std::any_cast<kit::Cooker*>(&payload);
        if (!self || !cooker) return false;
        auto type = BoLuoFanType((*cooker)->kind);
        // A plate that refuses returns false and the search goes on to the next; with no free
        // plate the result is null and the steamer is answered with false.
        return kit::FirstPlateThat<DoneBoLuoFan>(self->doneItemsRoot, [type](DoneBoLuoFan& plate) {
                   return plate.AddBoLuoFan(type);
               }) != nullptr;
    });
}

// The bowl stock has no source event of its own here; it offers its pineapples.
void MakeBoLuoFan::OnSourceTap() {}

bool MakeBoLuoFan::OnTapSrcType(BoLuoFanType type) {
    bool waitsForBowl = false;
    for (MakeBoLuoFanItem* steamer : CookersOf<MakeBoLuoFanItem>()) {
        // The hint is weighed only after every steamer has refused. With one steamer cooking and
        // one empty, the empty one makes the stock pulse; with both cooking, nothing pulses, as a
        // pineapple would not help.
        if (steamer->TryAddFan(type)) return true;
        waitsForBowl = waitsForBowl || steamer->isWaitWan();
    }
    // The rice needs a pineapple first: the stock pulses.
    if (waitsForBowl && srcWanHintAnim) srcWanHintAnim->Play(1);
    return false;
}

void MakeBoLuoFan::OnNpcAllFoodReceived() {
    // This cancels a knife at work, so its batch cannot land in the stock, which empties itself on
    // NPC_All_Food_Received.
    if (waDao) waDao->ResetState();
    Station::OnNpcAllFoodReceived();
}

// ---- The hollowing knife ----

void BoLuoWaDao::OnCreate() {
    actionNode = std::make_unique<actions::CCNode>();
    if (!kit::IsDishOpen(int(gamecore::FoodType::BoLuoFan))) {
        object().SetActive(false);
        return;
    }
    // The grade picks the clips by name: grade 2 gives "lv2_standby" and "lv2_cooking". The values
    // below are read once here and Plan uses the stored copies.
    int grade = kit::Grade(kBoLuoWaDao);
    standbyAnimName = fmt::format("lv{}_standby", grade);
    cookingAnimName = fmt::format("lv{}_cooking", grade);
    cookTime = kWaDaoSeconds.Now();
    animSpeedScale = kWaDaoSpeed.Now();
    audioInterval = kWaDaoSoundSeconds.Now();
}

kit::CutPlan BoLuoWaDao::Plan() const {
    return {.clip = cookingAnimName,
            .clipSpeed = animSpeedScale,
            .seconds = cookTime,
            .instantSeconds = kLeadInSeconds,
            .chopInterval = audioInterval};
}

void BoLuoWaDao::ShowStandby() { kit::PlayClip(skeletonAnim, standbyAnimName, {.reset = true}); }

void BoLuoWaDao::OnCut() {
    // The answer is not looked at, so the knife pops even when the stock was already full.
    ExecHandlers(GameEvent::Request_Fill_Bo_Luo_Wan);
    PlayRefillAnim();
}

void BoLuoWaDao::PlayRefillAnim() {
    if (!skeletonAnim || !actionNode) return;
    // A pop still running is stopped first, or two scalings would work on the same knife. The new
    // one starts at 0.2, grows to 1.05 in 0.1 seconds and settles at 1 in another 0.1.
    actionNode->StopAllActions();
    skeletonAnim->transform().SetLocalScale({0.2f, 0.2f, 1});
    actionNode->CombineGameObject(skeletonAnim.get());
    actionNode->RunAction(
        actions::CCSequence::Create(std::make_shared<actions::CCScaleTo>(kRefillPopSeconds, 1.05f, 1.05f),
                                    std::make_shared<actions::CCScaleTo>(kRefillPopSeconds, 1.f, 1.f)));
}

void BoLuoWaDao::ResetState() {
    // Stopping a pop halfway leaves the knife at an in-between size, so the scale is put back to 1
    // afterwards.
    if (actionNode) actionNode->StopAllActions();
    if (skeletonAnim) skeletonAnim->transform().SetLocalScale({1, 1, 1});
    ChoppingBoard::ResetState();
}

void BoLuoWaDao::OnDestroy() {
    ChoppingBoard::OnDestroy();
    if (actionNode) actionNode->StopAllActions();
}

// ---- The bowl stock ----

void SrcBoLuoWan::OnCreate() {
    SlotStock::OnCreate();
    // The smaller number wins, so the range below never runs past the list: 6 places with a count
    // of 4 open 4, and 3 places with a count of 4 open 3.
    size_t capacity = std::min(itemsList.size(), size_t(kBoLuoWanCount.Now()));
    openItemsList.assign(itemsList.begin(), itemsList.begin() + std::ptrdiff_t(capacity));
    // The knife fills the stock: it starts empty.
    for (auto& bowl : itemsList) SetShown(bowl, false);
}

void SrcBoLuoWan::OnStart() {
    SlotStock::OnStart();
    engine::Ref<SrcBoLuoWan> self(this);
    kit::BindTaps(guideItem, *this, &SrcBoLuoWan::OnTap);
    kit::AnswerWith(*this, GameEvent::Request_Fill_Bo_Luo_Wan, &SrcBoLuoWan::OnRequestFill);
    AddHandler(GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (self) self->SortOpenItemsList(0);
        return false;
    });
}

bool SrcBoLuoWan::OnRequestFill() {
    // With no free place there is no sound, no pop and no hook, so the level hears only of batches
    // that added something.
    if (FillUp() == 0) return false;
    kit::PlayOnce("audio|common_tap");
    if (addAnim) addAnim->Play(1);
    kit::Hook("OnBoLuoWanDone", *this, &object());
    return true;
}

void SrcBoLuoWan::OnTap() {
    int count = GetCanUseCount();
    // With 3 pineapples showing, an accepted offer leaves the first 2; a refused one leaves all 3.
    if (count > 0 && ExecHandlers(OfferEvent())) SortOpenItemsList(count - 1);
}

void SrcBoLuoWan::SortOpenItemsList(int count) {
    // Hiding from the back keeps the rest at the front; a count of 0 empties the stock.
    for (size_t i = 0; i < openItemsList.size(); ++i) SetShown(openItemsList[i], int(i) < count);
    OnCountChanged();
}

// ---- One steamer ----

namespace {
// These are positions in the plan's `looks` list, so both must keep the same order.
enum Look : size_t { Bowl, Rice };
}  // namespace

kit::StepPlan MakeBoLuoFanItem::Plan() const {
    // The steps are numbered by position: 0 waits for rice, 1 is the lid, 2 the steaming. OnStep
    // and curStep rely on these numbers, so a step added or moved here means changing them too.
    // The rice picture is not shown by a step but by SetType, once the kind is known.
    return {
        .recipe = {.cookSeconds = kBoLuoFanSeconds,
                   .burnSeconds = kBurnSeconds,
                   .sounds = {.working = "audio|zheng_working",
                              .done = "audio|zheng_done",
                              .burnt = "audio|bbq_burnt"},
                   .doneHook = "OnBoLuoFanDone"},
        .looks = {boLuoWan, engine::Ref<engine::Object>(boLuoFan ? &boLuoFan->object() : nullptr)},
        .steps =
            {{.name = "wait_rice",
              .needs = {{.name = std::string(kFan)}},
              .looks = {ShowLook(Bowl)},
              .hook = "OnBoLuoWanAdded",
              .hookWithStation = true},
             // The lid goes on; the instant-cook prop is asked only after it.
             {.name = "lid", .seconds = kLeadInSeconds, .sound = "audio|zheng_begin"},
             {.name = "steam", .cookShare = 1, .instantSeconds = 0, .startsWorking = true, .smoke = true}},
        .done = {ShowLook(Bowl)},
        .burnt = {HideLook(Bowl), HideLook(Rice)},
        .outEvent = std::string(GameEvent::Request_Out_Bo_Luo_Fan)};
}

MakeBoLuoFanStep MakeBoLuoFanItem::curStep() const {
    // Burnt rice is known by curState and not by its step number, so it is tested first. Of the
    // rest, steps 1 and 2 both count as Cooking.
    if (curState == kit::CommonMakeState::Hu) return Step::Hu;
    int step = CurrentStep();
    if (step == kEmpty) return Step::Wait_Wan;
    if (step == DoneStep()) return Step::Done;
    return step == 0 ? Step::Wait_Fan : Step::Cooking;
}

bool MakeBoLuoFanItem::TryAddFan(BoLuoFanType type) {
    // Without this check, a tap on another rice source would change the kind of rice already
    // steaming. The kind is set before TryAdd because OnTaken reads it to choose the picture.
    if (!WaitsFor(kFan)) return false;
    kind = int(type);
    return TryAdd(kFan);
}

void MakeBoLuoFanItem::OnTaken(std::string_view) {
    if (rootScaleAnim) rootScaleAnim->Play(1);
    if (boLuoFan) boLuoFan->SetType(curType());
}

void MakeBoLuoFanItem::OnStep(int step) {
    if (step == 0 && rootScaleAnim) rootScaleAnim->Play(1);
    if (!gaiZi) return;
    if (step == 1) gaiZi->Entry();
    if (step == 2) gaiZi->Cooking();
    if (step == DoneStep()) {
        gaiZi->Exit();
        if (rootScaleAnim) rootScaleAnim->Play(1);
    }
}

void MakeBoLuoFanItem::OnRevived() {
    // The burnt plan hides the rice, but `kind` is kept until RestoreMake, so the picture can be
    // set again from it.
    if (boLuoFan) boLuoFan->SetType(curType());
}

void MakeBoLuoFanItem::RestoreMake() {
    StepCooker::RestoreMake();
    kind = 0;
    if (gaiZi) gaiZi->ResetState();
    if (boLuoFan) boLuoFan->SetType(BoLuoFanType::None);
}

// ---- One plate ----

bool DoneBoLuoFan::AddBoLuoFan(BoLuoFanType type) {
    // The rice picture's type is also what marks the plate as taken: HasFood reads it back.
    // Accepting None would answer true and leave the plate counted as empty.
    if (HasFood() || !boLuoFan || type == BoLuoFanType::None) return false;
    boLuoFan->SetType(type);
    SetShown(smokeDone, true);
    Land(wan);
    auto* station = object().GetInParent<MakeBoLuoFan>();
    if (station) kit::Hook("OnBoLuoFanChuGuo", *station, &object());
    return true;
}

void DoneBoLuoFan::Reset() {
    HeldPlate::Reset();
    // Setting None is what makes HasFood false and the plate free for the next rice.
    if (boLuoFan) boLuoFan->SetType(BoLuoFanType::None);
    SetShown(wan, false);
    SetShown(smokeDone, false);
}

// ---- The ordered rice ----

void NeedBoLuoFan::ShowOptions() {
    if (boLuoFan) boLuoFan->SetType(config.type);
}

kit::OrderPlan NeedBoLuoFan::Describe() const {
    // Any kind other than T2 and T3 falls through to the first price.
    const kit::GradeValues& price = config.type == BoLuoFanType::T2   ? kBoLuoFan2Price
                                    : config.type == BoLuoFanType::T3 ? kBoLuoFan3Price
                                                                      : kBoLuoFan1Price;
    return {.sendEvent = std::string(GameEvent::Request_Send_Bo_Luo_Fan), .price = price};
}

DEFINE_COMPONENT(MakeBoLuoFan);
DEFINE_COMPONENT(BoLuoWaDao);
DEFINE_COMPONENT(SrcBoLuoWan);
DEFINE_COMPONENT(MakeBoLuoFanItem);
DEFINE_COMPONENT(DoneBoLuoFan);
DEFINE_COMPONENT(NeedBoLuoFan);
DEFINE_COMPONENT(SrcBoLuoFanT1);
DEFINE_COMPONENT(SrcBoLuoFanT2);
DEFINE_COMPONENT(SrcBoLuoFanT3);

}  // namespace yunnan
