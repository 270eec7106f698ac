/*
 * Turns taps on sugar, corn and cup sources into popcorn that can be compared with an order. The
 * sources only raise events; the station routes sugar and corn to its pots through the plan in
 * Describe, and cups to its plate through handlers of its own. A pot walks the steps of its Plan,
 * stops midway until corn arrives, and when done asks the station to pour it. The plate takes a
 * cup first and popcorn second, and reports both as one config. Hooks fired along the way let a
 * level's lesson follow the progress.
 */
#include "stores/YouLeYuan/stations/bao_mi_hua.h"

#include "stores/YouLeYuan/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "framework/assets/external_prefab.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace youleyuan {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
using kit::LookAct;

namespace {

// Describe gives the corn source this name and the pot's waiting step needs the same name; the two
// must match for corn to reach a pot.
constexpr std::string_view kCorn = "yumi";

bool InstantNow() { return GameLogic::Is(&GameLogic::isInstantMake); }

}  // namespace

// ---- The station ----

kit::StationPlan MakeBaoMiHua::Describe() const {
    return {.dish = gamecore::FoodType::BaoMiHua,
            .slotsItem = kBaoMiHuaJi,
            .order = kit::SlotOrder::FromFirst,
            .kindSourceEvents = {std::string(GameEvent::Tap_Src_Bao_Mi_Hua_T1),
                                 std::string(GameEvent::Tap_Src_Bao_Mi_Hua_T2),
                                 std::string(GameEvent::Tap_Src_Bao_Mi_Hua_T3)},
            .ingredientSources = {{std::string(GameEvent::Tap_Src_Bao_Mi_Hua_Yu_Mi), std::string(kCorn)}},
            .plates = &plates_,
            .refillEvent = std::string(GameEvent::Request_Fill_Bao_Mi_Hua_Pan),
            .hooksRushStart = true};
}

void MakeBaoMiHua::OnCreate() {
    // Describe hands out the address of plates_, so the list is filled before the base class runs
    // its own creation.
    plates_ = {doneRoot};
    Station::OnCreate();
    // A plate that is already there or on its way is not asked for again.
    if (doneRoot && !doneRoot->instance() && !doneRoot->loading()) doneRoot->CheckInstance();
}

void MakeBaoMiHua::OnStart() {
    Station::OnStart();
    engine::Ref<MakeBaoMiHua> self(this);
    // The result tells whether the plate took the cup: false when the station is gone, no plate
    // waits or a cup already stands there.
    AddHandler(GameEvent::Tap_Src_Bao_Mi_Hua_Bei1, [self](const gamecore::EventPayload&) {
        DoneBaoMiHua* plate = self ? self->Plate() : nullptr;
        return plate && plate->AddBei1(*self);
    });
    AddHandler(GameEvent::Tap_Src_Bao_Mi_Hua_Bei2, [self](const gamecore::EventPayload&) {
        DoneBaoMiHua* plate = self ? self->Plate() : nullptr;
        return plate && plate->AddBei2();
    });
    AddHandler(GameEvent::Request_Out_Bao_Mi_Hua, [self](const gamecore::EventPayload& payload) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches
        // the exact type, so the sender must pass a kit::Cooker*, not a pointer to a derived pot.
        auto* const* pot = std::any_cast<kit::Cooker*>(&payload);
        return self && pot && *pot && self->PourFrom(**pot);
    });
}

DoneBaoMiHua* MakeBaoMiHua::Plate() const {
    auto plates = kit::WaitingPlates<DoneBaoMiHua>(plates_);
    return plates.empty() ? nullptr : plates.front();
}

// Popcorn with no cup to go into makes the cup sources ask for a tap.
bool MakeBaoMiHua::PourFrom(kit::Cooker& pot) {
    DoneBaoMiHua* plate = Plate();
    if (!plate) return false;
    // The hint does not end the call: AddBaoMiHua below refuses a plate without a cup by itself,
    // so the pot still gets false. Only cup sources active in the scene play their hint.
    if (!plate->CheckIsHaveBei() && !plate->HasPopcorn()) {
        for (const auto& hint : {srcBei1HintAnim, srcBei2HintAnim})
            if (hint && hint->object().activeInHierarchy()) hint->Play(1);
    }
    // The pot's kind is cast unchecked, so the numbering of kinds and of BaoMiHuaType must stay
    // the same.
    return plate->AddBaoMiHua(static_cast<BaoMiHuaType>(pot.kind));
}

