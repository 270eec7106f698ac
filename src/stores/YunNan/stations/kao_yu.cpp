/*
 * Sets up the grilled fish station: its grills, its plates and the events that join them. A done
 * grill raises Request_Out_Kao_Yu, which the station routes to a plate's AddKaoYu, while a tap on
 * the herbs goes straight to AddP1. The plate and the order have their code in the header and are
 * just registered here.
 */
#include "stores/YunNan/stations/kao_yu.h"

#include "stores/YunNan/stations/items.h"
#include "stores/YunNan/stations/looks.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace yunnan {

// ---- The station ----

kit::StationPlan MakeKaoYu::Describe() const {
    return {.dish = gamecore::FoodType::KaoYu,
            .slotsItem = kKaoYuGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Kao_Yu),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kKaoYuGuo,
            .refillEvent = std::string(GameEvent::Request_Fill_Kao_Yu_Pan)};
}

void MakeKaoYu::OnCreate() {
    StationWithPlates::OnCreate();
    // A closed station hides the grill's particles and leaves its plates where they are.
    if (!isOpen()) {
        SetShown(luParticle, false);
        return;
    }
    // At grade 1 the plate at index 1, not 0, is the one moved. Higher grades keep the positions
    // set in the scene.
    if (kit::Grade(kKaoYuGuo) <= 1 && doneItemsRoot.size() > 1 && doneItemsRoot[1])
        doneItemsRoot[1]->object().transform().SetLocalPosition(kGradeOnePlateAt);
}

void MakeKaoYu::OnStart() {
    Station::OnStart();
    // This event must match the outEvent in the grill's plan, or done fish would never reach a
    // plate.
    kit::EmptyOntoPlateOn<DoneKaoYu>(*this, doneItemsRoot, GameEvent::Request_Out_Kao_Yu,
                                     &DoneKaoYu::AddKaoYu, "OnKaoYuChuGuoDone");
    kit::RouteToPlates<DoneKaoYu>(*this, doneItemsRoot, GameEvent::Tap_Src_Kao_Yu_P1, &DoneKaoYu::AddP1);
}

// ---- One grill ----

namespace {
enum Look : size_t { Fish, Raw, Grilled };
}  // namespace

kit::StepPlan MakeKaoYuItem::Plan() const {
    // The fish's clips follow the fish's own grade.
    std::string set = fmt::format("lv{}_", kit::Grade(kKaoYu));
    auto clip = [&](std::string_view name) { return ClipLook(Fish, set + std::string(name), true); };
    // Time follows the grill and clips follow the fish: a grade 1 fish on a grade 3 grill takes 3
    // seconds with "lv1_cooking". Each stage hides the picture shown by the one before, so burnt
    // hides Grilled, not Raw.
    return {.recipe = {.cookSeconds = kKaoYuSeconds,
                       .burnSeconds = kBurnSeconds,
                       .sounds = kit::kFrySounds,
                       .doneHook = "OnKaoYuKaoDone"},
            .looks = {skeletonAnim, rawFish, grilledFish},
            .steps = {{.name = "grill",
                       .cookShare = 1,
                       .instantSeconds = kLeadInSeconds,
                       .looks = {clip("cooking"), ShowLook(Raw)},
                       .startsWorking = true,
                       .smoke = true}},
            .done = {HideLook(Raw), ShowLook(Grilled), clip("done")},
            .burnt = {HideLook(Grilled), clip("hu")},
            .outEvent = std::string(GameEvent::Request_Out_Kao_Yu)};
}

void MakeKaoYuItem::OnStep(int step) {
    if (rootScaleAnim && step == DoneStep()) rootScaleAnim->Play(1);
    // A puff of smoke as the fish meets the grill, gone once it is grilled.
    SetShown(smokeStart, step == 0);
}

// A grill emptied during step 0 reaches no later step to hide the puff, so it is hidden here too.
void MakeKaoYuItem::RestoreMake() {
    StepCooker::RestoreMake();
    SetShown(smokeStart, false);
}

// ---- One plate ----

// ---- The ordered fish ----

DEFINE_COMPONENT(MakeKaoYu);
DEFINE_COMPONENT(MakeKaoYuItem);
DEFINE_COMPONENT(DoneKaoYu);
DEFINE_COMPONENT(NeedKaoYu);
DEFINE_COMPONENT(SrcKaoYu);
DEFINE_COMPONENT(SrcKaoYuP1);

}  // namespace yunnan
