/*
 * Runs the crossing-the-bridge noodle station, from the pots through the bowl to the order that
 * pays for it. A done pot raises a Request_Out event; the station's handlers try to put that part
 * into a bowl and return whether one took it. The noodle pot spends a portion on that answer, so
 * its count and the bowls stay in step. The same part names tie the station's handlers to the
 * bowl's plan. The soup's kind travels as an int in the cooker and as GuoQiaoMiXianType in the
 * bowl and the order.
 */
#include "stores/YunNan/stations/guo_qiao_mi_xian.h"

#include "stores/YunNan/stations/items.h"
#include "stores/YunNan/stations/looks.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace yunnan {
using gameplay::GameLogic;

namespace {

// The parts of a bowl, each from its own tap.
constexpr std::string_view kMiXian = "mixian", kTang1 = "tang1", kTang2 = "tang2", kP1 = "p1";

std::string_view TangPart(int kind) { return kind == int(GuoQiaoMiXianType::T2) ? kTang2 : kTang1; }

}  // namespace

// ---- The station ----

kit::StationPlan MakeGuoQiaoMiXian::Describe() const {
    // The soup events stand in the order of their kinds, T1 before T2. The topping has no cooker:
    // its tap is a part source that fills a bowl directly.
    return {.dish = gamecore::FoodType::GuoQiaoMiXian,
            .slotsItem = kMiXianGuo,
            .kindSourceEvents = {std::string(GameEvent::Tap_Src_GuoQiaoMiXian_Tang_T1),
                                 std::string(GameEvent::Tap_Src_GuoQiaoMiXian_Tang_T2)},
            .plates = &doneItemsRoot,
            .platesItem = kMiXianGuo,
            .refillEvent = std::string(GameEvent::Request_Fill_GuoQiaoMiXian_Pan),
            .partSources = {{std::string(GameEvent::Tap_Src_GuoQiaoMiXian_P1), std::string(kP1),
                             kit::PlateChoice::Fullest}}};
}

void MakeGuoQiaoMiXian::OnStart() {
    Station::OnStart();
    engine::Ref<MakeGuoQiaoMiXian> self(this);
    // The result is what the noodle pot's OnTapDone waits for. When no bowl lacks noodles PutPart
    // gives 0, the handler returns false, and neither the portion nor the hook's routine is spent.
    AddHandler(GameEvent::Request_Out_GuoQiaoMiXian, [self](const gamecore::EventPayload&) {
        if (!self || kit::PutPart(self->doneItemsRoot, kMiXian, kit::PlateChoice::Fullest) == 0) return false;
        self->StartRoutine(kit::OnChuGuoDone(*self, "OnGuoQiaoMiXianOutDone"));
        return true;
    });
    // The soup is read from the cooker in the payload. any_cast needs the exact type kit::Cooker*,
    // so a payload holding a pointer to a derived cooker yields null and the request is refused.
    AddHandler(GameEvent::Request_Out_GuoQiaoMiXian_Tang, [self](const gamecore::EventPayload& payload) {
        auto* cooker = std::any_cast<kit::Cooker*>(&payload);
        return self && cooker &&
               kit::PutPart(self->doneItemsRoot, TangPart((*cooker)->kind), kit::PlateChoice::Fullest) > 0;
    });
}

// Once customers have all their food the noodle pot is emptied, whatever it was doing, and its
// remaining portions go with it.
void MakeGuoQiaoMiXian::OnNpcAllFoodReceived() {
    Station::OnNpcAllFoodReceived();
    if (miXianGuo) miXianGuo->RestoreMake();
}

void MakeGuoQiaoMiXian::OnGameEnd() {
    Station::OnGameEnd();
    if (miXianGuo) miXianGuo->Freeze();
}

// ---- Cooking in the guide's time ----

kit::CookStep GuidedCooker::CookStep(std::vector<kit::LookPlay> looks) const {
    // Exactly one of the two times is in force. A guided cook has 3 fixed seconds and no share of
    // the recipe; a plain one has 0 fixed seconds and the whole recipe, such as 7 seconds at pot
    // grade 1.
    bool guided = isAccelerateForGuide;
    return {.name = "cook",
            .seconds = guided ? kGuideCookSeconds : 0,
            .cookShare = guided ? 0.f : 1.f,
            .instantSeconds = kLeadInSeconds,
            .looks = std::move(looks),
            .startsWorking = true,
            .smoke = true};
}

void GuidedCooker::OnStep(int step) {
    // A cook the instant-cook prop shortened leaves the guide's time for the next.
    if (step == 0) guideCook_ = isAccelerateForGuide && !GameLogic::Is(&GameLogic::isInstantMake);
    // guideCook_ remembers how this cook began. If the lesson sets the flag while a plain cook is
    // under way, guideCook_ is still false here, so the flag survives for the next cook.
    if (step == DoneStep() && guideCook_) isAccelerateForGuide = false;
}

// ---- The noodle pot ----

namespace {
enum PotLook : size_t { Pot };
}  // namespace

