// A store's upgrade table as a bundle entry, a packed tree (given here as
// JSON text, which the corpus can be made from from the stores' tables), read
// by the asset library with the loader the table registers, the pictures it
// names found in the game's own bundles: it reads as a table or throws an
// AssetError naming the entry and the place, and a read table answers its
// lookups. A picture in a bundle that is not there is logged; the log is kept
// quiet.
#include "one_entry_bundle.h"

#include "meta/upgrades/upgrade_table.h"

#include "gameplay/kit/grades.h"

#include "engine/scene/log.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using meta::upgrades::UpgradeTable;
    auto tree = fuzz::TreeOf(data, size);
    if (!tree) return 0;
    try {
        auto table = std::static_pointer_cast<const UpgradeTable>(fuzz::ReadTree(UpgradeTable::kKind, *tree));
        for (int grade = 0; grade <= UpgradeTable::kTopGrade + 1; ++grade) (void)table->StepPrice(grade);
        for (const auto& row : table->items)
            if (auto item = kit::UpgradeItemNamed(row.item)) (void)table->Find(*item);
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
