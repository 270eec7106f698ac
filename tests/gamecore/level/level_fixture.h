/*
 * Parses the level source once and shares that one table, while a progress object keeps what is
 * written to it in plain containers for a test to inspect. A test first constructs WithJianBing,
 * which puts the table into LevelFactory, and then calls Level() to have the factory build from
 * it. The table in the factory is shared state, so it is taken out again when the WithJianBing
 * object goes out of scope.
 */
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

// Parsed on the first call and shared by later ones, so it is const; a test that needs a changed
// table starts from ReadSource and edits its own copy.
inline std::shared_ptr<const gamecore::LevelTable> JianBingTable() {
    static auto table = gamecore::LevelTable::FromJson(ReadSource(kJianBingLevels), kJianBingLevels);
    return table;
}

class MemoryProgress : public gamecore::LevelProgress {
public:
    // A state only climbs: try_emplace leaves an existing entry alone, and the line after it
    // replaces the entry when the new number is greater. Value 3 followed by 1 stays 3.
    void UpdateLevelState(gamecore::LevelNumber level, gamecore::LevelState state) override {
        auto [at, added] = states.try_emplace(level.value, state);
        if (!added && static_cast<int>(state) > static_cast<int>(at->second)) at->second = state;
    }
    // A false is ignored, so an unlock is never taken back here.
    void SetNpcUnlock(gamecore::NpcType npc, bool unlocked) override {
        if (unlocked) unlockedNpcs.insert(npc);
    }
    void SetStoryReadStateInGame(gamecore::NpcType npc, int chapter, bool read) override {
        if (read) readChapters.insert({npc, chapter});
    }
    bool GetGuideIdIsDone(int guideId) override { return guidesDone.contains(guideId); }
    void UpdateGuideIdDone(int guideId) override { guidesDone.insert(guideId); }
    void SetItemOpenUpgrade(gamecore::UpgradeItem item) override { openItems.insert(item.value); }
    void SetUpgradeRecommendItem(gamecore::StoreNumber store, gamecore::UpgradeItem item) override {
        recommendItem[store.value] = item.value;
    }
    void SetUpgradeRecommendCoin(gamecore::StoreNumber store, int coins) override {
        recommendCoins[store.value] = coins;
    }
    void SetFlag(std::string_view key, bool value) override { flags[std::string(key)] = value; }

    std::map<int, gamecore::LevelState> states;
    std::set<gamecore::NpcType> unlockedNpcs;
    std::set<std::pair<gamecore::NpcType, int>> readChapters;
    std::set<int> guidesDone;
    std::set<int> openItems;
    std::map<int, int> recommendItem, recommendCoins;
    std::map<std::string, bool> flags;
};

// The factory builds from the real table for the length of a test.
class WithJianBing {
public:
    WithJianBing() { gamecore::LevelFactory::UseTable(JianBingTable()); }
    ~WithJianBing() { gamecore::LevelFactory::Reset(); }
};

inline std::unique_ptr<gamecore::StoreLevel> Level(int number) {
    auto level = gamecore::LevelFactory::CreateLevelConfig(gamecore::LevelNumber{number});
    return std::unique_ptr<gamecore::StoreLevel>(dynamic_cast<gamecore::StoreLevel*>(level.release()));
}

}  // namespace test
