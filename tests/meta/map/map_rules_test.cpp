// The map's rules that need no screen: store names, the store tables, the
// festival label, the walkers' draw and the celebration's typing pace.

#include "meta/map/map_layout.h"
#include "meta/map/map_store_btn.h"
#include "meta/map/map_tables.h"
#include "meta/map/store_name_rules.h"
#include "meta/map/unlock_store_panel.h"

#include "shell/data/store_keys.h"

#include <gtest/gtest.h>

namespace {

using namespace meta::map;
using gameplay::LevelNumber;
using gameplay::StoreNumber;

TEST(StoreNameRules, EachKindOfNameIsJudged) {
    struct Case {
        const char* name;
        NameProblem expected;
    } cases[] = {
        {"Lucky Noodle", NameProblem::None},
        {"小王的煎饼摊子好吃又便宜", NameProblem::None},  // twelve characters, 36 bytes
        {"小王的煎饼摊子好吃又便宜呀", NameProblem::TooLong},
        {"ABCDEFGHIJKLM", NameProblem::TooLong},
        {"<color=red>x", NameProblem::None},  // shown as typed, so harmless
        {"", NameProblem::Empty},
        {"   ", NameProblem::Empty},
        {"Tab\there", NameProblem::BadText},
        {"\x1b[31mRed", NameProblem::BadText},
        {"Evil\u202eoof", NameProblem::BadText},  // turns the text around
        {"\xff\xfe", NameProblem::BadText},
        {"\xc0\xaf", NameProblem::BadText},      // overlong '/'
        {"\xed\xa0\x80", NameProblem::BadText},  // a lone surrogate
        {"\xe4\xbd", NameProblem::BadText},      // cut short
        {"我操了", NameProblem::Banned},         // a one-character word anywhere
        {"Big shit", NameProblem::Banned},
        {"SHIT", NameProblem::None},  // the comparison is exact
    };
    for (const Case& c : cases) EXPECT_EQ(CheckStoreName(c.name), c.expected) << c.name;
}

// The season stores of the player data and the secret stores of the map are the same five.
TEST(StoreTables, SeasonAndSecretStoresAreTheSameFive) {
    int hidden = 0;
    for (const shell::StoreKeys& keys : shell::AllStoreKeys()) {
        StoreNumber store(keys.number);
        EXPECT_EQ(keys.hidden, IsHiddenStore(store)) << keys.number;
        EXPECT_EQ(keys.nameIndex != 0, IsMainLineStore(store)) << keys.number;
        EXPECT_TRUE(FindMapPosition(store)) << keys.number;
        EXPECT_EQ(IsHiddenStore(store), FindHiddenOffer(store) != nullptr) << keys.number;
        hidden += IsHiddenStore(store);
    }
    EXPECT_EQ(hidden, 5);
    EXPECT_EQ(UnlockOffers().size(), 16u);
}

TEST(StoreTables, EachStoreOpensAfterTheLevelThatFinishesTheStoreBeforeIt) {
    EXPECT_FALSE(CanUnlockLevel(StoreNumber(101)));
    // A festival store shares its neighbour's level; the secret stores and
    // numbers that are no store wait as the second store does.
    const std::pair<int, int> unlocks[] = {
        {201, 124},   {301, 232},   {302, 336},   {401, 336},   {501, 436},   {601, 540},   {701, 640},
        {801, 745},   {802, 845},   {901, 845},   {1001, 945},  {1101, 1045}, {1201, 1145}, {1301, 1245},
        {1401, 1345}, {1501, 1445}, {1601, 1545}, {1701, 1645}, {402, 124},   {999, 124},
    };
    for (auto [store, level] : unlocks)
        EXPECT_EQ(CanUnlockLevel(StoreNumber(store)), LevelNumber(level)) << store;
    const std::pair<int, int> appears[] = {
        {402, 436}, {702, 745}, {1002, 1045}, {1302, 1345}, {1602, 1645}, {201, 436}, {999, 436},
    };
    for (auto [store, level] : appears)
        EXPECT_EQ(HiddenAppearLevel(StoreNumber(store)), LevelNumber(level)) << store;
}

TEST(FestivalLabel, DaysLeftAreWholeAndBounded) {
    constexpr int64_t end = 1740672000;
    EXPECT_EQ(MapFestivalBtn::LeftDays(end, end - 86400), 1);
    EXPECT_EQ(MapFestivalBtn::LeftDays(end, end - 172800), 2);
    EXPECT_EQ(MapFestivalBtn::LeftDays(end, end - 172799), 1);
    EXPECT_EQ(MapFestivalBtn::LeftDays(end, end - 200 * 86400LL), 100);
    EXPECT_EQ(MapFestivalBtn::LeftDays(end, end + 5000), 1);  // over: the label stays at one day
}

TEST(Walkers, DrawFollowsTheWeights) {
    std::array<float, 7> first{50, 20, 10, 5, 5, 5, 5};
    EXPECT_EQ(MapNpc::PointFor({5, 10, 50, 20, 5, 5, 5}, 0), 0);
    EXPECT_EQ(MapNpc::PointFor(first, 50), 0);
    EXPECT_EQ(MapNpc::PointFor(first, 51), 1);
    for (int k = 96; k <= 99; ++k) EXPECT_EQ(MapNpc::PointFor(first, k), 6) << k;
    // The lantern festival counts as the hotpot house.
    EXPECT_EQ(&WalkerWeights(StoreNumber(802)), &WalkerWeights(StoreNumber(601)));
    EXPECT_EQ(WalkerWeights(StoreNumber(802)).weights[2], 50);
    EXPECT_EQ(WalkerWeights(StoreNumber(1701)).weights[6], 60);
}

TEST(UnlockCelebration, TypingPaceIsCapped) {
    EXPECT_DOUBLE_EQ(UnlockStoreAnimPanel::TypeStep(8), 0.25);
    EXPECT_DOUBLE_EQ(UnlockStoreAnimPanel::TypeStep(3), 0.5);
    EXPECT_DOUBLE_EQ(UnlockStoreAnimPanel::TypeStep(4), 0.5);
}

}  // namespace
