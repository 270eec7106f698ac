#pragma once
// A store's upgrade table: the items its upgrade pop-up lists, in the order
// they open, with a picture per grade and the level that opens each, and the
// store's price rule. What an item changes (price, cook time, how many pots,
// how fast) and by how much is not written here: it is read from the values
// the stations themselves use (kit/grades.h).

#include "gamecore/level/level_numbers.h"

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace meta::upgrades {

// The rows of the confirmation, in the order it lists them.
NAMED_ENUM(UpgradeItemChangeType, int, PriceChange = 1, GuoZiChange = 2, TimeChange = 3, PanZiChange = 4)

struct UpgradeRow {
    std::string item;    // the item's name, "Jian_Bing_Guo"
    std::string name;    // the term of its everyday name
    std::string unlock;  // the title of the level whose pass opens it, "1-4"
    std::vector<std::shared_ptr<const engine::Sprite>> pictures;  // one per grade
    STRUCT_FIELDS(UpgradeRow, item, name, unlock, pictures)
};

class UpgradeTable : public engine::Asset {
public:
    static constexpr std::string_view kKind = "upgrades";
    static constexpr int kTopGrade = 3;

    std::string store;            // the store's key, "JianBing"
    std::vector<int> stepPrices;  // the price of the step from grade g to g + 1 is entry g - 1
    std::vector<UpgradeRow> items;
    STRUCT_FIELDS(UpgradeTable, store, stepPrices, items)

    // The price of the step up from `grade`; -1 at the top grade.
    int StepPrice(int grade) const;
    // The row of that item, or null.
    const UpgradeRow* Find(gamecore::UpgradeItem item) const;
};

// What a grade of an item gives, in the station's own values; entry g - 1 for grade g.
// A cooker that counts its seconds fills `time`; a station that works by hand
// only knows how much faster it goes, a factor the row writes as "x1.5".
struct ItemValues {
    std::vector<UpgradeItemChangeType> changes;
    std::vector<int> price, pots, plates;
    std::vector<float> time;
    bool timeIsSpeed = false;
};
ItemValues ValuesOf(gamecore::UpgradeItem item);

// "7", "2.5": a value as the confirmation writes it.
std::string ShortDecimal(float value);

}  // namespace meta::upgrades