// ---- A pot ----

kit::StepPlan MakeBaoMiHuaItem::Plan() const {
    // The kind is the prefix of the animation names: kind 2 plays "2_tang_fang", "2_tang_cooking",
    // "2_tang_done", "2_cooking" and "2_done". The clamp keeps the prefix within 1 to 3, so a kind
    // of 0 uses the first set.
    std::string t = std::to_string(std::clamp(kind, 1, 3));
    auto pose = [](std::string name, bool loop = true, float speed = 1, bool bySpeed = false) {
        return kit::LookPlay{0, LookAct::Pose, std::move(name), loop, speed, bySpeed};
    };
    // Burning belongs to the step that waits for corn, the one with a ring and a burnt look;
    // burnsWhenDone is off for the finished popcorn.
    kit::StepPlan plan{.recipe = {.burnSeconds = kBurnSeconds,
                                  .sounds = {.done = "audio|zheng_done", .burnt = "audio|bbq_burnt"},
                                  .burnsWhenDone = false},
                       .looks = {skeletonAnim},
                       .done = {pose(t + "_done")},
                       .rest = {pose("standby")},
                       .speed = kPotSpeed,
                       .outEvent = std::string(GameEvent::Request_Out_Bao_Mi_Hua)};
    // OnStep goes by the positions in this list (0 sugar_in, 1 melt, 2 the wait for corn, 3 pop)
    // and curStep by the names, so a step added, moved or renamed here must be followed in both.
    // By the listed times sugar is ready for corn after 1 + 2.2 = 3.2 seconds.
    plan.steps = {
        {.name = "sugar_in", .seconds = 1, .looks = {pose(t + "_tang_fang", false, 1, true)}, .smoke = true},
        {.name = "melt", .seconds = 2.2f, .instantSeconds = 0, .looks = {pose(t + "_tang_cooking")}},
        {.name = std::string(kWaitCorn),
         .needs = {{.name = std::string(kCorn),
                    .looks = {pose("fangyumi", false, 2, true)},
                    .sound = "audio|zheng_begin",
                    .seconds = 0.4f}},
         .ring = kit::BurnRing::Fresh,
         .looks = {pose(t + "_tang_done")},
         .burnt = {pose("tang_hu", false)},
         .hook = "OnBaoMiHuaTangDone",
         .hookWithStation = true},
        {.name = "pop", .seconds = 2.6f, .instantSeconds = 0, .looks = {pose(t + "_cooking")}, .smoke = true},
    };
    return plan;
}

MakeBaoMiHuaItem::MakeBaoMiHuaStep MakeBaoMiHuaItem::curStep() const {
    using Step = MakeBaoMiHuaStep;
    // The burnt state is asked before the step, because sugar burns while the pot stands at the
    // waiting step and would otherwise still seem to want corn. Both sugar_in and melt come out as
    // Chao_Tang.
    if (curState == kit::CommonMakeState::Hu) return Step::Hu;
    if (CurrentStep() == kEmpty) return Step::Wait_Tang;
    if (CurrentStep() == DoneStep()) return Step::Done;
    std::string_view step = StepName();
    if (step == kWaitCorn) return Step::Wait_Yu_Mi;
    return step == "pop" ? Step::Pop : Step::Chao_Tang;
}

void MakeBaoMiHuaItem::OnStep(int step) {
    if (step == 0) {
        Bounce();
        kit::PlayOnce("audio|bbq_begin", kSugarVolume);
    } else if (step == 1 && !InstantNow()) {
        // With instant making the melt step takes no time, so its hiss is skipped. Otherwise the
        // loop runs on through the wait for corn until OnTaken replaces it.
        StopWorkingSound();
        workingSound = kit::PlayLooped("audio|bbq_working", kSugarVolume);
    } else if (step == 2) {
        Bounce();
    } else if (step == DoneStep()) {
        Bounce();
        // The next touch is a single tap, whatever came just before.
        if (tapArea) tapArea->ResetTapState();
        kit::HookFromPart<MakeBaoMiHua>("OnBaoMiHuaPopDone", *this);
    }
}

// The corn stops the ring at once, and its popping takes over from the sugar's hiss.
void MakeBaoMiHuaItem::OnTaken(std::string_view) {
    Bounce();
    if (daoJiShi) daoJiShi->Stop();
    // The old loop is stopped before its handle is overwritten; afterwards nothing here could
    // reach it.
    StopWorkingSound();
    workingSound = kit::PlayLooped("audio|popcorn_pop");
}

