/*
 * Runs the pancake station from tap to served plate. Dough comes in through the station plan's
 * source event, while the egg pans are wired by hand in OnStart, since they lie outside the
 * station's own cookers. A done cooker sends its out event, which the station routes to a plate:
 * AddMian takes an empty one, AddDan one with a base and no egg, so the base must land first.
 * Timing comes from the griddle's grade for both foods; the egg's grade picks the egg clips, the
 * extra toppings and the price.
 */
#include "stores/MaLaTang/stations/da_bing.h"

#include "stores/MaLaTang/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"

#include "actions/appearance_actions.h"

#include "engine/scene/shown.h"
#include "engine/ui/image.h"

namespace malatang {
namespace GameEvent = gamecore::GameEvent;
namespace {

using kit::LookPlay;

// Each step shows the food's pose of its name and plays its clip.
LookPlay Once(std::string name, float speed = 1) {
    return {.act = kit::LookAct::Pose, .name = std::move(name), .speed = speed, .bySpeed = true};
}
LookPlay Looped(std::string name) {
    return {.act = kit::LookAct::Pose, .name = std::move(name), .loop = true};
}

// Base and egg share this recipe, so the griddle's grade sets the egg's cook time too: 7, 5 or 3
// seconds, then 9 more before it burns. Just the hook name differs.
kit::Recipe Griddle(std::string doneHook) {
    return {.cookSeconds = kGriddleSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = std::move(doneHook)};
}

// Both cookers put their food on for 0.8 s at grade speed 1.
constexpr float kPutSeconds = 0.8f;

}  // namespace

// ---- The station ----

kit::StationPlan MakeDaBing::Describe() const {
    // No slotsItem or platesItem is named here, as the tofu station does, because grades open no
    // places at this station.
    return {.dish = gamecore::FoodType::DaBing,
            .order = kit::SlotOrder::All,
            .sourceEvent = std::string(GameEvent::Tap_Src_Da_Bing_Mian),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .refillEvent = std::string(GameEvent::Request_Fill_Da_Bing_Pan)};
}

// A closed station returns before it shows its egg places or opens its plates.
void MakeDaBing::OnCreate() {
    Station::OnCreate();
    if (!isOpen()) return;
    for (auto& place : makeDanItemsRoot) SetShown(place, true);
    kit::OpenPlates(doneItemsRoot, {}, kit::SlotOrder::All);
}

void MakeDaBing::OnStart() {
    Station::OnStart();
    // The plan holds a single source event, taken by the dough, so the egg's tap is tied to the
    // pans here.
    kit::FeedFirst(*this, GameEvent::Tap_Src_Da_Bing_Dan, &MakeDaBing::EggCookers, &kit::Cooker::CheckFill);
    // The level hears of the base or the egg a frame after it landed, when its cooker is idle again.
    kit::EmptyOntoPlateOn<DoneDaBing>(*this, doneItemsRoot, GameEvent::Request_Out_Da_Bing_Mian,
                                      &DoneDaBing::AddMian, "OnDaBingMianChuGuoDone");
    kit::EmptyOntoPlateOn<DoneDaBing>(*this, doneItemsRoot, GameEvent::Request_Out_Da_Bing_Dan,
                                      &DoneDaBing::AddDan, "OnDaBingDanChuGuoDone");
}

// Hidden or empty places are skipped and a place without a cooker adds nothing, so an index in
// this list need not match one in makeDanItemsRoot.
std::vector<kit::Cooker*> MakeDaBing::EggCookers() const {
    std::vector<kit::Cooker*> cookers;
    for (const auto& place : makeDanItemsRoot) {
        if (!place || !place->activeSelf()) continue;
        if (auto* cooker = place->GetInChildren<kit::Cooker>(true)) cookers.push_back(cooker);
    }
    return cookers;
}

// Cookers() leaves the egg pans out, so they need a pass of their own here and in OnGameEnd;
// without it they would keep their food.
void MakeDaBing::OnNpcAllFoodReceived() {
    for (kit::Cooker* cooker : Cookers()) cooker->RestoreMake();
    for (kit::Cooker* cooker : EggCookers()) cooker->RestoreMake();
    kit::ResetPlates(doneItemsRoot);
}

void MakeDaBing::OnGameEnd() {
    Station::OnGameEnd();
    for (kit::Cooker* cooker : EggCookers()) cooker->Freeze();
}

// ---- The cookers ----

void DaBingCooker::OnStep(int step) { SetShown(smokeStart, step == 0); }

// The puff shows during step 0 and goes when the next step begins. A reset during step 0 never
// gets that far, so the puff is hidden here.
void DaBingCooker::RestoreMake() {
    StepCooker::RestoreMake();
    SetShown(smokeStart, false);
    kit::ResetClips(skeletonAnim, false);
}

// The base bakes in four steps that together take the cook time: the dough
// goes on, the first side takes half of what is left, the flip, and the
// second side the rest.
kit::StepPlan MakeDaBingMianItem::Plan() const {
    // The negative seconds take the fixed steps back out of the cook time. With 7 s at speed 1:
    // put 0.8, first side 3.5 - 0.4 = 3.1, flip 0.63, second side 3.5 - 1.03 = 2.47, together 7.
    // The flip's 0.63 stands in two places; change both or the sum drifts from the cook time.
    return {.recipe = Griddle("OnDaBingMianKaoDone"),
            .looks = {skeletonAnim},
            .steps =
                {{.name = "put", .seconds = kPutSeconds, .looks = {Once(putAnimName)}},
                 {.name = "first_side",
                  .seconds = -kPutSeconds / 2,
                  .cookShare = 0.5f,
                  .instantSeconds = 0.2f,
                  .looks = {Looped(jian1AnimName)},
                  .startsWorking = true,
                  .smoke = true},
                 {.name = "flip", .seconds = 0.63f, .instantSeconds = 0, .looks = {Once(fanMianAnimName, 2)}},
                 {.name = "second_side",
                  .seconds = -(kPutSeconds / 2 + 0.63f),
                  .cookShare = 0.5f,
                  .instantSeconds = 0,
                  .looks = {Looped(jian2AnimName)}}},
            .done = {Looped(shuAnimName)},
            .burnt = {Looped(huAnimName)},
            .speed = kGriddleSpeed,
            .outEvent = std::string(GameEvent::Request_Out_Da_Bing_Mian)};
}

// Clip names carry the egg's grade, so grade 2 cooks with "jidan_2_cooking". They are set once, as
// the pan is created, and Plan reads them from the fields.
void MakeDaBingDanItem::OnCreate() {
    DaBingCooker::OnCreate();
    std::string set = "jidan_" + std::to_string(kit::Grade(kDaBingDan));
    putAnimName = set + "_put";
    jianAnimName = set + "_cooking";
    shuAnimName = set + "_done";
    huAnimName = set + "_zhuhu";
}

// Frying fills whatever the put step leaves: with 7 s at speed 1, 0.8 for the put and 6.2 for the
// fry.
kit::StepPlan MakeDaBingDanItem::Plan() const {
    return {.recipe = Griddle("OnDaBingDanKaoDone"),
            .looks = {skeletonAnim},
            .steps = {{.name = "put", .seconds = kPutSeconds, .looks = {Once(putAnimName)}},
                      {.name = "fry",
                       .seconds = -kPutSeconds,
                       .cookShare = 1,
                       .instantSeconds = 0.2f,
                       .looks = {Looped(jianAnimName)},
                       .startsWorking = true,
                       .smoke = true}},
            .done = {Looped(shuAnimName)},
            .burnt = {Looped(huAnimName)},
            .speed = kGriddleSpeed,
            .outEvent = std::string(GameEvent::Request_Out_Da_Bing_Dan)};
}

// ---- One plate ----

std::string DoneDaBing::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Da_Bing); }

