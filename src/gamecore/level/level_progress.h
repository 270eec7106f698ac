#pragma once
// What a level writes into the player's data when it is passed and what its
// tutorial steps ask of it. The player data implements this and hands it to
// the level; the level model itself keeps nothing.

#include "gamecore/level/level_enums.h"
#include "gamecore/level/level_numbers.h"

#include <string_view>

namespace gamecore {

class LevelProgress {
public:
    virtual ~LevelProgress() = default;

    // Raises a level's stored state; a lower state than the stored one changes nothing.
    virtual void UpdateLevelState(LevelNumber level, LevelState state) = 0;
    virtual void SetNpcUnlock(NpcType npc, bool unlocked) = 0;
    virtual void SetStoryReadStateInGame(NpcType npc, int chapter, bool read) = 0;

    virtual bool GetGuideIdIsDone(int guideId) = 0;
    virtual void UpdateGuideIdDone(int guideId) = 0;

    virtual void SetItemOpenUpgrade(UpgradeItem item) = 0;
    virtual void SetUpgradeRecommendItem(StoreNumber store, UpgradeItem item) = 0;
    virtual void SetUpgradeRecommendCoin(StoreNumber store, int coins) = 0;
    // A yes/no preference named by its key.
    virtual void SetFlag(std::string_view key, bool value) = 0;
};

}  // namespace gamecore
