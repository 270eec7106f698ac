/*
 * Connects taps and requests to steam pots and plates, and describes the cooking as data. Describe
 * tells the base station what to listen for, and OnStart adds the routes for the chicken, the
 * finished dish and the topping. Each pot's Plan lists its steps, while OnStep adds what the plan
 * does not hold: the lid, the scale effect and the queued clips. A finished pot sends its out
 * event, which the handler in OnStart answers by finding a plate.
 */
#include "stores/YunNan/stations/qi_guo_ji.h"

#include "stores/YunNan/stations/items.h"
#include "stores/YunNan/stations/looks.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace yunnan {
using Step = MakeQiGuoJiStep;

// ---- The station ----

kit::StationPlan MakeQiGuoJi::Describe() const {
    // The key "jun" must match the need in Plan and the name that TryAddJun passes. The plan also
    // holds the address of doneItemsRoot, so it must not outlive the station.
    return {.dish = gamecore::FoodType::QiGuoJi,
            .slotsItem = kQiGuoJiGuo,
            .ingredientSources = {{std::string(GameEvent::Tap_Src_Qi_Guo_Ji_Jun), "jun"}},
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kQiGuoJiGuo,
            .refillEvent = std::string(GameEvent::Request_Fill_Qi_Guo_Ji_Pan)};
}

void MakeQiGuoJi::OnStart() {
    Station::OnStart();
    engine::Ref<MakeQiGuoJi> self(this);
    // The chicken goes into the first empty pot; a tap with none is used up.
    kit::FeedFirst<MakeQiGuoJiItem>(*this, GameEvent::Tap_Src_Qi_Guo_Ji, &MakeQiGuoJiItem::TryAddJi);
    // AddJi returns false on a plate that refuses the dish, so the search goes on to the next one.
    // The answer is true just when some plate took the chicken.
    AddHandler(GameEvent::Request_Out_Qi_Guo_Ji, [self](const gamecore::EventPayload&) {
        return self && kit::FirstPlateThat<DoneQiGuoJi>(self->doneItemsRoot, [&](DoneQiGuoJi& plate) {
                           return plate.AddJi(*self);
                       }) != nullptr;
    });
    kit::RouteToPlates<DoneQiGuoJi>(*this, doneItemsRoot, GameEvent::Tap_Src_Qi_Guo_Ji_P1,
                                    &DoneQiGuoJi::AddP1);
}

// ---- One steam pot ----

namespace {
// These values are positions in Plan's looks list, so both must keep the same order: Chicken is 1
// and names the second entry.
enum Look : size_t { Pot, Chicken, Mushrooms, Cooked };
// The mushrooms tumble in quickly.
constexpr float kPutCaiSpeed = 3;
}  // namespace

kit::StepPlan MakeQiGuoJiItem::Plan() const {
    // The grade selects the clips: grade 2 gives "lv2_put_cai" and "lv2_done_pre".
    std::string set = fmt::format("lv{}_", kit::Grade(kQiGuoJiJun));
    return {
        .recipe = {.cookSeconds = kQiGuoJiSeconds,
                   .burnSeconds = kBurnSeconds,
                   .sounds = {.working = "audio|zheng_working",
                              .done = "audio|zheng_done",
                              .burnt = "audio|bbq_burnt"},
                   .doneHook = "OnQiGuoJiDone"},
        .looks = {skeletonAnim, chicken, mushrooms, cooked},
        .steps =
            {{.name = "wait_mushrooms",
              .needs = {{.name = "jun"}},
              .looks = {ClipLook(Pot, "put_rou"), ShowLook(Chicken)},
              .hook = "OnQiGuoJiAdded",
              .hookWithStation = true},
             // The mushrooms go in; the instant-cook prop is asked only after it.
             {.name = "mushrooms",
              .seconds = kLeadInSeconds,
              .looks = {ClipLook(Pot, set + "put_cai", false, kPutCaiSpeed), ShowLook(Mushrooms)},
              .sound = "audio|zheng_begin"},
             {.name = "steam", .cookShare = 1, .instantSeconds = 0, .startsWorking = true, .smoke = true}},
        .done = {HideLook(Chicken), HideLook(Mushrooms), ShowLook(Cooked), ClipLook(Pot, set + "done_pre")},
        .burnt = {HideLook(Cooked), ClipLook(Pot, "hu")},
        .rest = {ClipLook(Pot, "standby")},
        .outEvent = std::string(GameEvent::Request_Out_Qi_Guo_Ji)};
}

// Burning is tested first because it is told by curState and not by the step number. Steps 1 and
// 2, mushrooms and steam, both read as Cooking.
MakeQiGuoJiStep MakeQiGuoJiItem::curStep() const {
    if (curState == kit::CommonMakeState::Hu) return Step::Hu;
    int step = CurrentStep();
    if (step == kEmpty) return Step::Wait_Ji;
    if (step == DoneStep()) return Step::Done;
    return step == 0 ? Step::Wait_Jun : Step::Cooking;
}

void MakeQiGuoJiItem::OnTaken(std::string_view) {
    if (rootScaleAnim) rootScaleAnim->Play(1);
}

// The numbers follow the order of Plan's steps: 0 waits for mushrooms, 1 puts them in, 2 steams.
// Reordering the plan means changing them here and in curStep.
void MakeQiGuoJiItem::OnStep(int step) {
    std::string set = fmt::format("lv{}_", kit::Grade(kQiGuoJiJun));
    if (step == 0 && rootScaleAnim) rootScaleAnim->Play(1);
    if (step == 1) kit::QueueClip(skeletonAnim, "cooking", true);
    if (step == 2 && gaiZi) {
        gaiZi->Entry();
        gaiZi->Cooking();
    }
    if (step == DoneStep()) {
        if (gaiZi) gaiZi->ResetState();
        if (rootScaleAnim) rootScaleAnim->Play(1);
        kit::QueueClip(skeletonAnim, set + "done", true);
    }
}

// The lid is not among Plan's looks, so it is put away here, also for a pot cleared while it still
// steams.
void MakeQiGuoJiItem::RestoreMake() {
    StepCooker::RestoreMake();
    if (gaiZi) gaiZi->ResetState();
}

// ---- One plate ----

bool DoneQiGuoJi::AddJi(MakeQiGuoJi& make) {
    // The hook fires after the dish has landed, so a refused plate raises none.
    if (!LandDish()) return false;
    kit::Hook("OnQiGuoJiChuGuo", make, &object());
    return true;
}

DEFINE_COMPONENT(MakeQiGuoJi);
DEFINE_COMPONENT(MakeQiGuoJiItem);
DEFINE_COMPONENT(DoneQiGuoJi);
DEFINE_COMPONENT(NeedQiGuoJi);
DEFINE_COMPONENT(SrcQiGuoJi);
DEFINE_COMPONENT(SrcQiGuoJiJun);
DEFINE_COMPONENT(SrcQiGuoJiP1);

}  // namespace yunnan