// The plan has no burn time, so a done batch can wait, and no outEvent, since OnTapDone hands out
// the portions itself. The speed rises with the pot's grade, so the opening clip keeps pace with
// the shorter cook: at grade 3 it plays at 2 for a 3 second cook.
kit::StepPlan GuoQiaoMiXianGuo::Plan() const {
    int grade = kit::Grade(kMiXianGuo);
    float speed = kMiXianSpeed.Now();
    std::string set = fmt::format("lv{}_", grade);
    return {.recipe = {.cookSeconds = kMiXianSeconds,
                       .sounds = {.begin = "audio|zhu_begin",
                                  .working = "audio|zhu_working",
                                  .done = "audio|zheng_done"},
                       .doneHook = "OnGuoQiaoMiXianDone"},
            .looks = {guoAnim},
            .steps = {CookStep({ClipLook(Pot, set + "cooking_pre", false, speed)})},
            .done = {ClipLook(Pot, set + "done_pre")},
            .rest = {ClipLook(Pot, set + "standby")},
            .startsOnTap = true};
}

void GuoQiaoMiXianGuo::OnStart() {
    GuidedCooker::OnStart();
    // Every press on the pot is a tap: a portion each.
    if (tapArea) tapArea->isCanDoubleTap = false;
}

// The plan plays the opening clip, and the looping one is queued behind it here. The count must
// change before ShowPortions, which draws from it: 0 while cooking, then 1, 2 or 3 at done, by
// grade.
void GuoQiaoMiXianGuo::OnStep(int step) {
    GuidedCooker::OnStep(step);
    int grade = kit::Grade(kMiXianGuo);
    if (step == 0) {
        curCanUseCount = 0;
        kit::QueueClip(guoAnim, fmt::format("lv{}_cooking", grade), true);
    } else if (step == DoneStep()) {
        if (rootScaleAnim) rootScaleAnim->Play(1);
        curCanUseCount = int(kMiXianPortions.Now());
    }
    ShowPortions();
}

void GuoQiaoMiXianGuo::RestoreMake() {
    GuidedCooker::RestoreMake();
    curCanUseCount = 0;
    ShowPortions();
}

// Draws the pot from curCanUseCount, so call it after each change of the count. With 2 left the
// pictures at places 0 and 1 show and the rest hide. The clip changes only for a done batch with
// something in it.
void GuoQiaoMiXianGuo::ShowPortions() {
    for (size_t i = 0; i < portions.size(); ++i) SetShown(portions[i], int(i) < curCanUseCount);
    if (curState != kit::CommonMakeState::Done || curCanUseCount < 1) return;
    // The clip of the portions left: "lv3_done1" is a whole batch of three,
    // "lv3_done3" its last portion.
    int grade = kit::PictureGrade(kMiXianGuo);
    // Clip numbers run opposite to the count: at grade 3 with 2 portions left, 3 + 1 - 2 gives
    // "lv3_done2". This holds because a batch's size equals its grade in kMiXianPortions; changing
    // those counts means changing this too. Grade 1 has a single clip without a number.
    std::string clip =
        grade == 1 ? "lv1_done" : fmt::format("lv{}_done{}", grade, grade + 1 - curCanUseCount);
    kit::QueueClip(guoAnim, clip, true);
}

void GuoQiaoMiXianGuo::OnTap() {
    // CanCook is asked only when the tap would start a new batch, so portions already cooked can
    // still be handed out when cooking is not allowed.
    if (curState == kit::CommonMakeState::Reset && !kit::CanCook()) return;
    GuidedCooker::OnTap();
}

void GuoQiaoMiXianGuo::OnTapDone() {
    if (!ExecHandlers(GameEvent::Request_Out_GuoQiaoMiXian)) return;
    // Counted down only after a bowl took the portion. From 3 the pot stays done with 2; from 1 it
    // reaches 0 and is restored, ready for a new batch.
    if (--curCanUseCount < 1) {
        RestoreMake();
        return;
    }
    ShowPortions();
}

// ---- One soup pot ----

namespace {
enum SoupLook : size_t { SoupPot, SoupT1, SoupT2 };
}  // namespace

kit::StepPlan MakeGuoQiaoMiXianItem::Plan() const {
    bool red = curType() == GuoQiaoMiXianType::T2;
    int grade = kit::Grade(red ? kMiXianTang2 : kMiXianTang1);
    std::string set = fmt::format("lv{}_{}_", grade, red ? "hong" : "huang");
    SoupLook soup = red ? SoupT2 : SoupT1;
    // Pictures follow the soup's own grade but the time follows the noodle pot's: a grade 1 red
    // soup beside a grade 3 pot cooks in 3 seconds with "lv1_hong_" clips. Done soup then has
    // kBurnSeconds before the burnt looks replace it.
    return {.recipe = {.cookSeconds = kMiXianSeconds,
                       .burnSeconds = kBurnSeconds,
                       .sounds = kit::kPotSounds,
                       .doneHook = "OnGuoQiaoMiXianTangDone"},
            .looks = {skeletonAnim, soupT1, soupT2},
            .steps = {CookStep({ClipLook(SoupPot, set + "cooking_pre"), ShowLook(soup)})},
            .done = {ClipLook(SoupPot, set + "done_pre"), ShowLook(soup)},
            .burnt = {ClipLook(SoupPot, set + "hu_pre"), HideLook(soup)},
            .rest = {ClipLook(SoupPot, "standby", true)},
            .outEvent = std::string(GameEvent::Request_Out_GuoQiaoMiXian_Tang)};
}

