#pragma once
// The handle of one loaded asset and the containers and cache that keep them.
//
// A handle names its asset, holds it once loaded and counts references: one
// for each owner that loaded it into its release list and one while the
// asset cache keeps it. A count is cache policy, not ownership: at 0 the
// handle is disposed (it keeps the asset only weakly and gives back its
// bundles), but whoever still shows the asset shares its data and keeps it.
// A disposed handle comes back at its next lookup, with its asset when
// somebody still holds that, otherwise by loading again.
//
// The asset cache keeps the most recently used cacheable assets within a
// count limit and a memory limit (the sizes the manifest lists).

#include "framework/assets/asset_callbacks.h"
#include "framework/assets/zuv_asset_database.h"
#include "framework/core/ref_counting.h"
#include "framework/core/zuv_object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace framework {

class AssetLoadRequest;

class LoadedAsset : public ZuvObject, public IRefCounter {
public:
    LoadedAsset() = default;
    LoadedAsset(std::string bundlePath, std::string assetName, bool cacheable);

    bool isAlive = true;
    bool cacheable = false;
    double visitTime = 0;  // real seconds since start-up at the last lookup
    AssetPtr Asset;
    std::string AssetName;
    std::string BundlePath;
    std::shared_ptr<AssetLoadRequest> LoadRequest;
    std::weak_ptr<const engine::Asset> assetWeakRef;

    bool IsLoaded() const { return Asset != nullptr; }
    // The manifest's entry for it, looked up until found.
    const ZuvAssetDesc* AssetDesc();
    template <class T>
    std::shared_ptr<const T> GetAsset() const {
        return std::dynamic_pointer_cast<const T>(Asset);
    }
    // Adds a callback to the waiting load (see AssetLoadRequest::AddCallback);
    // dropping or disconnecting the connection takes it back.
    template <class T>
    [[nodiscard]] engine::Connection AddCallback(AssetLoadCallback<T> callback);

    void Reset() { isAlive = true; }
    void Dispose() override;

private:
    const ZuvAssetDesc* assetDesc_ = nullptr;
};

// Keeps counted objects, oldest first, up to a count.
class ObjectCache {
public:
    virtual ~ObjectCache() = default;
    // Caching on or off for the whole process; off empties every cache at its next addition.
    static inline bool Cacheable = true;
    int Capacity = 50;
    std::vector<std::shared_ptr<IRefCounter>> cachePool;

    virtual void AddToCache(const std::shared_ptr<IRefCounter>& object);
    virtual void CheckCapacity();
    virtual bool isCacheFull() const;
    // Where the next eviction is, or -1.
    virtual int findOldestIndex() const;
};

class AssetCache : public ObjectCache {
public:
    using Clock = std::function<double()>;
    AssetCache(int capacity, int memCapacity);

    int MemCapacity;
    std::vector<std::shared_ptr<LoadedAsset>> recyceList;  // evicted, found again by name
    // Real seconds since start-up; the running world's clock unless replaced.
    Clock now;

    // Every lookup and creation of a handle visits the cache through here.
    void AddAssetToCache(const std::shared_ptr<LoadedAsset>& asset);
    void AddToCache(const std::shared_ptr<IRefCounter>& object) override;
    void CheckCapacity() override;
    bool isCacheFull() const override;
    int findOldestIndex() const override;
    int64_t getTotalAssetMem() const;
    void ClearCache();
};

// The handles of one bundle path, in creation order. Handles stay until Dispose.
class LoadedAssetContainer : public ZuvObject {
public:
    LoadedAssetContainer() = default;
    explicit LoadedAssetContainer(std::string bundlePath) : AssetBundlePath(std::move(bundlePath)) {}

    std::string AssetBundlePath;
    const std::vector<std::shared_ptr<LoadedAsset>>& loadedAssets() const { return _loadedAssetList; }

    static AssetCache& assetCache();

    // By exact name, else ignoring case (logged as an error); a visit of the cache.
    std::shared_ptr<LoadedAsset> GetLoaedAsset(std::string_view assetName);
    std::shared_ptr<LoadedAsset> NewLoaedAsset(std::string bundlePath, std::string assetName, bool cacheable);
    void RemoveLoadedAsset(std::string_view assetName);
    // Disposes the live handles nobody counts, except those whose load is still under way.
    void UnloadUnusedAsset();
    void Dispose();

    static void ClearAssetCache();
    // The smaller limits of devices below the highest performance class.
    static void ReduceAssetCache();

private:
    std::vector<std::shared_ptr<LoadedAsset>> _loadedAssetList;
};

// Every asset of a bundle, for the all-assets load.
class LoadedBundleAsset {
public:
    explicit LoadedBundleAsset(std::string bundle) : AssetBundle(std::move(bundle)) {}
    std::string AssetBundle;
    std::optional<std::vector<AssetPtr>> AssetArr;

    bool IsLoaded() const { return AssetArr.has_value(); }
    // The first asset of that name that is exactly a T.
    template <class T>
    std::shared_ptr<const T> GetAsset(std::string_view name) const {
        if (!AssetArr) return nullptr;
        for (const auto& asset : *AssetArr) {
            if (!asset) continue;
            const engine::Asset& object = *asset;
            if (typeid(object) == typeid(T) && OwnName(object) == name)
                return std::static_pointer_cast<const T>(asset);
        }
        return nullptr;
    }
    void Dispose() { AssetArr.reset(); }

private:
    static std::string_view OwnName(const engine::Asset& asset);
};

}  // namespace framework
