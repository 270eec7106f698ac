#include "stores/RouJiaMo/stations/yin_liao.h"

#include "stores/RouJiaMo/stations/items.h"

#include "gameplay/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/poses.h"

namespace roujiamo {
namespace GameEvent = gameplay::GameEvent;

kit::StationPlan MakeYinLiao::Describe() const {
    return {.dish = gameplay::FoodType::YinLiao, .slotsItem = kYinLiaoJi, .order = kit::SlotOrder::FromFirst};
}

std::string_view MakeYinLiao::RefillEvent() const { return GameEvent::Request_Make_Yin_Liao; }

kit::Recipe MakeYinLiaoItem::Describe() const {
    return {.cookSeconds = kFillSeconds, .sounds = kit::kDrinkSounds, .doneHook = "OnYinLiaoDone"};
}

engine::Routine MakeYinLiaoItem::Making() {
    BeginMaking();
    co_await engine::Wait(0.2);

    kit::ShowPose(jiQiAnimation, "cooking");
    StartWorkingSound();
    co_await engine::Wait(cookTime);

    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    kit::ShowPose(jiQiAnimation, "");
    PutIn(yinLiaoTemplate);
    MakeDone();
}

engine::Routine MakeYinLiaoItem::MakingInstant() {
    isCanFill = false;
    curState = kit::CommonMakeState::Making;
    kit::ShowPose(jiQiAnimation, "cooking");
    co_await engine::Wait(0.1);

    kit::ShowPose(jiQiAnimation, "");
    ShowInstantEffect();
    kit::PlayOnce(recipe.sounds.done);
    PutIn(yinLiaoTemplate);
    MakeDone();
}

void MakeYinLiaoItem::RestoreMake() {
    Cooker::RestoreMake();
    kit::ShowPose(jiQiAnimation, "");
}

std::string DoneYinLiao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Yin_Liao); }

std::string_view DoneYinLiao::RefillEvent() const { return GameEvent::Request_Make_Yin_Liao; }

kit::OrderPlan NeedYinLiao::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Yin_Liao),
            .price = kDrinkPrice,
            .counter = "Make_Many_YinLiao"};
}

}  // namespace roujiamo
