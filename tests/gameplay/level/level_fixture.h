#pragma once
// The first store's real level table, read from its source, and player data
// in memory for the levels built from it.

#include "gameplay/level/level_factory.h"
#include "gameplay/level/memory_progress.h"

#include "yaml_tree.h"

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
