#pragma once
// A reward-video service that the test drives: it says when a video is
// ready, and a showing ends when the test closes it or breaks it off.

#include "platform/services/reward_video.h"

namespace test {

class ScriptedVideo final : public platform::services::RewardVideo {
public:
    void Init() override { initialised = true; }
    void Load() override {
        ++loads;
        if (!available) return;
        ready = true;
        if (callbacks_.loaded) callbacks_.loaded();
    }
    bool IsReady() const override { return ready; }
    void Show() override {
        ready = false;
        showing = true;
        if (callbacks_.started) callbacks_.started();
    }
    bool IsShowing() const override { return showing; }

    // The film ends: watched to the end, or closed early without the reward.
    void Close(bool watched) {
        showing = false;
        if (watched && callbacks_.rewarded) callbacks_.rewarded();
        if (callbacks_.closed) callbacks_.closed();
    }
    void Fail() {
        showing = false;
        if (callbacks_.failed) callbacks_.failed("the film broke off");
    }

    bool initialised = false, available = true, ready = false, showing = false;
    int loads = 0;
};

}  // namespace test