void MakeGuoQiaoMiXianItem::OnStart() {
    GuidedCooker::OnStart();
    engine::Ref<MakeGuoQiaoMiXianItem> self(this);
    // Only the first soup pot to hear it takes the guide's short time.
    AddHandler(GameEvent::Accelerate_GuoQiaoMiXian_For_Guide, [self](const gamecore::EventPayload&) {
        if (self) self->isAccelerateForGuide = true;
        return true;
    });
}

void MakeGuoQiaoMiXianItem::OnStep(int step) {
    GuidedCooker::OnStep(step);
    bool red = curType() == GuoQiaoMiXianType::T2;
    std::string set =
        fmt::format("lv{}_{}_", kit::Grade(red ? kMiXianTang2 : kMiXianTang1), red ? "hong" : "huang");
    // Both steps open with a "_pre" clip from the plan, and the matching loop is queued behind it.
    // The burnt step gets no loop here.
    if (step == 0 || step == DoneStep()) {
        if (rootScaleAnim) rootScaleAnim->Play(1);
        kit::QueueClip(skeletonAnim, set + (step == 0 ? "cooking" : "done"), true);
    }
}

// ---- One bowl ----

kit::PartsPlan DoneGuoQiaoMiXian::Plan() const {
    auto soupPicture = [this](int kind) {
        return tang ? (kind == 1 ? tang->t1 : tang->t2) : engine::Ref<engine::Object>();
    };
    // The soups exclude each other, so a bowl holds at most one, and GetConfig may test them in
    // either order. Without a tang root the soup parts simply have no picture.
    return {
        .parts = {{.name = std::string(kMiXian), .picture = miXian},
                  {.name = std::string(kTang1), .picture = soupPicture(1), .excludes = {std::string(kTang2)}},
                  {.name = std::string(kTang2), .picture = soupPicture(2), .excludes = {std::string(kTang1)}},
                  {.name = std::string(kP1), .picture = p1Part1}},
        // A bowl without its soup cannot be thrown away.
        .thrownWith = {std::string(kTang1), std::string(kTang2)}};
}

bool DoneGuoQiaoMiXian::IsWhole() const {
    return Holds(kMiXian) && Holds(kP1) && (Holds(kTang1) || Holds(kTang2));
}

GuoQiaoMiXianConfig DoneGuoQiaoMiXian::GetConfig() const {
    return {Holds(kTang1)   ? GuoQiaoMiXianType::T1
            : Holds(kTang2) ? GuoQiaoMiXianType::T2
                            : GuoQiaoMiXianType::None};
}

void DoneGuoQiaoMiXian::OnAdded(std::string_view part, int) {
    if (part == kP1) {
        // A part in the plan carries one picture, so the topping's second is shown by hand here
        // and hidden again in Reset.
        SetShown(p1Part2, true);
        kit::HookFromPart<MakeGuoQiaoMiXian>("OnGuoQiaoMiXianP1AddDone", *this);
    } else if (part == kTang1 || part == kTang2) {
        // GetConfig reads the parts held, so this relies on the new soup already counting as held
        // when OnAdded runs.
        if (tang) tang->SetType(GetConfig().type);
        kit::HookFromPart<MakeGuoQiaoMiXian>("OnGuoQiaoMiXianTangOutDone", *this);
    }
}

void DoneGuoQiaoMiXian::Reset() {
    PartsPlate::Reset();
    SetShown(p1Part2, false);
    if (tang) tang->SetType(GuoQiaoMiXianType::None);
}

// ---- The ordered bowl ----

void NeedGuoQiaoMiXian::ShowOptions() {
    if (tang) tang->SetType(config.type);
}

kit::OrderPlan NeedGuoQiaoMiXian::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_GuoQiaoMiXian),
            .price = config.type == GuoQiaoMiXianType::T2 ? kTang2Price : kTang1Price,
            .counter = "Make_Many_GuoQiaoMiXian"};
}

// Every bowl comes with the topping, which the bubble does not show.
std::vector<kit::MarkedOption> NeedGuoQiaoMiXian::Marks() const {
    return {{true, nullptr, kMiXianP1Price.Now()}};
}

DEFINE_COMPONENT(MakeGuoQiaoMiXian);
DEFINE_COMPONENT(GuidedCooker);
DEFINE_COMPONENT(GuoQiaoMiXianGuo);
DEFINE_COMPONENT(MakeGuoQiaoMiXianItem);
DEFINE_COMPONENT(DoneGuoQiaoMiXian);
DEFINE_COMPONENT(NeedGuoQiaoMiXian);
DEFINE_COMPONENT(SrcGuoQiaoMiXianT1);
DEFINE_COMPONENT(SrcGuoQiaoMiXianT2);
DEFINE_COMPONENT(SrcGuoQiaoMiXianP1);

}  // namespace yunnan
