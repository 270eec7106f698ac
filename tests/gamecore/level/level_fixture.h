#pragma once
// The first store's real level table, read from its source, and player data
// that keeps in memory what levels write into it.

#include "gamecore/level/level_factory.h"
#include "gamecore/level/level_progress.h"

#include "yaml_tree.h"

#include <map>
#include <set>
#include <string>

namespace test {

inline const char* kJianBingLevels = "assets/stores/JianBing/levels.yaml";

inline engine::Json ReadSource(const std::string& shown) {
    return packer::ReadYaml(std::string(LL_SOURCE_DIR) + "/" + shown, shown);
}

inline std::shared_ptr<const gameplay::LevelTable> JianBingTable() {
    static auto table = gameplay::LevelTable::FromJson(ReadSource(kJianBingLevels), kJianBingLevels);
    return table;
}

class MemoryProgress : public gameplay::LevelProgress {
public:
    void UpdateLevelState(gameplay::LevelNumber level, gameplay::LevelState state) override {
        auto [at, added] = states.try_emplace(level.value, state);
        if (!added && static_cast<int>(state) > static_cast<int>(at->second)) at->second = state;
    }
    void SetNpcUnlock(gameplay::NpcType npc, bool unlocked) override {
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

// The factory builds from the real table for the length of a test.
class WithJianBing {
public:
    WithJianBing() { gameplay::LevelFactory::UseTable(JianBingTable()); }
    ~WithJianBing() { gameplay::LevelFactory::Reset(); }
};

inline std::unique_ptr<gameplay::StoreLevel> Level(int number) {
    auto level = gameplay::LevelFactory::CreateLevelConfig(gameplay::LevelNumber{number});
    return std::unique_ptr<gameplay::StoreLevel>(dynamic_cast<gameplay::StoreLevel*>(level.release()));
}

}  // namespace test
