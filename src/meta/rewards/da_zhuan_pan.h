#pragma once
// The prize wheel: eight slots of diamonds or a cake, one free spin a day and
// as many more as the player watches reward videos for.
//
// DaZhuanPan turns the wheel clockwise: up to speed, a short hold, down to a
// crawl that stops on the next slot, then pays the slot. Its angle carries
// over from spin to spin.

#include "meta/rewards/video_offer.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/routine.h"
#include "engine/ui/button.h"

#include <array>
#include <functional>
#include <vector>

namespace meta {

struct WheelPrize {
    int diamonds, danGao;
    bool cheer;
};

class DaZhuanPan : public engine::Component {
    COMPONENT(DaZhuanPan, engine::Component)

public:
    static constexpr std::array<WheelPrize, 8> kPrizes = {{{20, 0, true},
                                                           {5, 0, false},
                                                           {0, 1, true},
                                                           {5, 0, false},
                                                           {20, 0, true},
                                                           {5, 0, false},
                                                           {0, 1, true},
                                                           {5, 0, false}}};
    static constexpr float kAcceleration = -360, kTopSpeed = -720;
    static constexpr float kDeceleration = 180, kCrawlSpeed = -60;
    static constexpr float kSlotDegrees = 45;
    static constexpr double kStopPause = 0.5, kLightStep = 0.4;
    static constexpr int kLightSteps = 100;

    engine::Ref<engine::Object> zhuanZhou;
    std::vector<engine::Ref<engine::Object>> lightList;
    // Each slot's prize count, kept level on screen however the disc stands.
    std::vector<engine::Ref<engine::Object>> amountList;
    FIELDS(zhuanZhou, lightList, amountList)

    std::function<void()> startCallback;
    std::function<void(int slot)> finishedCallback;
    float curAngle = 0;
    bool isFinished = false;

    void StartRoll();
    void Reset();
    bool rolling() const { return rollRoutine_.IsRunning(); }
    // The slot, 1 to 8, of a stop angle that is a multiple of 45 degrees.
    static int SlotOf(float angle);

protected:
    void OnEnable() override;

private:
    engine::Routine Roll();
    engine::Routine Lights();
    void OnFinished(int slot);
    void Turn(float degrees);
    void KeepAmountsReadable();
    void Tick(float& distance, float step);

    engine::RoutineHandle rollRoutine_, lightRoutine_;
};

class DaZhuanPanPanel : public gamecore::GameEventBehaviour {
    COMPONENT(DaZhuanPanPanel, gamecore::GameEventBehaviour)

public:
    static constexpr std::string_view kBundle = "prefab/main/zhuan_pan";
    static constexpr std::string_view kName = "da_zhuan_pan_panel";

    engine::Ref<engine::Button> freeBtn, rewardBtn, rewardLoadingBtn, closeBtn;
    engine::Ref<DaZhuanPan> daZhuanPan;
    FIELDS(freeBtn, rewardBtn, rewardLoadingBtn, closeBtn, daZhuanPan)

    VideoOffer offer;
    bool isDisposed = false;

    void UpdateUI();
    void OnFreeBtn();
    void OnRewardBtn();
    void OnRewardLoadingBtn();
    void Dispose();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnRollStarted();
    void OnRollFinished(int slot);
    void Roll(bool paid);

    std::vector<engine::Connection> connections_;
};

}  // namespace meta
