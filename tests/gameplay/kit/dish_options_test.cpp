// The options record a store builds on: it fills its fields from an order's
// options by name, resets to the fields as created, copies apart from the
// first and compares field by field or by the store's own equality.

#include "gameplay/kit/dish_options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct SoupFlags {
    bool haveEgg = false;
    bool haveHerbs = false;

    bool operator==(const SoupFlags&) const = default;
    static SoupFlags From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<SoupFlags>(options, "haveEgg", "haveHerbs");
    }
};
using SoupConfig = kit::OptionRecord<SoupFlags>;

// Skewers laid in any order make the same plate.
struct SkewerList {
    std::vector<int> kinds;

    bool operator==(const SkewerList& other) const { return kit::SameEntries(kinds, other.kinds); }
    static SkewerList From(const gamecore::FoodOptions*) { return {}; }
};
using SkewerConfig = kit::OptionRecord<SkewerList>;

gamecore::FoodOptions OrderOf(std::vector<std::string> names, std::vector<int> values) {
    return {std::make_shared<const std::vector<std::string>>(std::move(names)), std::move(values)};
}

TEST(KitOptionRecord, FillsFlagsByNameAndNothingWithoutOptions) {
    auto order = OrderOf({"haveHerbs", "haveEgg"}, {1, 0});
    EXPECT_EQ(SoupConfig::From(&order), (SoupConfig{false, true})) << "names, not places, pick the flag";
    EXPECT_EQ(SoupConfig::From(nullptr), SoupConfig{});
    auto other = OrderOf({"haveNoodles"}, {1});
    EXPECT_EQ(SoupConfig::From(&other), SoupConfig{}) << "an option the dish does not have";
    EXPECT_TRUE(kit::ToppingConfig::From(&order) == kit::ToppingConfig{});
    auto topped = OrderOf({"haveP1"}, {1});
    EXPECT_TRUE(kit::ToppingConfig::From(&topped).haveP1);
}

TEST(KitOptionRecord, ResetsCopiesApartAndCompares) {
    SoupConfig first{true, true};
    SoupConfig copy = first.Copy();
    EXPECT_TRUE(copy.Compare(first));
    copy.haveEgg = false;
    EXPECT_TRUE(first.haveEgg) << "the copy is a record of its own";
    EXPECT_FALSE(copy.Compare(first));
    first.Reset();
    EXPECT_TRUE(first.Compare(SoupConfig{}));
}

TEST(KitOptionRecord, ComparesListsInAnyOrderButCountsEach) {
    EXPECT_TRUE((SkewerConfig{{{1, 2, 2}}}.Compare({{{2, 1, 2}}})));
    EXPECT_FALSE((SkewerConfig{{{1, 2}}}.Compare({{{1, 2, 2}}})));
    EXPECT_FALSE((SkewerConfig{{{1, 1, 2}}}.Compare({{{1, 2, 2}}})));
    SkewerConfig laid{{{3}}};
    laid.Reset();
    EXPECT_TRUE(laid.kinds.empty());
}

}  // namespace
