// The map's rules that need no screen: store names, the store tables, the
// festival label, the walkers' draw, where the street opens against the
// screen's edges and the celebration's typing pace.

#include "meta/map/map_layout.h"
#include "meta/map/map_store_btn.h"
#include "meta/map/map_tables.h"
#include "meta/map/store_name_rules.h"
#include "meta/map/street_places.h"
#include "meta/map/unlock_store_panel.h"

#include "playerdata/data/store_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace meta::map;
using gamecore::LevelNumber;
using gamecore::StoreNumber;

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
    for (const playerdata::StoreKeys& keys : playerdata::AllStoreKeys()) {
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

// On a screen 1000 wide the street would stand at 0; each case puts stalls
// (boxes 260 wide, their pictures 220) and planks (210) along it, nearer the
// store first, within the store's own limits, and says where the street
// stands instead.
TEST(StreetOpening, WhatTheEdgesMeetIsWholeAwayOrFairlyCut) {
    using enum StreetThing::Kind;
    struct Thing {
        StreetThing::Kind kind;
        float left;
    };
    struct Case {
        const char* what;
        float lowest, highest;
        std::vector<Thing> things;
        float expected;
    } cases[] = {
        {"a stall half cut stays so", -1000, 1000, {{Stall, 370}}, 0},
        {"a sliver goes off the screen, box and all", -1000, 1000, {{Stall, 460}}, 40},
        {"a sliver on the left too", -1000, 1000, {{Stall, -720}}, -40},
        {"one missing a strip comes in with street beside it", -1000, 1000, {{Stall, 270}}, -18},
        {"one touching the edge moves off it", -1000, 1000, {{Stall, 260}}, -8},
        {"one with just enough street stays", -1000, 1000, {{Stall, 252}}, 0},
        {"a cut showing too little grows to two fifths", -1000, 10, {{Stall, 440}}, 500 - 460 - 220 * 0.4f},
        {"a cut hiding too little grows to a fifth", -10, 1000, {{Stall, 280}}, 500 - 300 - 220 * 0.8f},
        {"an opened stall comes in whole", -1000, 1000, {{OpenedStall, 370}}, -118},
        {"an opened stall that cannot be whole is fairly cut", -100, 1000, {{OpenedStall, 370}}, 0},
        {"an opened stall is first of all tidy", -100, 1000, {{OpenedStall, 460}}, 40},
        {"the nearer of two stalls that cannot both be tidy wins",
         -30,
         30,
         {{Stall, -545}, {Stall, 470}},
         -19},
        {"and the other way round", -30, 30, {{Stall, 470}, {Stall, -545}}, 30},
        {"a farther stall's tidiness comes before an opened stall whole",
         -150,
         1000,
         {{OpenedStall, 370}, {Stall, -600}},
         0},
        {"a plank comes in whole, with its stall", -1000, 1000, {{Stall, 340}, {Plank, 365}}, -88},
        {"a plank stays cut where the stalls leave no other way", -30, 30, {{Stall, 340}, {Plank, 365}}, 0},
        {"with no place in the store's limits the street stays", 10, -10, {{Stall, 480}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<StreetThing> things;
        things.reserve(c.things.size());
        for (Thing thing : c.things)
            things.push_back({{thing.left, thing.left + (thing.kind == Plank ? 210 : 260)}, thing.kind});
        EXPECT_NEAR(StreetOpening(c.lowest, c.highest, 500, things, 0), c.expected, 0.01f) << c.what;
    }
}

TEST(UnlockCelebration, TypingPaceIsCapped) {
    EXPECT_DOUBLE_EQ(UnlockStoreAnimPanel::TypeStep(8), 0.25);
    EXPECT_DOUBLE_EQ(UnlockStoreAnimPanel::TypeStep(3), 0.5);
    EXPECT_DOUBLE_EQ(UnlockStoreAnimPanel::TypeStep(4), 0.5);
}

}  // namespace