// The bottom half is the base that decides whether the plate is taken; the top half and the steam
// merely follow it.
bool DoneDaBing::AddMian() {
    if (!PutBase()) return false;
    SetShown(bingTop, true);
    SetShown(smokeDone, true);
    return true;
}

// Base and egg alone make the plate whole, so it can be served while the sauce is still fading in.
// A plate that already has its egg refuses a second one.
bool DoneDaBing::AddDan() {
    if (!IsHaveBingNoDan()) return false;
    Land(dan);
    SetShown(cai, true);
    // The sauce fades in as it spreads.
    if (auto* image = jiang ? jiang->Get<engine::Image>() : nullptr) {
        // The image turns clear before it is shown, or the sauce would flash at full strength
        // first. The action node is made at the first egg and reused, so an older fade is stopped
        // before the new one starts.
        image->SetColor({1, 1, 1, 0});
        SetShown(jiang, true);
        if (!sauceNode) sauceNode = std::make_unique<actions::CCNode>();
        sauceNode->StopAllActions();
        sauceNode->CombineGameObject(jiang.get());
        sauceNode->RunAction(std::make_shared<actions::CCFadeTo>(0.3f, uint8_t(255)));
    }
    kit::PlayClip(jiangAnim, "animation");
    int grade = kit::Grade(kDaBingDan);
    // Grade 1 shows neither extra, grade 2 adds jiao, grade 3 adds chang as well.
    SetShown(jiao, grade >= 2);
    SetShown(chang, grade >= 3);
    SetShown(smokeDone, true);
    return true;
}

// A fade still running would go on changing the sauce of a cleared plate, so it stops here.
void DoneDaBing::Reset() {
    ToppedPlate::Reset();
    if (sauceNode) sauceNode->StopAllActions();
    kit::ResetClips(jiangAnim, false);
}

// The fade works on the sauce object, so it must not outlive the plate.
void DoneDaBing::OnDestroy() {
    ToppedPlate::OnDestroy();
    if (sauceNode) sauceNode->StopAllActions();
}

// ---- The ordered pancake ----

kit::OrderPlan NeedDaBing::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Da_Bing), .price = kPancakePrice};
}

// These limits must stay equal to those in AddDan, or the bubble would show a different pancake
// from the one served.
void NeedDaBing::OnStart() {
    PricedNeed::OnStart();
    int grade = kit::Grade(kDaBingDan);
    SetShown(jiao, grade >= 2);
    SetShown(chang, grade >= 3);
}

DEFINE_COMPONENT(MakeDaBing);
DEFINE_COMPONENT(DaBingCooker);
DEFINE_COMPONENT(MakeDaBingMianItem);
DEFINE_COMPONENT(MakeDaBingDanItem);
DEFINE_COMPONENT(DoneDaBing);
DEFINE_COMPONENT(NeedDaBing);
DEFINE_COMPONENT(SrcDaBingMian);
DEFINE_COMPONENT(SrcDaBingDan);

}  // namespace malatang
