/*
 * Runs a reward video from the request to the pay-out. Init hands the service its callbacks;
 * ShowRewardAd starts a showing, and the close or a failure, moved to the main thread, ends it,
 * lets the music play again and asks for the next video. showing_ is true from the start of a
 * showing to that end and keeps a second one from starting. A reward needs both the service's word
 * that the video was watched and enough real time since ShowRewardAd.
 */
#include "shell/net/ad_mgr.h"

#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/live_instance.h"
#include "playerdata/progress/task_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/system_manager.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "platform/services/device_services.h"
#include "platform/services/service_settings.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace shell {

namespace GameEvent = gamecore::GameEvent;

namespace {

void Fire(std::string_view event) { gamecore::GameDriver::Instance().ExecHandlers(event); }

// The service's callbacks may come from another thread: only the log is
// written there, everything else waits for the next frame.
void OnMainThread(std::function<void()> task) {
    // With no system manager there is no frame to wait for, so the task runs at once on the
    // calling thread.
    if (auto* system = framework::SystemManager::getInstance())
        system->AddTaskInMainThread(std::move(task));
    else
        task();
}

// Empty placements are left out and the list closes up: with only the second and third set, the
// second stands at index 0 and GetLayerName calls it the first layer. The list is never empty on
// return.
VideoNetworkIds ReadIds() {
    const auto& ids = platform::services::CurrentServiceSettings().ids;
    VideoNetworkIds out{ids.videoApp, ids.videoKey, {}};
    for (const std::string* placement : {&ids.videoPlacement1, &ids.videoPlacement2, &ids.videoPlacement3})
        if (!placement->empty()) out.placements.push_back(*placement);
    // Without a network the service's own video stands behind one placement.
    if (out.placements.empty()) out.placements.push_back("default");
    return out;
}

}  // namespace

AdMgr* AdMgr::Instance() { return playerdata::LiveInstance<AdMgr>().get(); }

void AdMgr::OnCreate() {
    // A newer manager takes the place of an older one: the older's object is destroyed first, then
    // the slot is pointed here.
    if (AdMgr* other = Instance(); other && other != this) world().Destroy(other->object());
    playerdata::LiveInstance<AdMgr>().Reset(this);
}

void AdMgr::OnDestroy() {
    // A manager that has already been replaced must leave the slot alone, or it would wipe out its
    // successor.
    if (Instance() == this) playerdata::LiveInstance<AdMgr>().Reset(nullptr);
    if (auto* video = Video()) video->SetCallbacks({});
}

platform::services::RewardVideo* AdMgr::Video() const {
    return platform::services::Services().rewardVideo.get();
}

void AdMgr::Init() {
    if (isInited) {
        engine::log::Warning("the reward videos are already set up");
        return;
    }
    ids_ = ReadIds();
    if (auto* video = Video()) {
        engine::Ref<AdMgr> self(this);
        // `later` turns a method into a callback with two stages: the outer lambda runs on the
        // service's thread and only queues the inner one, which calls the method on the main
        // thread. The manager is tested there, at the last moment, as it may be destroyed while
        // the task waits.
        auto later = [self](void (AdMgr::*step)()) {
            return [self, step] {
                OnMainThread([self, step] {
                    if (self) (self.get()->*step)();
                });
            };
        };
        platform::services::VideoCallbacks calls;
        calls.loaded = [] {
            engine::log::Info("reward video loaded");
            OnMainThread([] { Fire(GameEvent::Reward_Ad_Loaded); });
        };
        calls.failed = [later](const std::string& error) {
            engine::log::Info("reward video failed: {}", error);
            later (&AdMgr::OnVideoFailed)();
        };
        calls.started = [later] {
            engine::log::Info("reward video started");
            later (&AdMgr::PauseBackMusic)();
        };
        calls.ended = [] { engine::log::Info("reward video ended"); };
        calls.clicked = [] { engine::log::Info("reward video clicked"); };
        // The service reports the reward before the close: remember it for the close.
        auto rewarded = std::make_shared<bool>(false);
        calls.rewarded = [rewarded] {
            engine::log::Info("reward video rewarded");
            *rewarded = true;
        };
        calls.closed = [self, rewarded] {
            // Read and cleared in one go, so the next video starts as not watched. `paid` travels
            // by value, so a later video's reward cannot change it.
            bool paid = std::exchange(*rewarded, false);
            engine::log::Info("reward video closed, {}", paid ? "watched" : "not watched");
            OnMainThread([self, paid] {
                if (self) self->OnClosed(paid);
            });
        };
        // The callbacks go in before Init, so nothing the service reports while it starts up is
        // missed.
        video->SetCallbacks(std::move(calls));
        video->Init();
    }
    engine::log::Info("reward videos set up (app \"{}\")", ids_.appId);
    // Set even without a video service, so the setup is done once; later ready tests then simply
    // answer false.
    isInited = true;
}