// Revived sugar hisses at the full level again.
void MakeBaoMiHuaItem::OnRevived() {
    StopWorkingSound();
    workingSound = kit::PlayLooped("audio|bbq_working");
}

void MakeBaoMiHuaItem::OnTap() {
    // While the pot waits for corn, a tap only makes the corn source ask for attention and never
    // reaches the base class.
    if (curStep() == MakeBaoMiHuaStep::Wait_Yu_Mi) {
        auto* station = object().GetInParent<MakeBaoMiHua>(true);
        if (station && station->srcYuMiHintAnim) station->srcYuMiHintAnim->Play(1);
        return;
    }
    StepCooker::OnTap();
}

// Melted sugar and ready popcorn may be thrown away as well as burnt sugar;
// all of it leaves as the pot's burnt lump.
void MakeBaoMiHuaItem::OnDoubleTap() {
    using State = kit::CommonMakeState;
    if (curState != State::Done && curState != State::Hu && curStep() != MakeBaoMiHuaStep::Wait_Yu_Mi) return;
    // Sugar or popcorn that has not burnt has no lump yet, so one is made under the pot just to be
    // thrown away.
    if (!burnt && BurntFood())
        burnt = engine::Ref<engine::Object>(&world().Instantiate(*BurntFood(), &object()));
    if (burnt) ExecHandlers(GameEvent::Request_Abandon_Food, burnt.get());
    // The pot lets go of the lump it handed over before it resets itself. Without any lump the
    // event is skipped, but the pot is emptied all the same.
    burnt = {};
    RestoreMake();
}

void MakeBaoMiHuaItem::Bounce() {
    if (rootScaleAnim) rootScaleAnim->Play(1);
}

// ---- The popcorn in a cup ----

void BaoMiHuaTypesRoot::SetType(BaoMiHuaType aType) {
    // The stored type, not the pictures, is what GetConfig and HasPopcorn read. None hides the
    // three flavours and switches the whole object off.
    type = aType;
    SetShown(t1, aType == BaoMiHuaType::T1);
    SetShown(t2, aType == BaoMiHuaType::T2);
    SetShown(t3, aType == BaoMiHuaType::T3);
    object().SetActive(aType != BaoMiHuaType::None);
}

// ---- The plate ----

std::string DoneBaoMiHua::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Bao_Mi_Hua);
}

BaoMiHuaConfig DoneBaoMiHua::GetConfig() const {
    // At most one cup is filled, so the first type that is not None is the flavour. A large cup of
    // T2 gives {false, T2}; an empty plate and an empty large cup both give {false, None}.
    BaoMiHuaType inSmall = typesRoot1 ? typesRoot1->type : BaoMiHuaType::None;
    BaoMiHuaType inLarge = typesRoot2 ? typesRoot2->type : BaoMiHuaType::None;
    return {kit::Shown(bei1Root), inSmall != BaoMiHuaType::None ? inSmall : inLarge};
}

bool DoneBaoMiHua::HasPopcorn() const {
    return (typesRoot1 && typesRoot1->type != BaoMiHuaType::None) ||
           (typesRoot2 && typesRoot2->type != BaoMiHuaType::None);
}

bool DoneBaoMiHua::AddBei(const engine::Ref<engine::Object>& cup) {
    // The plate holds one cup of either size; a second is refused whatever its size.
    if (CheckIsHaveBei()) return false;
    Land(cup);
    return true;
}

bool DoneBaoMiHua::AddBei1(MakeBaoMiHua& make) {
    // The hook fires only once the small cup has landed, so a refused tap does not move a lesson
    // on. The large cup has no such hook.
    if (!AddBei(bei1Root)) return false;
    kit::Hook("OnBaoMiHuaBei1AddDone", make);
    return true;
}

bool DoneBaoMiHua::AddBei2() { return AddBei(bei2Root); }

// Only a cup that stands and holds nothing yet takes popcorn; the steam rises
// only then, so an empty plate never steams.
bool DoneBaoMiHua::AddBaoMiHua(BaoMiHuaType type) {
    if (HasPopcorn() || !CheckIsHaveBei()) return false;
    // A cup is known to stand here, so if it is not the small one it is the large one. A missing
    // place is refused before anything on the plate changes.
    BaoMiHuaTypesRoot* place = kit::Shown(bei1Root) ? typesRoot1.get() : typesRoot2.get();
    if (!place) return false;
    SetShown(smoke, true);
    PlayNormalAddAnim();
    place->SetType(type);
    kit::PlayOnce("audio|add_pei_liao");
    // The hook comes last, so its listeners find the flavour already set.
    kit::HookFromPart<MakeBaoMiHua>("OnBaoMiHuaFillSuc", *this);
    return true;
}

