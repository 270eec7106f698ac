#pragma once
// What the result screens ask of the parts of the game beside and above
// them: the level's goal and rule widgets, reward videos, sharing, the
// rating prompt and the server's sharing reward. Until a part is installed
// the screens do without it: no condition lines, no video ready, no sharing
// reward.

#include "gamecore/level/level_enums.h"

#include "engine/scene/object.h"

#include <functional>
#include <vector>

namespace gameplay {

// One line of the lose screen: a goal against its three-star count, or a rule kept or broken.
struct ConditionLine {
    gamecore::LevelConditionType type = gamecore::LevelConditionType::None;
    bool isGoal = false;
    int curValue = 0;
    int star3Count = 0;
    bool passed = false;  // goals: the first star reached; rules: not broken (or mended by a revive)
};

struct ResultHooks {
    // The level's goal and rule widgets, in their order on screen.
    std::function<std::vector<ConditionLine>()> conditionLines;
    // The endless goal's count; none scores 0.
    std::function<int()> endlessScore;
    std::function<bool()> rewardAdReady;
    // Starts a reward video and returns its number, or -1 when none started.
    std::function<int()> showRewardAd;
    std::function<int()> currentRewardAd;
    // The native sharing sheet; true when the invitation went to the clipboard
    // instead, which the result screen then tells the player at its button.
    std::function<bool()> share;
    std::function<void()> gotoRate;    // the rating prompt; it records that it was shown
    std::function<int()> shareReward;  // coins for sharing, from the server; 0 by default
    // Shows coins won in the common reward pop-up whose content is `panel`.
    std::function<void(engine::Object& panel, int coins)> showRewardCoins;
    // The frame rate the game falls back to when idle; `now` applies it at once.
    std::function<void(int fps, bool now)> setIdleFrameRate;
};

ResultHooks& InstalledResultHooks();

// Opens the common reward pop-up (dimmed behind, no blur) showing `coins`
// once it has loaded; `onClosed` runs when the player closes it.
void OpenCoinRewardPop(int coins, std::function<void()> onClosed);

}  // namespace gameplay
