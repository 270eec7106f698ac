#pragma once
// The reward-video manager: it starts the video network once, keeps a video
// loading, shows one when a screen asks and numbers each showing, so that the
// screen that asked can tell that the reward announced afterwards is its own.
// It tells every screen on the bus when a video is being loaded, when one is
// ready and when a watched video has earned its reward.

#include "engine/scene/component.h"

namespace shell {

class AdMgr : public engine::Component {
    COMPONENT(AdMgr, engine::Component)

public:
    static AdMgr* Instance();

    // Starts the video network; a second call only warns.
    void Init();
    // Whether a video is ready; asks for one when none is. Before Init it initialises and says no.
    bool IsRewardAdLoaded();
    // Shows a ready video and counts it; false when none is ready.
    bool ShowRewardAd();
    int curShowRewardAdIndex = 0;
    bool isInited() const { return inited_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Load();
    bool inited_ = false;
    bool loading_ = false;
};

}  // namespace shell
