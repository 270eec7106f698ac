/*
 * Pours juice into cups that stay in their dispensers, where cream can be added before serving.
 * The station sends a cream tap along its slots to the first cup that accepts it, and that cup
 * reports the success to the level. On the order side the same cream flag sets the price, the
 * picture and the height of the bubble.
 */
#include "stores/ChaoCai/stations/cheng_zhi.h"

#include "stores/ChaoCai/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace chaocai {
namespace GameEvent = gamecore::GameEvent;
namespace {

// The bubble's cup is this high at juice grades 1 to 3; cream adds to it.
constexpr float kBubbleHeights[] = {68, 78, 83};
constexpr float kCreamHeight = 12;

}  // namespace

// ---- The station ----

kit::StationPlan MakeChengZhi::Describe() const {
    // No separate plates are named, as a finished cup keeps standing in its slot.
    return {.dish = gamecore::FoodType::ChengZhi,
            .slotsItem = kChengZhiJi,
            .hideWhenClosed = true,
            .refillEvent = std::string(GameEvent::Request_Make_Cheng_Zhi)};
}

std::string_view MakeChengZhi::ToppingEvent() const { return GameEvent::Tap_Src_Nai_Gai; }

bool MakeChengZhi::OnTapSrcNaiGai() {
    // The search runs over the dispenser slots themselves, since the cups stand there.
    return kit::TopFirst<DoneChengZhi>(itemRoots, &DoneChengZhi::AddNaiGai);
}

// ---- One dispenser ----

kit::Recipe MakeChengZhiItem::Describe() const {
    // No burn time is given, so a full cup can wait.
    return {.cookSeconds = kJuiceSeconds,
            .sounds = kit::kDrinkSounds,
            .doneHook = "OnChengZhiDone",
            .instantSeconds = kInstantSeconds};
}

kit::PoseSet MakeChengZhiItem::Poses() const { return {"cheng", kChengZhiJi}; }

// ---- One cup ----

std::string DoneChengZhi::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Cheng_Zhi);
}

bool DoneChengZhi::AddNaiGai() {
    // A refused cream must leave before the hook, or the level would hear of cream that was never
    // added.
    if (!PutTopping()) return false;
    kit::Hook("OnNaiGaiAddDone", *this, &object());
    return true;
}

// ---- The ordered juice ----

std::string NeedChengZhi::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Cheng_Zhi);
}

int NeedChengZhi::GetFoodPrice() const {
    // Juice at grade 2 with cream at grade 3 gives 6 + 10 = 16. The sum is made in floats and cut
    // to an int once, at the end.
    float price = kJuicePrice.Now();
    if (config.haveNaiGai) price += kCreamPrice.Now();
    return int(price);
}

void NeedChengZhi::ShowOptions() {
    // The cream picture is set before the check for a box, so it is right even when there is
    // nothing to resize.
    SetShown(naiGai, config.haveNaiGai);
    auto* box = rect();
    if (!box) return;
    glm::vec3 scale = scaleRoot ? scaleRoot->transform().localScale() : glm::vec3(1);
    // The table has three heights, so the picture grade must be 1 to 3. At grade 3 with cream the
    // height is 83 + 12 = 95, before scaling.
    float height = kBubbleHeights[kit::PictureGrade(kChengZhi) - 1];
    if (config.haveNaiGai) height += kCreamHeight;
    box->SetSizeDelta({box->sizeDelta().x * scale.x, height * scale.y});
}

// ---- The cream's place ----

void NaiGaiLocalPos::OnCreate() {
    // The list runs through the cream grades within each juice grade. Grades 1 and 1 give index 0,
    // juice 2 with cream 3 gives 5, and 3 with 3 gives 8, so a full list has nine places in that
    // order.
    int index = 3 * kit::Grade(kChengZhi) + kit::Grade(kChengZhiNaiGai) - 4;
    if (index < 0 || size_t(index) >= localPosList.size()) {
        engine::log::Error("{}: invalid naigai local pos index:{}", object().Path(), index);
        return;
    }
    glm::vec2 at = localPosList[size_t(index)];
    object().transform().SetLocalPosition({at.x, at.y, 0});
}

DEFINE_COMPONENT(MakeChengZhi);
DEFINE_COMPONENT(MakeChengZhiItem);
DEFINE_COMPONENT(DoneChengZhi);
DEFINE_COMPONENT(NeedChengZhi);
DEFINE_COMPONENT(SrcNaiGai);
DEFINE_COMPONENT(NaiGaiLocalPos);

}  // namespace chaocai
