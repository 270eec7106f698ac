/*
 * Stands in for the saved player data: each write lands in a public container that a test can read
 * directly. Level states only rise, unlocks, read chapters and done guides only accumulate, and
 * recommendations and flags keep the last value written.
 */
#pragma once
// Player data that keeps in memory what levels and tutorial steps write into it.

#include "gameplay/level/level_progress.h"

#include <map>
#include <set>
#include <string>

namespace test {

class MemoryProgress : public gameplay::LevelProgress {
public:
    void UpdateLevelState(gameplay::LevelNumber level, gameplay::LevelState state) override {
        auto [at, added] = states.try_emplace(level.value, state);
        // The first state is stored as it is, and a later one only if its number is higher: after
        // 2, a 1 is ignored and a 3 is kept.
        if (!added && static_cast<int>(state) > static_cast<int>(at->second)) at->second = state;
    }
    void SetNpcUnlock(gameplay::NpcType npc, bool unlocked) override {
        // A false is ignored, so it can't take back an earlier unlock.
        if (unlocked) unlockedNpcs.insert(npc);
    }
    void SetStoryReadStateInGame(gameplay::NpcType npc, int chapter, bool read) override {
        if (read) readChapters.insert({npc, chapter});
    }
    bool GetGuideIdIsDone(int guideId) override { return guidesDone.contains(guideId); }
    void UpdateGuideIdDone(int guideId) override { guidesDone.insert(guideId); }
    void SetItemOpenUpgrade(gameplay::UpgradeItem item) override { openItems.insert(item.value); }
    void SetUpgradeRecommendItem(gameplay::StoreNumber store, gameplay::UpgradeItem item) override {
        recommendItem[store.value] = item.value;
    }
    void SetUpgradeRecommendCoin(gameplay::StoreNumber store, int coins) override {
        recommendCoins[store.value] = coins;
    }
    void SetFlag(std::string_view key, bool value) override { flags[std::string(key)] = value; }

    std::map<int, gameplay::LevelState> states;
    std::set<gameplay::NpcType> unlockedNpcs;
    std::set<std::pair<gameplay::NpcType, int>> readChapters;
    std::set<int> guidesDone;
    std::set<int> openItems;
    std::map<int, int> recommendItem, recommendCoins;
    std::map<std::string, bool> flags;
};

}  // namespace test
