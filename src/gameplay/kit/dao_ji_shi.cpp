/*
 * Counts down to burning as a ring that fills, changes colour and beats near the end.
 * ResetDaoJiShi starts the routine Go, which lowers leftTime each frame and calls the time-out
 * callback; Stop ends it early without that call. The rest scale is remembered once, so beats
 * never add up.
 */
#include "gameplay/kit/dao_ji_shi.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/store_level.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

#include <glm/common.hpp>

#include <cmath>
#include <numbers>

namespace kit {
namespace GameEvent = gamecore::GameEvent;
namespace {

bool NoBurnProp() { return gameplay::GameLogic::Is(&gameplay::GameLogic::isBuHuiKaoHu); }

// Tutorial steps stop the ring of the station they point at.
[[maybe_unused]] const bool installed = [] {
    // The bool exists to run this registration during static initialization; StoreLevel then stops
    // rings through the callback.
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
    // With the no-burn prop on, the ring's board and fill give way to the noKaoHuSprite picture.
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
    // The fill starts at 0 even when left is below total; the first counted frame corrects it, so
    // 4 seconds left of 10 then shows about 0.6.
    SetFill(0);
    AtRest();
    StopRoutine(curCountdown);
    // Under the no-burn prop the ring is shown but no routine runs, so the callback is not called.
    if (!NoBurnProp()) curCountdown = StartRoutine(Go());
}

void DaoJiShi::Stop() {
    StopRoutine(curCountdown);
    AtRest();
    object().SetActive(false);
}

engine::Color DaoJiShi::FillColor(float amount) {
    constexpr engine::Color green{0.42f, 0.76f, 0.29f, 1}, amber{1, 0.65f, 0.24f, 1},
        red{0.89f, 0.22f, 0.18f, 1};
    auto mix = [](engine::Color a, engine::Color b, float t) {
        t = glm::clamp(t, 0.0f, 1.0f);
        return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
    constexpr float amberAt = kWarnFrom / 2;
    if (amount >= kWarnFrom) return red;
    if (amount <= amberAt) return mix(green, amber, amount / amberAt);
    // The last blend goes only halfway to red: the green channel falls from 0.65 to about 0.435
    // just below kWarnFrom, then jumps to red's 0.22 there, which marks the warning.
    return mix(amber, red, (amount - amberAt) / (kWarnFrom - amberAt) * 0.5f);
}

void DaoJiShi::SetFill(float amount) {
    if (!process) return;
    process->SetFillAmount(amount);
    process->SetColor(FillColor(amount));
}

glm::vec3 DaoJiShi::RestScale() {
    // Read before the first beat, so a ring placed smaller keeps its size.
    if (!restScale_) restScale_ = transform().localScale();
    return *restScale_;
}

void DaoJiShi::AtRest() { transform().SetLocalScale(RestScale()); }

void DaoJiShi::Beat() {
    float amount = fill();
    float scale = 1;
    if (amount >= kWarnFrom && amount < 1) {
        float phase = (initTime - leftTime) * kBeatsPerSecond;
        // The squared sine swells once per unit of phase: scale 1 at phase 0, 1.12 at 0.5, and 1
        // again at 1.
        scale = 1 + 0.12f * float(std::pow(std::sin(phase * std::numbers::pi_v<float>), 2));
    }
    object().transform().SetLocalScale(RestScale() * scale);
}

engine::Routine DaoJiShi::Go() {
    while (true) {
        const auto* game = gameplay::GameLogic::current();
        // At the end of the level the ring stays as it was.
        if (game && game->isGameEnded) co_return;
        // A playing guide holds the countdown: frames pass, but leftTime stays.
        if (game && game->isGuidePlaying) {
            co_await engine::NextFrame();
            continue;
        }
        if (leftTime <= 0) break;
        leftTime -= float(world().clock().deltaTime);
        // The last step can overshoot, as -0.02 left of 10 gives 1.002; the code after the loop
        // sets exactly 1. A total of zero counts as full and avoids the division.
        SetFill(initTime > 0 ? 1 - leftTime / initTime : 1);
        Beat();
        // Only the frame that takes leftTime from above zero to zero or less calls back, so a
        // countdown begun with nothing left fills up without a call.
        if (leftTime <= 0 && timeOutCallBack) timeOutCallBack();
        co_await engine::NextFrame();
    }
    SetFill(1);
    leftTime = 0;
    AtRest();
    if (isAutoClose) object().SetActive(false);
}

DEFINE_COMPONENT(DaoJiShi);

}  // namespace kit
