/*
 * Brings broth and noodles from two kinds of pot together in one bowl. The broth pot walks a list
 * of steps, while the noodle pot is a plain timed cooker; each sends an out event, and the station
 * answers it by choosing a bowl and reporting whether the food went in. The bowl then takes
 * toppings once it has both bases, and passes a tap on to be served once it has P1. The part names
 * "tang", "fen", "p1", "p2" and "gaoTang" are bare strings that join plans, handlers and checks,
 * so a rename must reach all of them.
 */
#include "stores/LuoSiFen/stations/luo_si_fen.h"

#include "stores/LuoSiFen/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace luosifen {
namespace GameEvent = gamecore::GameEvent;
namespace {

// The broth pot's steps, in the order its plan lists them.
enum BrothStep { kFryLead, kFry, kWaitStock, kStew, kBrothDone };
// These index `.looks` in the broth pot's Plan, so they must keep its order: `chaoAnim`, then
// `tangAnim`. The enum above depends on the order of `.steps` in the same way, with kBrothDone, 4,
// one past the last of the four steps.
constexpr size_t kPan = 0, kBroth = 1;  // its looks

// The frying pan's poses follow the grade of the noodles.
std::string PanPose(std::string_view pose) { return std::string(pose) + kit::GradeDigit(kLuoSiFen); }

}  // namespace

// ---- The station ----

kit::StationPlan MakeLuoSiFen::Describe() const {
    // Pots and bowls grow with separate items: with the pots at grade 3 and the bowls at grade 1,
    // three pairs cook for a single bowl.
    return {.dish = gamecore::FoodType::LuoSiFen,
            .slotsItem = kLuoSiFenGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Luo_Si),
            .ingredientSources = {{std::string(GameEvent::Tap_Src_Luo_Si_Tang), "gaoTang"}},
            .plates = &doneItemsRoot,
            .platesItem = kLuoSiFenPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Luo_Si_Fen_Pan),
            .partSources = {{std::string(GameEvent::Tap_Src_Luo_Si_Fen_P1), "p1"},
                            {std::string(GameEvent::Tap_Src_Luo_Si_Fen_P2), "p2"}}};
}

void MakeLuoSiFen::OnCreate() {
    // The base goes first because the loop below copies whichever broth pots are shown by then. A
    // noodle pot with no broth pot at its index is hidden.
    StationWithPlates::OnCreate();
    // Each noodle pot stands with the broth pot of its pair.
    for (size_t i = 0; i < makeFenItemsRoot.size(); ++i)
        SetShown(makeFenItemsRoot[i], i < makeItemsRoot.size() && kit::Shown(makeItemsRoot[i]));
}

void MakeLuoSiFen::OnStart() {
    StationWithPlates::OnStart();
    // The handlers keep a Ref and test it before use, so an event that comes after the station is
    // gone is answered with false.
    engine::Ref<MakeLuoSiFen> self(this);
    kit::FeedFirst(*this, GameEvent::Tap_Src_Luo_Si_Fen, &MakeLuoSiFen::NoodlePots, &kit::Cooker::CheckFill);
    AddHandler(GameEvent::Request_Out_Luo_Si_Tang,
               [self](const gamecore::EventPayload&) { return self && self->PourIn("tang"); });
    AddHandler(GameEvent::Request_Out_Luo_Si_Fen,
               [self](const gamecore::EventPayload&) { return self && self->PourIn("fen"); });
}

// The list is built afresh on each call from the slots that are shown, so a closed pot is neither
// restored nor frozen through it.
std::vector<kit::Cooker*> MakeLuoSiFen::NoodlePots() const {
    std::vector<kit::Cooker*> pots;
    for (const auto& slot : makeFenItemsRoot) {
        if (!kit::Shown(slot)) continue;
        if (auto* pot = slot->GetInChildren<kit::Cooker>(true)) pots.push_back(pot);
    }
    return pots;
}

bool MakeLuoSiFen::PourIn(std::string_view base) {
    DoneLuoSiFen* bowl = nullptr;
    // The strict comparison lets the first of equally full bowls win. With an empty bowl followed
    // by two that hold noodles, broth goes to the second: its count of 1 beats 0, and the third's
    // 1 does not beat 1.
    for (DoneLuoSiFen* waiting : Plates())
        if (waiting->Takes(base) && (!bowl || waiting->PartCount() > bowl->PartCount())) bowl = waiting;
    if (!bowl || !bowl->Add(base)) return false;
    if (base == "tang") kit::Hook("OnLuoSiTangChuGuo", *this, &bowl->object());
    return true;
}

