// The asset cache's count and memory limits, and the handles' life.
#include "framework/assets/loaded_asset.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace {

using framework::AssetCache;
using framework::LoadedAsset;
using framework::LoadedAssetContainer;

constexpr int kMiB = 1024 * 1024;

// Gives each test a cache of 40 entries and 20 MiB whose time comes from a member, so the order of
// visits is exact and does not depend on how fast the test runs.
class Cache : public testing::Test {
protected:
    Cache() {
        // Sizes as a manifest lists them.
        framework::ZuvAssetDatabase::Instance().Load(
            "ManifestVersion=1\n\nbig|1|0123456789abcdef0123456789abcdef\na,8388608|b,8388608|c,8388608\n");
        cache.now = [this] { return clock; };
    }
    // Every call makes a new handle with a loaded object, even for a name used before. The clock
    // moves on after the entry, so consecutive visits get different times, unless a test replaces
    // the cache's time source.
    std::shared_ptr<LoadedAsset> Visit(const std::string& bundle, const std::string& name) {
        auto asset = std::make_shared<LoadedAsset>(bundle, name, true);
        asset->Asset = std::make_shared<engine::Asset>();
        cache.AddAssetToCache(asset);
        clock += 1;
        return asset;
    }
    double clock = 0;
    AssetCache cache{40, 20 * kMiB};
};

TEST_F(Cache, TheFortyFirstAssetEvictsTheLeastRecentlyVisited) {
    std::vector<std::shared_ptr<LoadedAsset>> assets;
    assets.reserve(40);
    for (int i = 0; i < 40; ++i) assets.push_back(Visit("ui", "icon" + std::to_string(i)));
    cache.AddAssetToCache(assets[0]);  // visited again: icon1 is now the oldest
    EXPECT_EQ(cache.cachePool.size(), 40u) << "no second entry";
    // The one reference is the cache's own. A repeated visit must not add another, or a single
    // release at eviction would leave the asset alive.
    EXPECT_EQ(assets[0]->RefCount(), 1) << "no second reference";
    // Visits 0 to 39 filled the cache and icon0 was renewed at time 40. This one, at 41, exceeds
    // the capacity, and icon1 with time 1 is the oldest.
    Visit("ui", "icon40");
    EXPECT_EQ(cache.cachePool.size(), 40u);
    ASSERT_EQ(cache.recyceList.size(), 1u);
    EXPECT_EQ(cache.recyceList[0], assets[1]);
    EXPECT_EQ(assets[1]->RefCount(), 0);
    EXPECT_FALSE(assets[1]->isAlive) << "released to 0 and disposed";
    EXPECT_TRUE(assets[0]->isAlive);
}

TEST_F(Cache, VisitsAtTheSameTimeEvictTheEarlierEntryFirst) {
    cache.Capacity = 2;
    // With a fixed time the visit times are equal and cannot decide; the order of entry has to.
    cache.now = [] { return 5.0; };
    auto first = Visit("ui", "a");
    auto second = Visit("ui", "b");
    Visit("ui", "c");
    EXPECT_EQ(cache.recyceList, (std::vector<std::shared_ptr<LoadedAsset>>{first}));
    EXPECT_EQ(second->RefCount(), 1);
}

TEST_F(Cache, AssetsBeyondTheMemoryLimitAreEvictedOldestFirst) {
    auto a = Visit("big", "a");
    auto b = Visit("big", "b");
    EXPECT_EQ(cache.getTotalAssetMem(), 16 * kMiB);
    Visit("ui", "unlisted");  // counts 0 bytes
    // Three times 8 MiB is 24, over the limit of 20, so a goes and 16 are left. The pool now holds
    // b, the unlisted asset and c.
    Visit("big", "c");
    EXPECT_EQ(cache.getTotalAssetMem(), 16 * kMiB);
    EXPECT_EQ(cache.recyceList, (std::vector<std::shared_ptr<LoadedAsset>>{a}));

    cache.MemCapacity = 4 * kMiB;
    EXPECT_EQ(cache.cachePool.size(), 3u) << "limits are checked when an entry comes in";
    Visit("ui", "small");
    // Eviction goes by age until the total fits into 4 MiB: b leaves 8, the unlisted asset frees
    // nothing, and c brings it to 0. Only the new entry stays.
    EXPECT_EQ(cache.getTotalAssetMem(), 0);
    EXPECT_EQ(cache.cachePool.size(), 1u) << "the unlisted one was older, so it went too";
}

