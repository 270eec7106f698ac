#include "gamecore/level/level_factory.h"

#include "engine/assets/asset_library.h"

#include <fmt/format.h>

#include <map>

namespace gamecore {
namespace {

struct FactoryState {
    engine::AssetLibrary* library = nullptr;
    // By store key; null for a store whose table the library lacks or could not
    // read, so a broken table is reported once and not again for each level.
    std::map<std::string, std::shared_ptr<const LevelTable>, std::less<>> tables;
    std::map<LevelNumber, LevelFactory::Script> scripts;
};

FactoryState& State() {
    static FactoryState state;
    return state;
}

}  // namespace

void LevelFactory::UseLibrary(engine::AssetLibrary* library) {
    State().library = library;
    State().tables.clear();
}

void LevelFactory::UseTable(std::shared_ptr<const LevelTable> table) {
    if (table && table->store) State().tables[std::string(table->store->key)] = std::move(table);
}

void LevelFactory::Reset() {
    State().library = nullptr;
    State().tables.clear();
}

namespace {

std::string TableName(const StoreLevels& store) { return fmt::format("stores/{}/levels", store.key); }

}  // namespace

bool LevelFactory::HasTable(const StoreLevels& store) {
    auto& state = State();
    if (auto known = state.tables.find(store.key); known != state.tables.end())
        return known->second != nullptr;
    return state.library && state.library->Locate(LevelTable::kKind, TableName(store));
}

std::shared_ptr<const LevelTable> LevelFactory::TableOf(const StoreLevels& store) {
    auto& state = State();
    if (auto known = state.tables.find(store.key); known != state.tables.end()) return known->second;
    if (!state.library) return nullptr;
    std::string name = TableName(store);
    // The table lies in the store's picture bundle, which is not to stay open for it: the map
    // asks for every store's table, and the pictures come with their kitchen.
    auto where = state.library->Locate(LevelTable::kKind, name);
    bool wasOpen = where && state.library->IsOpen(where->bundle);
    auto asset = state.library->Find(LevelTable::kKind, name, {});
    if (where && !wasOpen) state.library->CloseBundle(where->bundle);
    auto table = std::dynamic_pointer_cast<const LevelTable>(asset);
    state.tables[std::string(store.key)] = table;
    return table;
}

std::unique_ptr<GameLevel> LevelFactory::CreateLevelConfig(LevelNumber level) {
    const StoreLevels* store = StoreOfLevel(level);
    if (!store) return nullptr;
    auto table = TableOf(*store);
    const LevelRow* row = table ? table->Find(level) : nullptr;
    if (!row) return nullptr;
    auto& scripts = State().scripts;
    if (auto script = scripts.find(level); script != scripts.end()) return script->second(table, *row);
    return std::make_unique<StoreLevel>(table, *row);
}

std::vector<LevelNumber> LevelFactory::GetAllLevelIndexs() {
    std::vector<LevelNumber> all;
    for (auto& store : AllStores()) {
        for (int n = store.first.value; n <= store.last.value; ++n) all.push_back(LevelNumber{n});
    }
    return all;
}

bool LevelFactory::RegisterScript(LevelNumber level, Script make) {
    State().scripts[level] = std::move(make);
    return true;
}

}  // namespace gamecore