void MakeLuoSiFen::OnNpcAllFoodReceived() {
    // The noodle pots stand in this class's own list, which the base does not know, so they are
    // restored here, and frozen in OnGameEnd, by hand.
    for (kit::Cooker* pot : NoodlePots()) pot->RestoreMake();
    StationWithPlates::OnNpcAllFoodReceived();
}

void MakeLuoSiFen::OnGameEnd() {
    StationWithPlates::OnGameEnd();
    for (kit::Cooker* pot : NoodlePots()) pot->Freeze();
}

// ---- The broth pot ----

kit::StepPlan MakeLuoSiTangItem::Plan() const {
    using kit::LookAct;
    // At pot grade 2 the lead stays 0.34 seconds, the fry takes 3 / 1.414 = 2.12 and the stew 2.6
    // / 1.414 = 1.84. Burning has two looks: snails that wait too long for stock burn in the pan,
    // but the stew hides the pan, so finished broth burns in the broth's own picture.
    return {.recipe = {.burnSeconds = kBurnSeconds,
                       .sounds = {.begin = "audio|bbq_begin",
                                  .working = "audio|bbq_working",
                                  .done = "audio|zheng_done",
                                  .burnt = "audio|bbq_burnt"},
                       .doneHook = "OnLuoSiTangDone"},
            .looks = {chaoAnim, tangAnim},
            .steps = {{.name = "fry_lead",
                       .seconds = kFryLeadSeconds,
                       .looks = {{kPan, LookAct::Pose, PanPose("cooking"), true}},
                       .smoke = true},
                      {.name = "fry", .seconds = kFrySeconds, .instantSeconds = 0, .startsWorking = true},
                      {.name = "wait_stock",
                       .needs = {{.name = "gaoTang"}},
                       .ring = kit::BurnRing::Fresh,
                       .looks = {{kPan, LookAct::Pose, PanPose("done"), true}},
                       .burnt = {{kPan, LookAct::Pose, "hu"}},
                       .hook = "OnLuoSiDone",
                       .hookWithStation = true},
                      {.name = "stew",
                       .seconds = kStewSeconds,
                       .instantSeconds = 0,
                       .looks = {{kPan, LookAct::Hide}},
                       .sound = "audio|zhu_begin",
                       .smoke = true}},
            .burnt = {{kBroth, LookAct::Pose, "hu"}},
            .rest = {{kPan, LookAct::Pose, "standby", true}},
            .speed = kBrothSpeed,
            .outEvent = std::string(GameEvent::Request_Out_Luo_Si_Tang)};
}

void MakeLuoSiTangItem::OnStep(int step) {
    switch (step) {
        // The stew and Revive both change this sound and the change outlasts the batch, so each
        // new batch sets it back; otherwise the next snails would fry to the sound of boiling.
        case kFryLead: recipe.sounds.working = "audio|bbq_working"; break;
        case kStew:
            // The broth rises, then simmers; the frying loop gives way to the boil.
            kit::ShowPose(tangAnim, "cooking");
            kit::PlayClip(tangAnim, "cooking_pre", {.reset = true});
            kit::QueueClip(tangAnim, "cooking", true);
            // The running loop is stopped before the name changes and started again after it,
            // because the new name alone would not change what is already playing.
            StopWorkingSound();
            recipe.sounds.working = "audio|zhu_working";
            StartWorkingSound();
            break;
        case kBrothDone:
            kit::ShowPose(tangAnim, "done");
            kit::PlayClip(tangAnim, "done_pre", {.reset = true});
            kit::QueueClip(tangAnim, "done", true);
            break;
        default: break;
    }
}

MakeLuoSiTangItem::MakeLuoSiTangStep MakeLuoSiTangItem::curStep() const {
    using Step = MakeLuoSiTangStep;
    // Burning is tested first because a burnt pot still keeps the step it burnt at, which Revive
    // relies on.
    if (curState == kit::CommonMakeState::Hu) return Step::Hu;
    switch (CurrentStep()) {
        case kEmpty: return Step::Wait_Luo_Si;
        case kFryLead:
        case kFry: return Step::Chao_Luo_Si;
        case kWaitStock: return Step::Wait_Gao_Tang;
        case kStew: return Step::Ao_Tang;
        default: return Step::Done;
    }
}

