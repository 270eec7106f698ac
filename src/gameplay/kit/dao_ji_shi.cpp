#include "gameplay/kit/dao_ji_shi.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/store_level.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace kit {
namespace GameEvent = gamecore::GameEvent;
namespace {

bool NoBurnProp() { return gameplay::GameLogic::Is(&gameplay::GameLogic::isBuHuiKaoHu); }

// Tutorial steps stop the ring of the station they point at.
[[maybe_unused]] const bool installed = [] {
    gamecore::StoreLevel::InstallCountdownStop([](engine::Object& station) {
        for (DaoJiShi* ring : station.GetAllInChildren<DaoJiShi>(true)) ring->Stop();
    });
    return true;
}();

}  // namespace

void DaoJiShi::OnCreate() {
    auto stop = [ref = engine::Ref<DaoJiShi>(this)](const gamecore::EventPayload& payload) {
        return ref && ref->OnStopAllKaoHuDaoJiShi(payload);
    };
    AddHandler(GameEvent::Stop_All_Kao_Hu_Dao_Ji_Shi, stop);
    AddHandler(GameEvent::Game_End, stop);
}

bool DaoJiShi::OnStopAllKaoHuDaoJiShi(const gamecore::EventPayload&) {
    Stop();
    return false;
}

void DaoJiShi::OnEnable() {
    bool noBurn = NoBurnProp();
    SetShown(board, !noBurn);
    SetShown(process, !noBurn);
    SetShown(noKaoHuSprite, noBurn);
}

void DaoJiShi::ResetDaoJiShi(float total, float left, std::function<void()> callback, bool autoClose) {
    isAutoClose = autoClose;
    object().SetActive(true);
    initTime = total;
    leftTime = left;
    timeOutCallBack = std::move(callback);
    SetFill(0);
    StopRoutine(curCountdown);
    if (!NoBurnProp()) curCountdown = StartRoutine(Go());
}

void DaoJiShi::Stop() {
    StopRoutine(curCountdown);
    object().SetActive(false);
}

void DaoJiShi::SetFill(float amount) {
    if (process) process->SetFillAmount(amount);
}

engine::Routine DaoJiShi::Go() {
    while (true) {
        const auto* game = gameplay::GameLogic::current();
        // At the end of the level the ring stays as it was.
        if (game && game->isGameEnded) co_return;
        if (game && game->isGuidePlaying) {
            co_await engine::NextFrame();
            continue;
        }
        if (leftTime <= 0) break;
        leftTime -= float(world().clock().deltaTime);
        SetFill(initTime > 0 ? 1 - leftTime / initTime : 1);
        if (leftTime <= 0 && timeOutCallBack) timeOutCallBack();
        co_await engine::NextFrame();
    }
    SetFill(1);
    leftTime = 0;
    if (isAutoClose) object().SetActive(false);
}

DEFINE_COMPONENT(DaoJiShi);

}  // namespace kit
