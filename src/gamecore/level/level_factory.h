#pragma once
// Builds a level from its number: a fresh object every time, so that what one
// play changes never reaches another. Each store's levels come from its table
// (assets/stores/<Key>/levels.yaml); a level whose script needs code
// registers its own class, built from the same row.

#include "gamecore/level/level_table.h"
#include "gamecore/level/store_level.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class AssetLibrary;
}

namespace gamecore {

class LevelFactory {
public:
    using Script =
        std::function<std::unique_ptr<StoreLevel>(std::shared_ptr<const LevelTable>, const LevelRow&)>;

    // Where the stores' tables are read from; the game passes its asset library.
    static void UseLibrary(engine::AssetLibrary* library);
    // A store's table given directly, in place of the library's (tests and tools).
    static void UseTable(std::shared_ptr<const LevelTable> table);
    // Forgets the tables read so far and the ones given.
    static void Reset();

    // The level of that number, or null for a number that is no level or whose
    // store has no table; a broken table is logged as an error, once for each
    // library given.
    static std::unique_ptr<GameLevel> CreateLevelConfig(LevelNumber level);
    // Every level number, store by store in play order.
    static std::vector<LevelNumber> GetAllLevelIndexs();
    // The table of a store, or null.
    static std::shared_ptr<const LevelTable> TableOf(const StoreLevels& store);
    // Whether the store has a table, from the library's catalog when it has not been read: the
    // map asks this of every store in its first frame, which would otherwise open every store's
    // picture bundle to read its table. A table that turns out broken is logged when it is read.
    static bool HasTable(const StoreLevels& store);

    // A level with code of its own; returns true so it can run at start-up.
    static bool RegisterScript(LevelNumber level, Script make);
    // The script that builds a `Level` from the table and row, `args` passed after them.
    template <class Level, class... Args>
    static Script Make(Args... args) {
        return
            [=](std::shared_ptr<const LevelTable> table, const LevelRow& row) -> std::unique_ptr<StoreLevel> {
                return std::make_unique<Level>(std::move(table), row, args...);
            };
    }
    // `Level` as the script of `level`; returns true so it can run at start-up.
    template <class Level, class... Args>
    static bool Register(LevelNumber level, Args... args) {
        return RegisterScript(level, Make<Level>(args...));
    }
};

}  // namespace gamecore