void DoneBaoMiHua::Reset() {
    HeldPlate::Reset();
    for (auto* part : {&bei1Root, &bei2Root, &smoke}) SetShown(*part, false);
    // Clearing the types matters as much as hiding the cups: a leftover type would keep HasPopcorn
    // true and the next batch would be refused.
    if (typesRoot1) typesRoot1->SetType(BaoMiHuaType::None);
    if (typesRoot2) typesRoot2->SetType(BaoMiHuaType::None);
}

// ---- The ordered popcorn ----

kit::OrderPlan NeedBaoMiHua::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Bao_Mi_Hua),
            .price = kPopcornPrice,
            .counter = "Make_Many_BaoMiHua"};
}

int NeedBaoMiHua::GetFoodPrice() const {
    // The cup's price is read at the time of the call and cut to a whole number before it is added
    // to the popcorn's.
    return PricedNeed::GetFoodPrice() + int((config.isBei1 ? kSmallCupPrice : kLargeCupPrice).Now());
}

void NeedBaoMiHua::ShowOptions() {
    SetShown(bei1, config.isBei1);
    SetShown(bei2, !config.isBei1);
    // The cup not ordered is set to None, so an earlier order's flavour cannot remain in it. An
    // order of {true, T3} shows T3 in the small cup and nothing in the large.
    if (typesRoot1) typesRoot1->SetType(config.isBei1 ? config.type : BaoMiHuaType::None);
    if (typesRoot2) typesRoot2->SetType(config.isBei1 ? BaoMiHuaType::None : config.type);
}

// ---- Sources ----

bool SrcBaoMiHuaT1::CheckIsUnlock() const { return kit::IsDishOpen(int(gamecore::FoodType::BaoMiHua)); }
// The second and third flavours wait for flags of their own, while the first flavour, the corn and
// the small cup open with the dish itself; the large cup has no condition.
bool SrcBaoMiHuaT2::CheckIsUnlock() const { return kit::IsFlagOn("baoMiHuaT2IsOpen"); }
bool SrcBaoMiHuaT3::CheckIsUnlock() const { return kit::IsFlagOn("baoMiHuaT3IsOpen"); }
bool SrcBaoMiHuaYuMi::CheckIsUnlock() const { return kit::IsDishOpen(int(gamecore::FoodType::BaoMiHua)); }
bool SrcBaoMiHuaBeiT1::CheckIsUnlock() const { return kit::IsDishOpen(int(gamecore::FoodType::BaoMiHua)); }
bool SrcBaoMiHuaBeiT2::CheckIsUnlock() const { return true; }

// A source does not look at pots or plates; the station's handlers decide whether the tap has any
// effect.
void SrcBaoMiHuaT1::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Mi_Hua_T1); }
void SrcBaoMiHuaT2::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Mi_Hua_T2); }
void SrcBaoMiHuaT3::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Mi_Hua_T3); }
void SrcBaoMiHuaYuMi::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Mi_Hua_Yu_Mi); }
void SrcBaoMiHuaBeiT1::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Mi_Hua_Bei1); }
void SrcBaoMiHuaBeiT2::OnTap() { ExecHandlers(GameEvent::Tap_Src_Bao_Mi_Hua_Bei2); }

DEFINE_COMPONENT(MakeBaoMiHua);
DEFINE_COMPONENT(MakeBaoMiHuaItem);
DEFINE_COMPONENT(BaoMiHuaTypesRoot);
DEFINE_COMPONENT(DoneBaoMiHua);
DEFINE_COMPONENT(NeedBaoMiHua);
DEFINE_COMPONENT(SrcBaoMiHuaT1);
DEFINE_COMPONENT(SrcBaoMiHuaT2);
DEFINE_COMPONENT(SrcBaoMiHuaT3);
DEFINE_COMPONENT(SrcBaoMiHuaYuMi);
DEFINE_COMPONENT(SrcBaoMiHuaBeiT1);
DEFINE_COMPONENT(SrcBaoMiHuaBeiT2);

}  // namespace youleyuan
