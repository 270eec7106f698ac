#include "shell/net/ad_mgr.h"

#include "shell/progress/achievement_mgr.h"
#include "shell/progress/live_instance.h"
#include "shell/progress/task_mgr.h"

#include "gameplay/bus/game_driver.h"
#include "gameplay/bus/game_event.h"

#include "platform/services/device_services.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace shell {
namespace {

platform::services::RewardVideo* Video() { return platform::services::Services().rewardVideo.get(); }

void Fire(std::string_view event) { gameplay::GameDriver::Instance().ExecHandlers(event); }

}  // namespace

AdMgr* AdMgr::Instance() { return LiveInstance<AdMgr>().get(); }

void AdMgr::OnCreate() {
    if (AdMgr* older = Instance(); older && older != this) world().Destroy(older->object());
    LiveInstance<AdMgr>() = engine::Ref<AdMgr>(this);
}

void AdMgr::OnDestroy() {
    if (Instance() != this) return;
    LiveInstance<AdMgr>() = {};
    if (auto* video = Video()) video->SetCallbacks({});
}

void AdMgr::Init() {
    if (inited_) {
        engine::log::Warning("the reward videos are already started");
        return;
    }
    auto* video = Video();
    if (!video) {
        engine::log::Warning("this build has no reward videos");
        return;
    }
    inited_ = true;
    engine::Ref<AdMgr> self(this);
    platform::services::VideoCallbacks callbacks;
    callbacks.loaded = [self] {
        if (!self) return;
        self->loading_ = false;
        Fire(gameplay::GameEvent::Reward_Ad_Loaded);
    };
    callbacks.failed = [self](const std::string& error) {
        if (self) self->loading_ = false;
        engine::log::Warning("no reward video: {}", error);
    };
    callbacks.rewarded = [] {
        if (AchievementMgr* achievements = AchievementMgr::current())
            achievements->UpdateProcess(AchievementID::Finish_Many_Video, 1);
        if (TaskMgr* tasks = TaskMgr::current()) tasks->UpdateProcess(TaskID::Finish_Some_Video, 1);
        Fire(gameplay::GameEvent::Reward_Ad_Closed_And_Need_Reward);
    };
    // Each showing needs a load before the next.
    callbacks.closed = [self] {
        if (self) self->Load();
    };
    video->SetCallbacks(std::move(callbacks));
    video->Init();
    Load();
}

void AdMgr::Load() {
    auto* video = Video();
    if (!video || loading_ || video->IsReady() || video->IsShowing()) return;
    loading_ = true;
    Fire(gameplay::GameEvent::Reward_Ad_Loading);
    video->Load();
}

bool AdMgr::IsRewardAdLoaded() {
    if (!inited_) {
        Init();
        return false;
    }
    auto* video = Video();
    if (video && video->IsReady()) return true;
    Load();
    return false;
}

bool AdMgr::ShowRewardAd() {
    auto* video = Video();
    if (!inited_ || !video || !video->IsReady()) return false;
    ++curShowRewardAdIndex;
    video->Show();
    return true;
}

}  // namespace shell
