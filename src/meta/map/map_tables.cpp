#include "meta/map/map_tables.h"

#include "playerdata/data/store_keys.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"

#include <algorithm>
#include <cctype>

namespace meta::map {
namespace {

constexpr MapPosition kMapPositions[] = {
    {101, 2519, 2368, 0},     {201, 2519, 2368, -42},    {301, 2519, 2368, -42},   {401, 2519, 2368, -42},
    {302, 2519, 2368, 42},    {402, 2180, 2267, -42},    {501, 1850, 1982, -42},   {601, 1560, 1810, -42},
    {701, 1400, 1500, -42},   {702, 1160, 1280, -42},    {801, 900, 1020, -42},    {802, 1509, 1658, 42},
    {901, 406, 596, -42},     {1001, -148, 166, -42},    {1002, -290, -220, -42},  {1101, -609, -338, -42},
    {1201, -1016, -672, -42}, {1301, -1150, -972, -42},  {1302, -890, -718, 42},   {1401, -1544, -1200, -42},
    {1501, -1760, -1640, 0},  {1601, -2200, -1868, -42}, {1602, -2108, -1960, 42}, {1701, -2460, -2368, -42},
};
// A stall costs what the main-line stall before it pays: with that stall's
// stars (two and a half a level of it) three quarters of what its money
// levels ask for three stars, rounded down to 500 coins, so that a player who
// has gone through it once, buying its kitchen, holds the price;
// without the stars three times that. A secret stall costs what the main-line
// stall after whose last level it appears would, with the stars.
constexpr UnlockOffer kUnlockOffers[] = {
    {201, 101, 60, 3000, 9000},     {301, 201, 80, 7000, 21000},    {401, 301, 90, 8000, 24000},
    {501, 401, 90, 8000, 24000},    {601, 501, 100, 8000, 24000},   {701, 601, 100, 8500, 25500},
    {801, 701, 112, 8500, 25500},   {901, 801, 112, 7500, 22500},   {1001, 901, 112, 6000, 18000},
    {1101, 1001, 112, 6000, 18000}, {1201, 1101, 112, 7000, 21000}, {1301, 1201, 112, 6500, 19500},
    {1401, 1301, 112, 7000, 21000}, {1501, 1401, 112, 7000, 21000}, {1601, 1501, 112, 6000, 18000},
    {1701, 1601, 112, 6000, 18000},
};
constexpr HiddenOffer kHiddenOffers[] = {
    {402, {124, 232, 335, 336, 435, 436}, 8000},        {702, {538, 539, 638, 640, 742, 743}, 8500},
    {1002, {842, 843, 941, 943, 1042, 1044}, 6000},     {1302, {1142, 1144, 1242, 1243, 1342, 1344}, 7000},
    {1602, {1442, 1445, 1540, 1543, 1640, 1644}, 6000},
};
constexpr WalkerRow kWalkerWeights[] = {
    // up to 301
    {{50, 20, 10, 5, 5, 5, 5}},
    // 302 to 500
    {{10, 50, 20, 5, 5, 5, 5}},
    // 501 to 700
    {{5, 10, 50, 20, 5, 5, 5}},
    // 701 to 900
    {{5, 5, 10, 50, 20, 5, 5}},
    // 901 to 1100
    {{5, 5, 5, 10, 50, 20, 5}},
    // 1101 to 1400
    {{5, 5, 5, 5, 10, 50, 20}},
    // above 1400
    {{5, 5, 5, 5, 5, 15, 60}},
};

template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], StoreNumber store) {
    auto found =
        std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.store == store.value; });
    return found == std::end(rows) ? nullptr : &*found;
}

// Passing the last ordinary level of the main-line store listed before a store
// lets it be unlocked, or makes it appear if it is a secret one; none for the
// first store or a number that is no store.
std::optional<LevelNumber> MainLineLevelBefore(StoreNumber store) {
    const gamecore::StoreLevels* before = nullptr;
    for (const gamecore::StoreLevels& levels : gamecore::AllStores()) {
        if (levels.number == store) return before ? std::optional(before->lastOrdinary()) : std::nullopt;
        if (IsMainLineStore(levels.number)) before = &levels;
    }
    return std::nullopt;
}

}  // namespace

std::optional<LevelNumber> CanUnlockLevel(StoreNumber store) {
    const gamecore::StoreLevels& first = gamecore::AllStores().front();
    if (store == first.number) return std::nullopt;
    // A secret store, or a number that is no store, waits as the second store does.
    std::optional<LevelNumber> level = IsHiddenStore(store) ? std::nullopt : MainLineLevelBefore(store);
    return level.value_or(first.lastOrdinary());
}

LevelNumber HiddenAppearLevel(StoreNumber store) {
    // Any other number appears as the first secret store does.
    if (!IsHiddenStore(store)) store = StoreNumber(kHiddenOffers[0].store);
    // Every secret store comes after a main-line one; the first store's level is never needed.
    return MainLineLevelBefore(store).value_or(gamecore::AllStores().front().lastOrdinary());
}

bool IsHiddenStore(StoreNumber store) { return FindRow(kHiddenOffers, store) != nullptr; }

bool IsFestivalStore(StoreNumber store) { return gamecore::IsFestivalStore(store); }

bool IsMainLineStore(StoreNumber store) { return store.value >= 101 && store.value % 100 == 1; }

std::string StoreTerm(StoreNumber store) {
    const playerdata::StoreKeys* keys = playerdata::FindStoreKeys(store);
    std::string word(keys ? keys->recommendWord : "Jian_Bing");
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return "store_name_" + word;
}

bool HasKitchen(StoreNumber store) {
    const gamecore::StoreLevels* levels = playerdata::StoreLevelsOf(store);
    return levels && gamecore::LevelFactory::HasTable(*levels);
}

const UnlockOffer* FindUnlockOffer(StoreNumber store) { return FindRow(kUnlockOffers, store); }
std::span<const UnlockOffer> UnlockOffers() { return kUnlockOffers; }
const HiddenOffer* FindHiddenOffer(StoreNumber store) { return FindRow(kHiddenOffers, store); }
const MapPosition* FindMapPosition(StoreNumber store) { return FindRow(kMapPositions, store); }

const WalkerRow& WalkerWeights(StoreNumber storeInProgress) {
    int s = storeInProgress.value == 802 ? 601 : storeInProgress.value;
    static constexpr int kUpper[] = {301, 500, 700, 900, 1100, 1400};
    for (size_t i = 0; i < std::size(kUpper); ++i) {
        if (s <= kUpper[i]) return kWalkerWeights[i];
    }
    return kWalkerWeights[std::size(kWalkerWeights) - 1];
}

}  // namespace meta::map
