#pragma once
// The game's side of the reward videos. Every screen that pays for a video
// asks here whether one is ready and shows it here; a showing counts up
// curShowRewardAdIndex, and a video closed after running at least five
// seconds of real time fires "Reward_Ad_Closed_And_Need_Reward", on which only
// the screen that remembered the current count pays.
//
// The network's app id, app key and three placements, tried in order, come
// from the settings file; the video service serves what it has behind them.

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace platform::services {
class RewardVideo;
}

namespace shell {

struct VideoNetworkIds {
    std::string appId, appKey;
    std::vector<std::string> placements;  // in order of preference
};

class AdMgr : public engine::Component {
    COMPONENT(AdMgr, engine::Component)

public:
    static constexpr double kMinWatchSeconds = 5.0;

    static AdMgr* Instance();

    int curShowRewardAdIndex = 0;
    double curShowRewardAdStartTime = 0;  // real seconds since start
    bool isInited = false;

    void Init();
    bool IsRewardAdLoaded();
    bool ShowRewardAd();
    int GetCurShowRewardAdIndex() const { return curShowRewardAdIndex; }
    // The reward rule, on the close of a video the network counts as watched.
    void OnRewardEvent();
    void PauseBackMusic();
    void ResumeBackMusic();

    // The name of a placement for the logs.
    std::string GetLayerName(const std::string& placementId) const;
    const VideoNetworkIds& ids() const { return ids_; }
    bool musicPaused() const { return musicPaused_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    platform::services::RewardVideo* Video() const;
    bool CheckHaveRewardAd();
    void RequestRewardAd(const std::string& placementId);
    void OnClosed(bool rewarded);
    void OnVideoFailed();

    VideoNetworkIds ids_;
    bool showing_ = false;
    bool musicPaused_ = false;
};

}  // namespace shell
