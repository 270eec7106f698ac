/*
 * Steams a cake in a pan through one routine, Steam, which serves both the normal and the instant
 * cook. It closes the cover, cooks, opens the cover, then puts a DoneNianGao into the pan and
 * tells it its kind. From there pan and plate work as a pair: a double tap on the pan is handed to
 * the plate, and the plate calls back to the pan's RestoreMake to empty it.
 */
#include "stores/ChunJie/stations/nian_gao.h"

#include "stores/ChunJie/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace chunjie {
namespace GameEvent = gamecore::GameEvent;

namespace {

// The cover goes on and comes off in this long at speed 1.
constexpr float kCoverSeconds = 0.667f;

}  // namespace

// ---- The station ----

kit::StationPlan MakeNianGao::Describe() const {
    return {.dish = gamecore::FoodType::NianGao,
            .slotsItem = kNianGaoGuo,
            .order = kit::SlotOrder::FromFirst,
            .kindSourceEvents = {std::string(GameEvent::Tap_Src_Nian_Gao_1),
                                 std::string(GameEvent::Tap_Src_Nian_Gao_2)},
            .hideWhenClosed = true};
}

bool MakeNianGao::CheckIsCanGuide() const {
    // With no pans standing the loop finds nothing and the answer is false.
    for (kit::Cooker* pan : Cookers())
        if (pan->isCanFill) return true;
    return false;
}

// ---- One pan ----

kit::Recipe MakeNianGaoItem::Describe() const {
    return {.cookSeconds = kNianGaoSeconds, .sounds = kit::kSteamSounds};
}

void MakeNianGaoItem::OnStart() {
    // Steam divides by this speed, so it must not be zero.
    animScale = kNianGaoSpeed.Now();
    Cooker::OnStart();
}

engine::Routine MakeNianGaoItem::Steam(bool instant) {
    // Any kind other than Type2 is steamed as the first. A second-kind cake of grade 3 uses
    // gai_gao2_3, cooking_gao2 and kai_gao2_3; the cooking pose carries no grade.
    bool second = NianGaoType(kind) == NianGaoType::Type2;
    std::string type = second ? "2" : "1";
    int grade = kit::Grade(second ? kNianGao2 : kNianGao1);
    putName = fmt::format("gai_gao{}_{}", type, grade);
    cookingName = "cooking_gao" + type;
    doneName = fmt::format("kai_gao{}_{}", type, grade);
    float openTime = kCoverSeconds / animScale;
    // Closing and opening are taken out of the cooking time, so the whole run still lasts
    // cookTime. At speed 1 and a cookTime of 10, the cover takes 0.667 seconds twice and 8.666
    // remain for steaming. This holds only while cookTime is at least twice openTime. An instant
    // cook skips the middle part and still waits for both cover moves.
    float makingTime = cookTime - 2 * openTime;

    BeginMaking();
    kit::PlayPose(guoAnimation, putName, {.speed = animScale});
    co_await engine::Wait(openTime);

    StartWorkingSound();
    kit::PlayPose(guoAnimation, cookingName, {.loop = true, .speed = animScale});
    SetShown(smokeMake, true);
    if (instant)
        ShowInstantEffect();
    else
        co_await engine::Wait(makingTime);

    kit::PlayPose(guoAnimation, doneName, {.speed = animScale});
    co_await engine::Wait(openTime);

    // Each kind has its own resting place in the pan, set before the plate is put in.
    if (contentRoot)
        contentRoot->transform().SetLocalPosition(second ? glm::vec3(2.6f, 12.1f, 0)
                                                         : glm::vec3(3.2f, 9.8f, 0));
    engine::Object* made = PutIn(donePrefab);
    auto* plate = made ? made->Get<DoneNianGao>() : nullptr;
    // Until this call curType is 0, and the plate ignores both a tap and a double tap.
    if (plate) plate->InitWithType(kind);
    kit::ResetPose(guoAnimation);
    SetShown(guoAnimation, false);
    if (tapArea) tapArea->ResetTapState();
    MakeDone();
    kit::PlayOnce(recipe.sounds.done);
    if (made) kit::Hook("OnNianGaoDone", *this, made);
}

void MakeNianGaoItem::OnDoubleTap() {
    // Before the cake is done there is no plate to throw away, so the double tap is dropped.
    if (curState != kit::CommonMakeState::Done || !contentRoot) return;
    if (auto* plate = contentRoot->GetInChildren<DoneNianGao>()) {
        plate->OnDoubleTap();
        if (tapArea) tapArea->ResetTapState();
    }
}

void MakeNianGaoItem::RestoreMake() {
    Cooker::RestoreMake();
    // Steam hides the cover itself when it finishes; this covers a pan emptied while the cover
    // still shows.
    kit::ResetPose(guoAnimation);
    SetShown(guoAnimation, false);
    if (tapArea) tapArea->ResetTapState();
}

// ---- The cake on its plate ----

std::string DoneNianGao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Nian_Gao); }

void DoneNianGao::InitWithType(int type) {
    curType = type;
    kit::ShowKind(type, type1, type2);
}

void DoneNianGao::OnTap() {
    if (curType != 0) CookerFood::OnTap();
}

void DoneNianGao::OnDoubleTap() {
    if (!CanTap() || curType == 0) return;
    // The owning pan is looked up among the parents the first time it is needed, then kept.
    if (!makeItem) makeItem = engine::Ref<kit::Cooker>(object().GetInParent<kit::Cooker>(true));
    // The request goes out while the cake is still in its pan, since RestoreMake below empties it.
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
    if (makeItem) makeItem->RestoreMake();
}

// ---- The ordered cake ----

std::string NeedNianGao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Nian_Gao); }

std::vector<kit::MarkedOption> NeedNianGao::Marks() const {
    NianGaoType kind = NianGaoType(config.type);
    // An ordered type that matches neither kind leaves both entries unmarked.
    return {{kind == NianGaoType::Type1, &type1, kNianGao1Price.Now()},
            {kind == NianGaoType::Type2, &type2, kNianGao2Price.Now()}};
}

DEFINE_COMPONENT(MakeNianGao);
DEFINE_COMPONENT(MakeNianGaoItem);
DEFINE_COMPONENT(DoneNianGao);
DEFINE_COMPONENT(NeedNianGao);
DEFINE_COMPONENT(SrcNianGao1);
DEFINE_COMPONENT(SrcNianGao2);

}  // namespace chunjie
