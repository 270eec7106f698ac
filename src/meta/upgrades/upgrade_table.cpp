/*
 * Registers the loader for upgrade tables and answers lookups by grade and by item. The loader
 * fills the declared fields from JSON and throws when an item name, a picture count or the price
 * count does not fit, so a table that loads has one picture per grade and one price per step. What
 * a grade changes is gathered separately by ValuesOf from the station values, skipping the kinds
 * an item does not have.
 */
#include "meta/upgrades/upgrade_table.h"

#include "gameplay/kit/grades.h"

#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_library.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace meta::upgrades {
namespace {

// The table's pictures are found in the library, near the table itself.
class LibraryAssets : public engine::LoadContext {
public:
    explicit LibraryAssets(const engine::AssetSource& source) : source_(source) {}
    engine::Object* FindObject(std::string_view) override { return nullptr; }
    std::shared_ptr<const engine::Asset> FindAsset(std::string_view kind, std::string_view name) override {
        return source_.library.Find(kind, name, source_.name);
    }

private:
    // Held by reference, so this adapter must not outlive the source; the loader keeps it as a
    // local for one load.
    const engine::AssetSource& source_;
};

// The bool exists so that the registration runs during static initialisation.
[[maybe_unused]] const bool registered = [] {
    engine::RegisterAssetKind(
        std::string(UpgradeTable::kKind), [](const engine::Json& tree, const engine::AssetSource& source) {
            engine::Json fields = tree;
            // The kind entry is no declared field of the table, so it is taken out of a copy
            // before the fields are loaded.
            fields.erase("kind");
            auto table = std::make_shared<UpgradeTable>();
            LibraryAssets assets(source);
            engine::LoadFields(UpgradeTable::DeclaredFields(), table.get(), fields, assets, source.file);
            for (const UpgradeRow& row : table->items) {
                if (!kit::UpgradeItemNamed(row.item))
                    throw engine::DataError("no upgrade item named " + row.item);
                if (row.pictures.size() != size_t(UpgradeTable::kTopGrade))
                    throw engine::DataError(row.item + ": one picture per grade");
            }
            // Three grades need three pictures but only two prices: 1 to 2 and 2 to 3.
            if (table->stepPrices.size() != size_t(UpgradeTable::kTopGrade - 1))
                throw engine::DataError("stepPrices: one price per step up");
            return std::shared_ptr<engine::Asset>(table);
        });
    return true;
}();

template <class T>
std::vector<T> PerGrade(const kit::GradeValues& values) {
    std::vector<T> out;
    for (int grade = 1; grade <= UpgradeTable::kTopGrade; ++grade) out.push_back(T(values.At(grade)));
    return out;
}

}  // namespace

int UpgradeTable::StepPrice(int grade) const {
    // With two prices, grade 2 reads entry 1, while grades 0 and 3 both give -1.
    if (grade < 1 || grade > int(stepPrices.size())) return -1;
    return stepPrices[size_t(grade - 1)];
}

const UpgradeRow* UpgradeTable::Find(gamecore::UpgradeItem item) const {
    // A row keeps its item as text, so the name is resolved for each comparison. The pointer
    // returned leads into items and lasts only as long as the table does.
    for (const UpgradeRow& row : items)
        if (kit::UpgradeItemNamed(row.item) == item) return &row;
    return nullptr;
}

ItemValues ValuesOf(gamecore::UpgradeItem item) {
    using kit::ValueKind;
    ItemValues values;
    if (auto price = kit::GradeValuesOf(ValueKind::Price, item)) {
        values.changes.push_back(UpgradeItemChangeType::PriceChange);
        values.price = PerGrade<int>(*price);
    }
    if (auto count = kit::GradeValuesOf(ValueKind::Count, item)) {
        values.changes.push_back(UpgradeItemChangeType::GuoZiChange);
        values.pots = PerGrade<int>(*count);
    }
    // Seconds and speed share one row and one list, so an item that has both shows its seconds;
    // timeIsSpeed tells which of the two the numbers are.
    if (auto seconds = kit::GradeValuesOf(ValueKind::CookSeconds, item)) {
        values.changes.push_back(UpgradeItemChangeType::TimeChange);
        values.time = PerGrade<float>(*seconds);
    } else if (auto speed = kit::GradeValuesOf(ValueKind::Speed, item)) {
        values.changes.push_back(UpgradeItemChangeType::TimeChange);
        values.time = PerGrade<float>(*speed);
        values.timeIsSpeed = true;
    }
    if (auto plates = kit::GradeValuesOf(ValueKind::PlateCount, item)) {
        values.changes.push_back(UpgradeItemChangeType::PanZiChange);
        values.plates = PerGrade<int>(*plates);
    }
    return values;
}

std::string ShortDecimal(float value) { return fmt::format("{}", value); }

}  // namespace meta::upgrades