TEST_F(Cache, AnEvictedAssetComesBackWithTheObjectItsHoldersKept) {
    cache.Capacity = 1;
    auto lamp = Visit("kit", "lamp");
    auto shown = lamp->Asset;  // still on screen
    Visit("kit", "pot");
    ASSERT_FALSE(lamp->IsLoaded());
    // The handle gave up its object on eviction but can find it again as long as somebody else
    // holds it. With room for one entry, its return pushes the pot out, and the lamp itself leaves
    // the recycle list.
    cache.AddAssetToCache(lamp);
    EXPECT_EQ(lamp->Asset, shown) << "found again without a load";
    EXPECT_TRUE(cache.recyceList.size() == 1 && cache.recyceList[0]->AssetName == "pot");

    Visit("kit", "bell");  // evicts the lamp again; this time nobody holds its object
    shown.reset();
    cache.AddAssetToCache(lamp);
    EXPECT_FALSE(lamp->IsLoaded()) << "it must be loaded anew";
}

TEST_F(Cache, NonCacheableAssetsRecordVisitsButNeverEnter) {
    auto asset = std::make_shared<LoadedAsset>("ui", "tip", false);
    clock = 7;
    cache.AddAssetToCache(asset);
    EXPECT_TRUE(cache.cachePool.empty());
    // The visit time is the one thing that changes: the handle takes no place in the pool and gets
    // no reference from the cache.
    EXPECT_EQ(asset->visitTime, 7.0f);
    EXPECT_EQ(asset->RefCount(), 0);
}

TEST(Container, FindsByExactNameThenIgnoringCaseWithAnError) {
    LoadedAssetContainer container("ui");
    auto icon = container.NewLoaedAsset("ui", "icon", false);
    EXPECT_EQ(container.GetLoaedAsset("icon"), icon);
    // Collects the errors reported from here on. A lookup that differs only in case still returns
    // the handle, but must report exactly one.
    test::ExpectErrors errors;
    EXPECT_EQ(container.GetLoaedAsset("ICON"), icon);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "[Not match case at GetLoaedAsset] assetName:ICON --- icon");
    EXPECT_EQ(container.GetLoaedAsset("other"), nullptr);
}

TEST(Container, UnloadingUnusedAssetsDisposesOnlyThoseNobodyCounts) {
    LoadedAssetContainer container("ui");
    auto unused = container.NewLoaedAsset("ui", "a", false);
    auto held = container.NewLoaedAsset("ui", "b", false);
    // A new handle that does not go into the cache counts 0. This raises one of the two to 1,
    // which is all that sets them apart when unused assets are unloaded.
    framework::ExtendRefCounter::Retain(*held);
    container.UnloadUnusedAsset();
    EXPECT_FALSE(unused->isAlive);
    EXPECT_TRUE(held->isAlive);
    EXPECT_EQ(container.loadedAssets().size(), 2u) << "handles stay in their container";
}

TEST(Container, ReducingTheCacheTakesEffectAtTheNextEntry) {
    auto& cache = LoadedAssetContainer::assetCache();
    LoadedAssetContainer::ReduceAssetCache();
    EXPECT_EQ(cache.Capacity, 20);
    EXPECT_EQ(cache.MemCapacity, 10 * kMiB);
    // This cache is shared by all containers, so its limits are put back for the tests that run
    // after this one.
    cache.Capacity = 40;
    cache.MemCapacity = 20 * kMiB;
}

}  // namespace
