/*
 * Finds and creates asset handles by name and decides how long the shared cache keeps a count on
 * them. A lookup or creation goes through AddAssetToCache, which first tries to win back the asset
 * of an evicted handle, then stamps the visit time, pools the handle and evicts the longest
 * unvisited ones while a limit is exceeded. Evicted handles wait in recyceList until their name
 * comes up again. UnloadUnusedAsset later disposes handles whose count is 0.
 */
#include "framework/assets/loaded_asset.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_load_request.h"
#include "framework/assets/resource_name.h"

#include <algorithm>

namespace framework {
namespace {

constexpr int kCacheCount = 40;
constexpr int kCacheBytes = 20 * 1024 * 1024;
constexpr int kReducedCacheCount = 20;
constexpr int kReducedCacheBytes = 10 * 1024 * 1024;

double WorldRealTime() { return engine::World::HasCurrent() ? engine::World::Current().clock().realTime : 0; }

}  // namespace

// ---- LoadedAsset ----

LoadedAsset::LoadedAsset(std::string bundlePath, std::string assetName, bool cacheable)
    : cacheable(cacheable), AssetName(std::move(assetName)), BundlePath(std::move(bundlePath)) {}

const ZuvAssetDesc* LoadedAsset::AssetDesc() {
    if (!assetDesc_) assetDesc_ = ZuvAssetDatabase::Instance().GetAssetDesc(BundlePath, AssetName, false);
    return assetDesc_;
}

void LoadedAsset::Dispose() {
    if (LoadRequest) LoadRequest->Dispose();
    if (Asset) {
        // The weak reference is taken before the asset is let go. A second Dispose finds no asset
        // and leaves the earlier reference in place.
        assetWeakRef = Asset;
        Asset.reset();
    }
    isAlive = false;
}

// ---- ObjectCache ----

void ObjectCache::AddToCache(const std::shared_ptr<IRefCounter>& object) {
    if (!Cacheable) {
        auto pool = std::move(cachePool);
        cachePool.clear();
        for (auto& entry : pool) ExtendRefCounter::Release(*entry);
        return;
    }
    // An object gets one place and one count, however often it is added; a repeated addition
    // returns before the capacity check.
    if (!object || std::find(cachePool.begin(), cachePool.end(), object) != cachePool.end()) return;
    ExtendRefCounter::Retain(*object);
    cachePool.push_back(object);
    CheckCapacity();
}

void ObjectCache::CheckCapacity() {
    while (isCacheFull()) {
        int oldest = findOldestIndex();
        if (oldest < 0 || oldest >= int(cachePool.size())) return;
        auto entry = cachePool[size_t(oldest)];
        cachePool.erase(cachePool.begin() + oldest);
        ExtendRefCounter::Release(*entry);
    }
}

bool ObjectCache::isCacheFull() const { return int(cachePool.size()) > Capacity; }

int ObjectCache::findOldestIndex() const { return cachePool.empty() ? -1 : 0; }

// ---- AssetCache ----

AssetCache::AssetCache(int capacity, int memCapacity) : MemCapacity(memCapacity), now(WorldRealTime) {
    Capacity = capacity;
}

void AssetCache::AddAssetToCache(const std::shared_ptr<LoadedAsset>& asset) {
    if (!asset) return;
    // Compared by name and path, not by pointer, as the recycled entry may be an earlier handle
    // for the same asset.
    auto found = std::find_if(recyceList.begin(), recyceList.end(), [&](const auto& recycled) {
        return recycled->AssetName == asset->AssetName && recycled->BundlePath == asset->BundlePath;
    });
    if (found != recyceList.end()) {
        // Evicted and perhaps disposed, but its asset may still be held by whoever shows it.
        if (!asset->Asset) asset->Asset = (*found)->assetWeakRef.lock();
        recyceList.erase(found);
    }
    AddToCache(asset);
}

void AssetCache::AddToCache(const std::shared_ptr<IRefCounter>& object) {
    auto asset = std::dynamic_pointer_cast<LoadedAsset>(object);
    if (!asset) return;
    // Stamped before pooling, so that the capacity check sees this asset as just visited. An
    // uncacheable one is stamped too but goes no further.
    asset->visitTime = now ? now() : 0;
    if (asset->cacheable) ObjectCache::AddToCache(object);
}

bool AssetCache::isCacheFull() const {
    return getTotalAssetMem() > MemCapacity || int(cachePool.size()) > Capacity;
}

int AssetCache::findOldestIndex() const {
    if (cachePool.empty()) return -1;
    double best = now ? now() : 0;
    int index = 0;
    for (size_t i = 0; i < cachePool.size(); ++i) {
        auto* asset = static_cast<const LoadedAsset*>(cachePool[i].get());
        // Strictly less, so the earliest pooled entry wins a tie: at time 12 with visits at 5, 3
        // and 3 the result is index 1.
        if (asset->visitTime < best) {
            best = asset->visitTime;
            index = int(i);
        }
    }
    return index;
}

// An asset larger than the memory limit does not stay: with 20 MiB allowed, an older 4 MiB asset
// and a new one of 25 MiB are both evicted, as 29 and then 25 exceed 20.
void AssetCache::CheckCapacity() {
    while (isCacheFull()) {
        int oldest = findOldestIndex();
        if (oldest < 0) return;
        auto asset = std::static_pointer_cast<LoadedAsset>(cachePool[size_t(oldest)]);
        cachePool.erase(cachePool.begin() + oldest);
        // Listed before Release, which may dispose the handle; through this entry a later lookup
        // reaches its weak reference.
        recyceList.push_back(asset);
        ExtendRefCounter::Release(*asset);
    }
}

int64_t AssetCache::getTotalAssetMem() const {
    int64_t total = 0;
    // The static casts rely on AddToCache letting in nothing but LoadedAsset objects. Sizes count
    // whether or not the asset is loaded yet, and one without a manifest entry counts as 0.
    for (const auto& entry : cachePool) {
        if (const ZuvAssetDesc* desc = static_cast<LoadedAsset*>(entry.get())->AssetDesc())
            total += desc->MemorySize;
    }
    return total;
}

void AssetCache::ClearCache() {
    auto pool = std::move(cachePool);
    cachePool.clear();
    for (auto& entry : pool) ExtendRefCounter::Release(*entry);
}

// ---- LoadedAssetContainer ----

AssetCache& LoadedAssetContainer::assetCache() {
    static AssetCache cache(kCacheCount, kCacheBytes);
    return cache;
}

std::shared_ptr<LoadedAsset> LoadedAssetContainer::GetLoaedAsset(std::string_view assetName) {
    std::shared_ptr<LoadedAsset> found;
    // The whole list is tried for the exact name first, so with both "Icon" and "icon" present
    // each is found as itself.
    for (const auto& asset : _loadedAssetList) {
        if (asset->AssetName == assetName) {
            found = asset;
            break;
        }
    }
    if (!found) {
        for (const auto& asset : _loadedAssetList) {
            if (SameNameIgnoringCase(asset->AssetName, assetName)) {
                engine::log::Error("[Not match case at GetLoaedAsset] assetName:{} --- {}", assetName,
                                   asset->AssetName);
                found = asset;
                break;
            }
        }
    }
    if (found) assetCache().AddAssetToCache(found);
    return found;
}

std::shared_ptr<LoadedAsset> LoadedAssetContainer::NewLoaedAsset(std::string bundlePath,
                                                                 std::string assetName, bool cacheable) {
    auto asset = std::make_shared<LoadedAsset>(std::move(bundlePath), std::move(assetName), cacheable);
    // There is no search for an existing handle: a second one of the same name would stay hidden
    // behind the first in lookups.
    _loadedAssetList.push_back(asset);
    assetCache().AddAssetToCache(asset);
    return asset;
}

void LoadedAssetContainer::RemoveLoadedAsset(std::string_view assetName) {
    auto it = std::find_if(_loadedAssetList.begin(), _loadedAssetList.end(),
                           [&](const auto& asset) { return asset->AssetName == assetName; });
    // Only the container's hold ends; the handle is not disposed, and a count held by the cache
    // stays.
    if (it != _loadedAssetList.end()) _loadedAssetList.erase(it);
}

void LoadedAssetContainer::UnloadUnusedAsset() {
    for (const auto& asset : _loadedAssetList) {
        // A load under way keeps its handle and its callbacks: it has not had its chance yet.
        bool loading = asset->LoadRequest && asset->LoadRequest->pending;
        // The cache's own count keeps a pooled handle from being disposed here. Disposed handles
        // stay in the list.
        if (asset->isAlive && asset->RefCount() == 0 && !loading) asset->Dispose();
    }
}

void LoadedAssetContainer::Dispose() {
    auto list = std::move(_loadedAssetList);
    _loadedAssetList.clear();
    for (const auto& asset : list) asset->Dispose();
}

void LoadedAssetContainer::ClearAssetCache() { assetCache().ClearCache(); }

void LoadedAssetContainer::ReduceAssetCache() {
    // Nothing is evicted yet; that waits until a handle is newly pooled. With 35 pooled, the next
    // new one makes 36, and the count limit alone evicts 16.
    assetCache().Capacity = kReducedCacheCount;
    assetCache().MemCapacity = kReducedCacheBytes;
}

// ---- LoadedBundleAsset ----

std::string_view LoadedBundleAsset::OwnName(const engine::Asset& asset) {
    std::string_view name = asset.name;
    // For example, "ui/icons|panel/close" gives "close". The view points into the asset's name and
    // must not outlive it.
    auto cut = name.find_last_of("|/");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

}  // namespace framework