void MakeLuoSiTangItem::Revive() {
    // Snails brought back to wait for stock sizzle on with the steamer's hiss.
    if (curState == kit::CommonMakeState::Hu && CurrentStep() == kWaitStock)
        recipe.sounds.working = "audio|zheng_working";
    // The test above has to come before this call, which takes the pot out of Hu.
    StepCooker::Revive();
    // The step is read again after the base has run: a pot revived with finished broth gets its
    // done pose back, while one still waiting for stock is left alone.
    if (curStep() == MakeLuoSiTangStep::Done) kit::PlayPose(tangAnim, "done", {.loop = true});
}

// ---- The noodle pot ----

kit::Recipe MakeLuoSiFenItem::Describe() const {
    // The out event is the one the station answers with PourIn("fen"), so the noodles leave the
    // pot by way of that handler.
    return {.cookSeconds = kNoodleSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = {.begin = "audio|zhu_begin",
                       .working = "audio|zhu_working",
                       .done = "audio|bbq_done",
                       .burnt = "audio|bbq_burnt"},
            .doneHook = "OnLuoSiFenDone",
            .instantSeconds = kInstantSeconds,
            .outEvent = std::string(GameEvent::Request_Out_Luo_Si_Fen)};
}

void MakeLuoSiFenItem::OnKaoHu() {
    PosedCooker::OnKaoHu();
    // The clips come after the base call so that they take over from the burnt pose it shows.
    kit::PlayClip(skeletonAnim, "hu_pre");
    kit::QueueClip(skeletonAnim, "hu", true);
}

// ---- The bowl ----

kit::PartsPlan DoneLuoSiFen::Plan() const {
    // P1 alone is enough to serve by, since Allows lets it onto a bowl only when broth and noodles
    // are both there.
    return {.parts = {{.name = "tang", .picture = tang},
                      {.name = "fen", .picture = fen},
                      {.name = "p1", .picture = p1},
                      {.name = "p2", .picture = p2}},
            .servedWith = {"p1"},
            .thrownWith = {"tang", "fen"}};
}

// The toppings go on a whole bowl only.
bool DoneLuoSiFen::Allows(std::string_view part) const {
    return (part != "p1" && part != "p2") || IsWholeBowl();
}

void DoneLuoSiFen::OnAdded(std::string_view part, int /*count*/) {
    SetShown(smokeDone, true);
    auto* station = object().GetInParent<MakeLuoSiFen>(true);
    if (!station) return;
    // This fires for whichever base came second: broth first leaves the bowl half full, and the
    // noodles then complete it. Testing the part's name keeps a later topping from firing it
    // again.
    if ((part == "tang" || part == "fen") && IsWholeBowl()) {
        SetShown(tangAndFen, true);
        kit::Hook("OnTangAndFenDone", *station, &object());
    }
    if (part == "p1") kit::Hook("OnAddP1Done", *station, &object());
}

void DoneLuoSiFen::OnTap() {
    // A half-filled bowl ignores the tap without a hint, as P1 could not go on it yet.
    if (!CanTap() || !IsWholeBowl()) return;
    if (!Holds("p1")) {
        ExecHandlers(GameEvent::Hint_Tap_Src_Luo_Si_Fen_P1);
        return;
    }
    PartsPlate::OnTap();
}

void DoneLuoSiFen::Reset() {
    PartsPlate::Reset();
    // The joint picture and the steam are not parts in the plan, so they are hidden here, or a
    // fresh bowl would still show them.
    SetShown(tangAndFen, false);
    SetShown(smokeDone, false);
}

std::string DoneLuoSiFen::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Luo_Si_Fen);
}

// ---- The ordered bowl ----

std::string NeedLuoSiFen::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Luo_Si_Fen);
}

float NeedLuoSiFen::DishPrice() const { return kLuoSiFenPrice.Now(); }

std::vector<kit::MarkedOption> NeedLuoSiFen::Marks() const {
    // Each topping is priced by its own item's grade; with all items at the first grade a bowl
    // with both comes to 4 + 2 + 3 = 9.
    return {{config.haveP1, &p1, kLuoSiFenP1Price.Now()}, {config.haveP2, &p2, kLuoSiFenP2Price.Now()}};
}

DEFINE_COMPONENT(MakeLuoSiFen);
DEFINE_COMPONENT(MakeLuoSiTangItem);
DEFINE_COMPONENT(MakeLuoSiFenItem);
DEFINE_COMPONENT(DoneLuoSiFen);
DEFINE_COMPONENT(NeedLuoSiFen);

}  // namespace luosifen
