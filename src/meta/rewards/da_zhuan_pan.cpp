#include "meta/rewards/da_zhuan_pan.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/rewards/reward_pop.h"
#include "meta/rewards/store_together.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "actions/effects/hooks.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include <cmath>

namespace meta {

namespace GameEvent = gamecore::GameEvent;
using playerdata::UserDefaults;

namespace {

constexpr int kHighFps = 60, kIdleFps = 30;

}  // namespace

// The wheel

int DaZhuanPan::SlotOf(float angle) {
    int degrees = static_cast<int>(std::lround(-angle)) % 360;
    if (degrees < 0) degrees += 360;
    return degrees / static_cast<int>(kSlotDegrees) + 1;
}

void DaZhuanPan::StartRoll() {
    Reset();
    rollRoutine_ = StartRoutine(Roll());
    if (startCallback) startCallback();
}

void DaZhuanPan::Reset() {
    isFinished = false;
    StopRoutine(rollRoutine_);
    StopRoutine(lightRoutine_);
    for (auto& light : lightList) SetShown(light, false);
}

void DaZhuanPan::OnEnable() {
    KeepAmountsReadable();
    if (isFinished) {
        StopRoutine(lightRoutine_);
        lightRoutine_ = StartRoutine(Lights());
    }
}

void DaZhuanPan::Turn(float degrees) {
    curAngle += degrees;
    if (zhuanZhou) zhuanZhou->transform().SetLocalEulerAngles({0, 0, curAngle});
    KeepAmountsReadable();
}

// A count turned with its slot reads sideways or upside down on most of the
// disc; turned back on its own centre by as much as the disc and its slot
// turn it, it stands level wherever the slot is and keeps its place there.
void DaZhuanPan::KeepAmountsReadable() {
    for (auto& amount : amountList) {
        if (!amount) continue;
        engine::Transform* slot = amount->transform().parent();
        float onScreen = curAngle + (slot ? slot->localEulerAngles().z : 0.0f);
        amount->transform().SetLocalEulerAngles({0, 0, -onScreen});
    }
}

// One tick of the rolling sound for every slot turned.
void DaZhuanPan::Tick(float& distance, float step) {
    distance += std::abs(step);
    if (distance >= kSlotDegrees) {
        PlaySound("audio|zhuan_pan_rolling");
        distance -= kSlotDegrees;
    }
}

engine::Routine DaZhuanPan::Roll() {
    float v = 0, ticked = 0;
    auto dt = [this] { return static_cast<float>(world().clock().deltaTime); };
    while (true) {  // speeding up
        co_await engine::NextFrame();
        float t = dt();
        v += t * kAcceleration;
        Turn(t * v);
        if (v <= kTopSpeed) break;
        Tick(ticked, t * v);
    }
    v = kTopSpeed;
    float unit = std::abs(360 / v);
    double hold = 2 * unit + world().random().Range(0.0f, unit);
    for (double elapsed = 0; elapsed < hold;) {  // holding
        co_await engine::NextFrame();
        float t = dt();
        Turn(t * v);
        elapsed += t;
        if (elapsed < hold) Tick(ticked, t * v);
    }
    while (true) {  // slowing down
        co_await engine::NextFrame();
        float t = dt();
        v += t * kDeceleration;
        Turn(t * v);
        if (v >= kCrawlSpeed) break;
        Tick(ticked, t * v);
    }
    // The next slot in the turning direction, in whole degrees.
    float target = kSlotDegrees * std::floor(curAngle / kSlotDegrees);
    while (true) {  // crawling
        co_await engine::NextFrame();
        float t = dt();
        Turn(t * kCrawlSpeed);
        if (curAngle <= target) break;
        Tick(ticked, t * kCrawlSpeed);
    }
    Turn(target - curAngle);
    co_await engine::Wait(kStopPause);
    OnFinished(SlotOf(target));
}

// The prize and what the panel stores for the finished spin (the free spin
// used up) land together: a game killed then neither loses the prize nor
// offers the free spin again.
void DaZhuanPan::OnFinished(int slot) {
    isFinished = true;
    const WheelPrize& prize = kPrizes[slot - 1];
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    bool stored = StoreTogether([&] {
        data.UpdateUserDiamond(prize.diamonds, false);
        data.UpdateGamePropCount(UserDefaults::Prop_Dan_Gao, prize.danGao);
        if (finishedCallback) finishedCallback(slot);
    });
    if (!stored) return;
    ShowReward([prize](GetRewardPanel& panel) {
        panel.SetDiamond(prize.diamonds, false);
        panel.SetDanGao(prize.danGao);
    });
    if (prize.cheer) PlaySound("audio|huan_hu");
}

engine::Routine DaZhuanPan::Lights() {
    for (int i = 0; i < kLightSteps; ++i) {
        for (size_t k = 0; k < lightList.size(); ++k) SetShown(lightList[k], (k + i) % 2 == 0);
        co_await engine::Wait(kLightStep);
    }
    for (auto& light : lightList) SetShown(light, false);
}

// The panel

void DaZhuanPanPanel::OnStart() {
    offer.watch = rewardBtn;
    offer.loading = rewardLoadingBtn;
    engine::Ref<DaZhuanPanPanel> self(this);
    AddHandler(GameEvent::Reward_Ad_Loaded, [self](const gamecore::EventPayload&) {
        RaiseFrameRate();
        if (self && self->rewardLoadingBtn && self->rewardLoadingBtn->object().activeSelf())
            self->offer.ShowButtons(true);
        return false;
    });
    AddHandler(GameEvent::Reward_Ad_Closed_And_Need_Reward, [self](const gamecore::EventPayload&) {
        if (self && self->offer.TakeReward()) self->Roll(true);
        return false;
    });
    if (daZhuanPan) {
        daZhuanPan->startCallback = [self] {
            if (self) self->OnRollStarted();
        };
        daZhuanPan->finishedCallback = [self](int slot) {
            if (self) self->OnRollFinished(slot);
        };
    }
    connections_.push_back(Bind(freeBtn, *this, &DaZhuanPanPanel::OnFreeBtn));
    connections_.push_back(Bind(rewardBtn, *this, &DaZhuanPanPanel::OnRewardBtn));
    connections_.push_back(Bind(rewardLoadingBtn, *this, &DaZhuanPanPanel::OnRewardLoadingBtn));
    connections_.push_back(Bind(closeBtn, *this, &DaZhuanPanPanel::Dispose));
    UpdateUI();
}

void DaZhuanPanPanel::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    SetLowFrameRate(kIdleFps, false);
}