std::string AdMgr::GetLayerName(const std::string& placementId) const {
    static constexpr std::array<std::string_view, 3> kLayers = {"first layer", "second layer", "third layer"};
    for (size_t i = 0; i < ids_.placements.size() && i < kLayers.size(); ++i)
        if (ids_.placements[i] == placementId) return fmt::format("({}: {})", kLayers[i], placementId);
    return fmt::format("(unknown layer: {})", placementId);
}

bool AdMgr::IsRewardAdLoaded() {
    if (!isInited) {
        // A screen may ask while the privacy consent is still pending: expected, so only a warning.
        engine::log::Warning("the reward videos were not set up: setting them up now");
        // This call answers false even when the setup went well. Init itself calls no Load, so the
        // first request from here goes out with the next call, through CheckHaveRewardAd.
        Init();
        return false;
    }
    return CheckHaveRewardAd();
}

// The service holds one video for all placements: the first placement
// answers for it, and only while nothing is ready are the others asked.
bool AdMgr::CheckHaveRewardAd() {
    auto* video = Video();
    if (video && video->IsReady()) return true;
    // With three placements and nothing ready, this fires the loading event and calls Load three
    // times in a row, unless a load finishes within the call.
    for (const std::string& placement : ids_.placements) {
        RequestRewardAd(placement);
        if (video && video->IsReady()) return false;  // it is loaded now; the screens hear it
    }
    return false;
}

void AdMgr::RequestRewardAd(const std::string& placementId) {
    auto* video = Video();
    engine::log::Info("reward video requested {}", GetLayerName(placementId));
    if (video && video->IsReady()) {
        engine::log::Info("a video is ready: request {} ignored", GetLayerName(placementId));
        return;
    }
    Fire(GameEvent::Reward_Ad_Loading);
    if (video) video->Load();
}

bool AdMgr::ShowRewardAd() {
    auto* video = Video();
    if (!video || !video->IsReady() || video->IsShowing() || showing_) {
        engine::log::Info("no reward video is loaded: asking for them again");
        // While a video shows, nothing is requested here: its close or failure does that.
        if (!showing_) CheckHaveRewardAd();
        return false;
    }
    engine::log::Info("showing a reward video {}",
                      GetLayerName(ids_.placements.empty() ? "" : ids_.placements[0]));
    // The showing is recorded before Show, so a callback that arrives during that call already
    // finds the new count and start time.
    showing_ = true;
    ++curShowRewardAdIndex;
    curShowRewardAdStartTime = world().clock().realTime;
    video->Show();
    return true;
}

void AdMgr::OnClosed(bool rewarded) {
    showing_ = false;
    ResumeBackMusic();
    CheckHaveRewardAd();
    // The reward comes last, so a handler of its event finds this showing already ended and may
    // start another.
    if (rewarded) {
        engine::log::Info("reward video paid");
        OnRewardEvent();
    }
}

// A video that fails while it shows never closes: the music plays again now.
void AdMgr::OnVideoFailed() {
    if (!showing_) return;  // a failed load: the next ready test asks again
    showing_ = false;
    ResumeBackMusic();
    CheckHaveRewardAd();
}

void AdMgr::OnRewardEvent() {
    // Time runs from ShowRewardAd, not from the service's started callback. With a start at 100.0,
    // a close handled at 104.9 pays nothing, while one at 105.0 pays and counts for the task and
    // the achievement.
    if (world().clock().realTime - curShowRewardAdStartTime < kMinWatchSeconds) return;
    Fire(GameEvent::Reward_Ad_Closed_And_Need_Reward);
    if (auto* tasks = playerdata::TaskMgr::current())
        tasks->UpdateProcess(playerdata::TaskID::Finish_Some_Video, 1);
    if (auto* achievements = playerdata::AchievementMgr::current())
        achievements->UpdateProcess(playerdata::AchievementID::Finish_Many_Video, 1);
}

void AdMgr::PauseBackMusic() {
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->PauseBackMusic();
    musicPaused_ = true;
    engine::log::Info("background music paused");
}

void AdMgr::ResumeBackMusic() {
    // A video that fails before it starts has paused nothing, so the music is left as it was.
    if (!musicPaused_) return;
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->ResumeBackMusic();
    musicPaused_ = false;
    engine::log::Info("background music resumed");
}

DEFINE_COMPONENT(AdMgr);

}  // namespace shell
