#pragma once
// What the economy's screens need from parts of the game that install them:
// the reward videos, the shop, the frame-rate control and the save upload.
// An empty hook is passed over: without videos the watch buttons show as
// loading, without a shop a lack of diamonds shows only its tip.

#include <functional>

namespace meta {

struct EconomyHooks {
    // Reward videos: whether one is ready; show one (true when it is being
    // shown); the number of the last video shown, counted up by every showing.
    static inline std::function<bool()> isRewardAdLoaded;
    static inline std::function<bool()> showRewardAd;
    static inline std::function<int()> curShowRewardAdIndex;
    // The shop: the ways to get diamonds; the coin page.
    static inline std::function<void()> getDiamond;
    static inline std::function<void()> showCoinShop;
    // The booster page, focused on a booster kind (gamecore::PropType).
    static inline std::function<void(int propType)> showPropShop;
    // Animated pop-ups ask for the high frame rate while they run.
    static inline std::function<void()> executeHighFps;
    static inline std::function<void(int fps, bool now)> setLowFps;
    static inline std::function<bool()> inGameStage;
    // A save upload for a logged-in player, skipped within the upload interval.
    static inline std::function<void()> trySaveUserData;
};

// Each runs its hook when one is installed.
bool IsRewardAdLoaded();
bool ShowRewardAd();
int CurShowRewardAdIndex();
void GetDiamond();
void RaiseFrameRate();
// The idle frame-rate cap of animated pop-ups: raised while they run, lowered after.
void SetLowFrameRate(int fps, bool now);

}  // namespace meta