void DaZhuanPanPanel::UpdateUI() {
    bool free = UserDefaults::GetInt(UserDefaults::Da_Zhuan_Pan_Free_Count) >= 1;
    SetShown(freeBtn, free);
    if (free)
        offer.Hide();
    else
        offer.ShowButtons(IsRewardAdLoaded());
}

void DaZhuanPanPanel::OnFreeBtn() {
    if (daZhuanPan && daZhuanPan->rolling()) return;
    Roll(false);
    effects::AnalyticsEvent::Post("click_zhuan_pan_free_rool");
}

void DaZhuanPanPanel::OnRewardBtn() {
    if (daZhuanPan && daZhuanPan->rolling()) return;
    if (offer.Start())
        effects::AnalyticsEvent::Post("click_zhuan_pan_reward_ad_rool");
    else
        offer.ShowButtons(false);
}

void DaZhuanPanPanel::OnRewardLoadingBtn() { RefuseTip("loading_ad_tips"); }

// A spin paid for by a video cannot be closed before it pays; a free spin
// closed midway is offered again, as the free count falls only when a spin ends.
void DaZhuanPanPanel::Roll(bool paid) {
    SetShown(freeBtn, false);
    offer.Hide();
    if (paid && closeBtn) closeBtn->interactable = false;
    if (daZhuanPan) daZhuanPan->StartRoll();
}

void DaZhuanPanPanel::OnRollStarted() { SetLowFrameRate(kHighFps, true); }

void DaZhuanPanPanel::OnRollFinished(int) {
    UserDefaults::SetInt(UserDefaults::Da_Zhuan_Pan_Free_Count, 0);
    if (closeBtn) closeBtn->interactable = true;
    UpdateUI();
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Check_Zhuan_Pan_Red_Dot);
    SetLowFrameRate(kIdleFps, false);
}

void DaZhuanPanPanel::Dispose() {
    if (isDisposed) return;
    if (closeBtn && !closeBtn->interactable) return;
    if (ClosePop(*this)) isDisposed = true;
}

DEFINE_COMPONENT(DaZhuanPan);
DEFINE_COMPONENT(DaZhuanPanPanel);

}  // namespace meta
