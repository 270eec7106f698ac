/*
 * Grills tofu, moves it to plates and adds sauce. A done grill sends its out event, which the
 * station routes to a plate through AddDouFu; sauce skips the cooking and goes from its source
 * straight to AddJiang. Each grill keeps its idle steam in step with its state, so every way into
 * or out of cooking, burning and reviving has to set it.
 */
#include "stores/MaLaTang/stations/kao_dou_fu.h"

#include "stores/MaLaTang/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"

#include "engine/scene/shown.h"
#include "engine/ui/image.h"

namespace malatang {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeKaoDouFu::Describe() const {
    // Grills and plates open by separate items, so their numbers can differ: grill grade 3 with
    // plate grade 1 gives three grills and one plate.
    return {.dish = gamecore::FoodType::KaoDouFu,
            .slotsItem = kKaoDouFuGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Kao_Dou_Fu),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kKaoDouFuPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Kao_Dou_Fu_Pan)};
}

void MakeKaoDouFu::OnStart() {
    Station::OnStart();
    // The level hears of the tofu a frame after it landed, when the grill is idle again.
    kit::EmptyOntoPlateOn<DoneKaoDouFu>(*this, doneItemsRoot, GameEvent::Request_Out_Kao_Dou_Fu,
                                        &DoneKaoDouFu::AddDouFu, "OnKaoDouFuChuGuoDone");
    // No hook name is passed for the sauce; AddJiang raises the hook itself.
    kit::RouteToPlates<DoneKaoDouFu>(*this, doneItemsRoot, GameEvent::Tap_Src_Kao_Dou_Fu_Jiang,
                                     &DoneKaoDouFu::AddJiang);
}

// ---- One grill ----

kit::Recipe MakeKaoDouFuItem::Describe() const {
    return {.cookSeconds = kGrillSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnKaoDouFuKaoDone",
            .instantSeconds = 0.2f,
            .outEvent = std::string(GameEvent::Request_Out_Kao_Dou_Fu)};
}

void MakeKaoDouFuItem::OnStart() {
    PosedCooker::OnStart();
    kit::PlayPose(skeletonAnim, "standby", {.loop = true});
}

// Tofu of grade 2 cooks with "zha2_ing", is done with "zha2_done" and burns with "zha2_hu".
kit::CookPoses MakeKaoDouFuItem::NamePoses() const {
    std::string set = "zha" + std::to_string(kit::Grade(kKaoDouFu));
    return {.cooking = set + "_ing", .done = set + "_done", .burnt = set + "_hu"};
}

// The idle steam gives way to the grilling smoke, and comes back with the done tofu.
engine::Routine MakeKaoDouFuItem::Making() {
    SetShown(smokeStandby, false);
    co_await PosedCooker::Making();
    SetShown(smokeStandby, true);
}

// Making has already brought the steam back for the done tofu, so burning must hide it again.
void MakeKaoDouFuItem::OnKaoHu() {
    PosedCooker::OnKaoHu();
    SetShown(smokeStandby, false);
}

void MakeKaoDouFuItem::OnRevived() {
    PosedCooker::OnRevived();
    SetShown(smokeStandby, true);
}

// A reset can come while the steam is hidden, in mid-cooking or after burning, so it is shown here
// whatever came before.
void MakeKaoDouFuItem::RestoreMake() {
    PosedCooker::RestoreMake();
    SetShown(smokeStandby, true);
    kit::PlayPose(skeletonAnim, "standby", {.loop = true});
}

// ---- One plate ----

std::string DoneKaoDouFu::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Kao_Dou_Fu);
}

bool DoneKaoDouFu::AddDouFu() {
    if (!PutBase()) return false;
    SetShown(smokeDone, true);
    return true;
}

// The hook is raised after the sauce has landed, so a refused tap tells the level nothing.
bool DoneKaoDouFu::AddJiang() {
    if (!PutTopping(jiang)) return false;
    SetShown(smokeDone, true);
    kit::HookFromPart<MakeKaoDouFu>("OnKaoDouFuJiangDone", *this);
    return true;
}

void KaoDouFuJiangImage::OnCreate() {
    // Sauce grade 2 with tofu grade 3 gives 1 * 3 + 2 = 5, the sixth picture. An index outside 0
    // to 8 falls back to the first one.
    int index = (kit::Grade(kKaoDouFuJiang) - 1) * 3 + (kit::Grade(kKaoDouFu) - 1);
    if (index < 0 || index > 8) index = 0;
    // A short list or an empty entry leaves the object untouched, before an Image is added.
    if (size_t(index) >= sprites.size() || !sprites[size_t(index)]) return;
    auto* image = object().Get<engine::Image>();
    if (!image) image = &object().Add<engine::Image>();
    image->SetSprite(sprites[size_t(index)]);
    image->SetNativeSize();
}

// ---- The ordered tofu ----

kit::OrderPlan NeedKaoDouFu::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Kao_Dou_Fu), .price = kTofuPrice};
}

// The order's plan names just one price, the tofu's, so the sauce is added here: tofu grade 2 and
// sauce grade 1 make 8 + 2 = 10.
int NeedKaoDouFu::GetFoodPrice() const { return PricedNeed::GetFoodPrice() + int(kSaucePrice.Now()); }

DEFINE_COMPONENT(MakeKaoDouFu);
DEFINE_COMPONENT(MakeKaoDouFuItem);
DEFINE_COMPONENT(DoneKaoDouFu);
DEFINE_COMPONENT(KaoDouFuJiangImage);
DEFINE_COMPONENT(NeedKaoDouFu);
DEFINE_COMPONENT(SrcKaoDouFu);
DEFINE_COMPONENT(SrcKaoDouFuJiang);

}  // namespace malatang
