/*
 * Plugs the cake dish into the shared kit: the Describe methods return plans naming events, grade
 * tables and hooks, which the kit's base classes act on. The oven's outEvent is the very event the
 * station answers by moving the cake onto a plate, and cream and fruit taps are routed to methods
 * of the same plates. The finished plate and the order both name Request_Send_Dan_Gao, so those
 * two must change together.
 */
#include "stores/DanGao/stations/dan_gao.h"

#include "stores/DanGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace dangao {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeDanGao::Describe() const {
    // Ovens and plates follow separate upgrade items, so a shop can have three ovens and one
    // plate. The plan holds the address of this station's doneItemsRoot and must not outlive the
    // station.
    return {.dish = gamecore::FoodType::DanGao,
            .slotsItem = kDanGaoGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Dan_Gao),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kDanGaoPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Dan_Gao_Pan)};
}

void MakeDanGao::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Dan_Gao, &MakeDanGao::OnRequestOutDanGao);
    // Each route pairs a topping's tap with a plate method whose bool tells whether that plate
    // took it.
    kit::RouteToPlates<DoneDanGao>(*this, doneItemsRoot, GameEvent::Tap_Src_Nai_You, &DoneDanGao::AddNaiYou);
    kit::RouteToPlates<DoneDanGao>(*this, doneItemsRoot, GameEvent::Tap_Src_Shui_Guo,
                                   &DoneDanGao::AddShuiGuo);
}

// The level hears of the cake a frame after it landed, when the oven is idle again.
bool MakeDanGao::OnRequestOutDanGao() {
    return kit::EmptyOntoPlate<DoneDanGao>(*this, doneItemsRoot, &DoneDanGao::AddDanGao,
                                           "OnDanGaoChuGuoDone");
}

// ---- One oven ----

kit::Recipe MakeDanGaoItem::Describe() const {
    // Baking takes 7, 5 or 3 seconds at oven grades 1 to 3, while the wait before burning is 9
    // seconds at every grade.
    return {.cookSeconds = kBakeSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kRoastSounds,
            .doneHook = "OnDanGaoKaoDone",
            .outEvent = std::string(GameEvent::Request_Out_Dan_Gao)};
}

void MakeDanGaoItem::OnCreate() {
    // Set before the base sets itself up, because NamePoses copies speedScale into the poses;
    // poses built earlier would carry the default of 1.
    speedScale = kOvenSpeed.Now();
    Cooker::OnCreate();
}

kit::CookPoses MakeDanGaoItem::NamePoses() const {
    // The playing speed rises as the baking time falls: 1, 1.5 and 3 times over 7, 5 and 3 seconds
    // plays 7, 7.5 and 9 seconds of animation.
    return {.lead = "put",
            .leadSeconds = 0.13f,
            .cooking = "cooking",
            .done = "done",
            .cookingSpeed = speedScale,
            .burnt = "kaohu",
            .burntLoops = false};
}

// The baked cake chars and sinks once, and the burnt cake that a double tap
// throws away shows behind it.
void MakeDanGaoItem::OnKaoHu() {
    PosedCooker::OnKaoHu();
    // Taking the cake's own sibling index is what puts the burnt cake behind it. If either
    // reference is empty, the order stays as it was.
    if (burnt && skeletonAnim) burnt->SetSiblingIndex(skeletonAnim->siblingIndex());
}

// ---- One plate ----

std::string DoneDanGao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Dan_Gao); }

bool DoneDanGao::AddNaiYou() {
    // A refused topping leaves before the hook, so the level hears only of cream that landed.
    if (!PutTopping(naiYou)) return false;
    // Only a plate under a cake station tells the level.
    auto* station = object().GetInParent<MakeDanGao>();
    if (station) kit::Hook("OnNaiYouAddDone", *station, &object());
    return true;
}

// ---- The ordered cake ----

std::vector<kit::MarkedOption> NeedDanGao::Marks() const {
    // Each entry ties an ordered flag to its mark and to the price at that topping's own grade:
    // cream at grade 2 adds 6 while fruit at grade 1 adds 3.
    return {{config.haveNaiYou, &naiYou, kCreamPrice.Now()},
            {config.haveShuiGuo, &shuiGuo, kFruitPrice.Now()}};
}

kit::OrderPlan NeedDanGao::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Dan_Gao),
            .price = kCakePrice,
            .counter = "Make_Many_DanGao"};
}

DEFINE_COMPONENT(MakeDanGao);
DEFINE_COMPONENT(MakeDanGaoItem);
DEFINE_COMPONENT(DoneDanGao);
DEFINE_COMPONENT(NeedDanGao);
DEFINE_COMPONENT(SrcDanGao);
DEFINE_COMPONENT(SrcDanGaoNaiYou);
DEFINE_COMPONENT(SrcDanGaoShuiGuo);

}  // namespace dangao
