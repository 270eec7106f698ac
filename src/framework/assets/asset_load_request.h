#pragma once
// Load requests: what the asset service queues, starts in one of its
// channels and completes. A typed request loads one asset of an element type
// into its LoadedAsset and tells its callbacks; a bundle request opens a
// whole bundle; an all-assets request loads every asset of a kind in one.
//
// A typed load holds one reference on its bundle from its start to its end,
// and one on each bundle that bundle needs until its asset is disposed.

#include "framework/assets/asset_bundle_operations.h"
#include "framework/assets/asset_callbacks.h"
#include "framework/assets/loaded_asset.h"

#include <memory>
#include <string>

namespace engine {
class BundleFile;
}

namespace framework {

class AssetLoadRequest : public std::enable_shared_from_this<AssetLoadRequest> {
public:
    virtual ~AssetLoadRequest() = default;

    std::string AssetBundlePath;
    std::string AssetName;  // empty for a bundle request
    AssetType assetType = AssetTypeOf<engine::Asset>();
    std::shared_ptr<AssetBundleLoadAssetOperation> mLoadOperation;
    std::shared_ptr<AssetBundleLoadAssetOperation> mLoadedOperation;
    // Queued or in a channel: the service has not completed it yet.
    bool pending = false;

    void SetUp(std::string bundlePath, std::string assetName, AssetType type);
    bool Done() const { return _isDone; }

    // Adds a callback of any element type; its connection takes it back.
    // Refused (logged, not connected) when this request cannot convert to it.
    template <class T>
    [[nodiscard]] engine::Connection AddCallback(AssetLoadCallback<T> callback) {
        return AddObjectCallback(AnyAssetCallback::Of<T>(std::move(callback)));
    }
    [[nodiscard]] virtual engine::Connection AddObjectCallback(AnyAssetCallback callback);

    // Starts the bundle manager's operation; null when it cannot start.
    virtual std::shared_ptr<AssetBundleLoadAssetOperation> RequestLoad();
    virtual void OnLoadSuccessful() {}
    virtual void OnLoadFailed() {}
    virtual void Dispose() {}
    virtual void DoDoneAction() {}
    virtual void RequestUnloadAssetbundle() {}

protected:
    bool _isDone = false;
};

class TSAssetLoadRequestTyped : public AssetLoadRequest {
public:
    // Binds the request to its asset (whose request it becomes); earlier callbacks are dropped.
    void SetUp(std::string bundlePath, std::string assetName, AssetType type, AnyAssetCallback callback,
               const std::shared_ptr<LoadedAsset>& asset);
    std::shared_ptr<LoadedAsset> Asset() const { return asset_.lock(); }

    engine::Connection AddObjectCallback(AnyAssetCallback callback) override;
    void OnLoadSuccessful() override;
    void OnLoadFailed() override;
    void Dispose() override;
    void DoDoneAction() override;
    void UnloadAssetbundle();

private:
    using Call = std::function<void(const AssetPtr&, const std::string&)>;
    std::weak_ptr<LoadedAsset> asset_;
    CallbackList<Call> m_cb;
};

class AssetBundleLoadRequest : public AssetLoadRequest {
public:
    void SetUp(std::string bundlePath);
    [[nodiscard]] engine::Connection CB(AssetBundleLoadCallback callback) {
        return _cb.Add(std::move(callback));
    }
    const std::shared_ptr<const engine::BundleFile>& AB() const { return ab_; }

    std::shared_ptr<AssetBundleLoadAssetOperation> RequestLoad() override;
    void OnLoadSuccessful() override;
    void OnLoadFailed() override;
    // Forgets everything and returns to the pool.
    void Dispose() override;

    static std::shared_ptr<AssetBundleLoadRequest> FromPool();

private:
    CallbackList<AssetBundleLoadCallback> _cb;
    std::shared_ptr<const engine::BundleFile> ab_;
};

class AssetBundleLoadAllRequest : public AssetLoadRequest {
public:
    void SetUp(std::string bundlePath, std::string assetName, std::shared_ptr<LoadedBundleAsset> receiver,
               AssetType type = AssetTypeOf<engine::Asset>());
    [[nodiscard]] engine::Connection CB(AssetBundleLoadCallback callback) {
        return _cb.Add(std::move(callback));
    }

    std::shared_ptr<AssetBundleLoadAssetOperation> RequestLoad() override;
    void OnLoadSuccessful() override;
    void OnLoadFailed() override;
    void Dispose() override;

    static std::shared_ptr<AssetBundleLoadAllRequest> FromPool();

private:
    CallbackList<AssetBundleLoadCallback> _cb;
    std::shared_ptr<LoadedBundleAsset> _assetBundleLoadedAsset;
};

// Runs bundle callbacks once each; one that throws is logged and the rest still run.
void DeliverBundleCallbacks(CallbackList<AssetBundleLoadCallback>& callbacks, const std::string& text,
                            std::string_view bundle);

template <class T>
engine::Connection LoadedAsset::AddCallback(AssetLoadCallback<T> callback) {
    if (!LoadRequest) return {};
    return LoadRequest->AddCallback<T>(std::move(callback));
}

}  // namespace framework
