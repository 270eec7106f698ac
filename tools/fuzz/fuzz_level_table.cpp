// A store's level table as a bundle carries it, a packed tree (given here as
// JSON text, which the corpus can be made from): it reads as a table or
// throws a DataError naming the place, and a read table answers its lookups.
#include "gamecore/level/level_table.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto tree = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (tree.is_discarded()) return 0;
    try {
        auto table = gamecore::LevelTable::FromJson(tree, "levels.yaml");
        for (const auto& row : table->rows) {
            (void)table->Find(row.fields.levelIndex);
            for (const auto& order : row.orders) (void)table->ParseItem(order);
        }
    } catch (const engine::DataError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
