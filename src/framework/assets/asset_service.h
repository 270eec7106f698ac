#pragma once
// The one service through which assets are loaded, found again and released.
//
// It keeps a container of handles per bundle path, a queue of load requests,
// a low-priority list and 16 load channels. Its per-frame step is one of
// three: loading assets (channels take requests and complete them), unloading
// what nobody uses, or loading a scene. A load returns its handle at once;
// its callback never runs inside the call but at the next delivery point:
// the end of the service's per-frame step or its late step, whichever comes
// first. A load that found nothing still calls back, with null.

#include "framework/assets/asset_bundle_manager.h"
#include "framework/assets/asset_load_request.h"
#include "framework/assets/loaded_asset.h"
#include "framework/audio/audio_clip_loader.h"
#include "framework/core/services.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace framework {

class IAssetService : public IService {
public:
    // Opens a whole bundle; it stays open until UnloadAssetBundle.
    virtual std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundle(std::string_view bundlePath,
                                                                    AssetBundleLoadCallback callback) = 0;
    virtual void UnloadAssetBundle(std::string_view bundlePath) = 0;

    template <class T>
    std::shared_ptr<LoadedAsset> LoadAsset(std::string_view bundlePath, std::string_view assetName,
                                           AssetLoadCallback<T> callback = {}, bool cacheable = true) {
        return LoadAny(AssetTypeOf<T>(), bundlePath, assetName, Erase<T>(std::move(callback)), cacheable,
                       false);
    }
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetBackground(std::string_view bundlePath, std::string_view assetName,
                                                     AssetLoadCallback<T> callback = {}) {
        return LoadAny(AssetTypeOf<T>(), bundlePath, assetName, Erase<T>(std::move(callback)), false, true);
    }
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetSync(std::string_view bundlePath, std::string_view assetName,
                                               bool cacheable = false) {
        return LoadAnySync(AssetTypeOf<T>(), bundlePath, assetName, cacheable);
    }
    template <class T>
    std::shared_ptr<LoadedAsset> AddOtherLoadedAsset(std::shared_ptr<const T> object,
                                                     std::string_view bundlePath,
                                                     std::string_view assetName) {
        return AddOther(AssetTypeOf<T>(), std::move(object), bundlePath, assetName);
    }

    virtual std::shared_ptr<LoadedAsset> LoadAny(AssetType type, std::string_view bundlePath,
                                                 std::string_view assetName, AnyAssetCallback callback,
                                                 bool cacheable, bool background) = 0;
    virtual std::shared_ptr<LoadedAsset> LoadAnySync(AssetType type, std::string_view bundlePath,
                                                     std::string_view assetName, bool cacheable) = 0;
    virtual std::shared_ptr<LoadedAsset> AddOther(AssetType type, AssetPtr object,
                                                  std::string_view bundlePath,
                                                  std::string_view assetName) = 0;
    virtual void UnLoadBundleAllAsset(std::string_view bundlePath) = 0;
    virtual void loadLevel(std::string_view bundlePath, std::string_view sceneName) = 0;
    virtual bool Loading() const = 0;
    virtual void SetLoadConcurrency(bool on) = 0;
    virtual bool AssetUnloading() const = 0;
    virtual void UnloadUnusedLoadedAsset() = 0;
    virtual void RequestUnloadEngineUnusedAsset() = 0;
    virtual std::shared_ptr<LoadedAsset> GetLoadedAsset(std::string_view bundlePath,
                                                        std::string_view assetName) = 0;
    virtual void ClearCacheAssets() = 0;

private:
    template <class T>
    static AnyAssetCallback Erase(AssetLoadCallback<T> callback) {
        return callback ? AnyAssetCallback::Of<T>(std::move(callback)) : AnyAssetCallback{};
    }
};

// The loader base: reads the manifests and brings the bundle manager up
// before the service registers itself, and loads scenes.
// The platforms whose bundles lie in a folder of their own.
enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, WindowsPlayer, WebPlayer, LinuxPlayer, Other };

class BaseLoader : public ServiceBehaviour {
    COMPONENT(BaseLoader, ServiceBehaviour)

public:
    // The platform this build runs on.
    static RuntimePlatform CurrentPlatform();
    // The folder below the bundle folder that holds a platform's bundles, which
    // is also the name of its platform bundle; empty for a platform that has none.
    static std::string GetPlatformFolderForAssetBundles(RuntimePlatform platform = CurrentPlatform());

protected:
    // Reads both manifests and the dependency lists; throws when the package's cannot be had.
    engine::Routine InitializeAssetDatabase();
    virtual engine::Routine PrapareLevelload();
    // Logs the start and the end (or the failure) of the scene load.
    engine::Routine LoadLevel(std::string bundle, std::string scene, bool additive, bool async);
    // Why the last scene load failed; empty after a success.
    std::string lastSceneError_;
};

class AssetService : public BaseLoader, public IAssetService, public AudioClipLoader {
    COMPONENT(AssetService, BaseLoader)

public:
    static constexpr size_t kChannels = 16;
    static constexpr size_t _lowPriorityChannelNumber = 2;

    ~AssetService() override;

    // ---- IAssetService ----
    std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundle(std::string_view bundlePath,
                                                            AssetBundleLoadCallback callback) override;
    void UnloadAssetBundle(std::string_view bundlePath) override;
    std::shared_ptr<LoadedAsset> LoadAny(AssetType type, std::string_view bundlePath,
                                         std::string_view assetName, AnyAssetCallback callback,
                                         bool cacheable, bool background) override;
    std::shared_ptr<LoadedAsset> LoadAnySync(AssetType type, std::string_view bundlePath,
                                             std::string_view assetName, bool cacheable) override;
    std::shared_ptr<LoadedAsset> AddOther(AssetType type, AssetPtr object, std::string_view bundlePath,
                                          std::string_view assetName) override;
    void UnLoadBundleAllAsset(std::string_view bundlePath) override;
    void loadLevel(std::string_view bundlePath, std::string_view sceneName) override;
    bool Loading() const override;
    void SetLoadConcurrency(bool on) override { _loadConcurrency = on; }
    bool AssetUnloading() const override { return _assetUnloading; }
    void UnloadUnusedLoadedAsset() override;
    void RequestUnloadEngineUnusedAsset() override;
    std::shared_ptr<LoadedAsset> GetLoadedAsset(std::string_view bundlePath,
                                                std::string_view assetName) override;
    void ClearCacheAssets() override;

    // ---- AudioClipLoader ----
    std::shared_ptr<IRefCounter> LoadClip(std::string_view bundlePath, std::string_view assetName,
                                          Loaded loaded) override;

    // ---- Clean-up ----
    void UnloadAll();
    void UnloadAssetService();
    void UnloadAssetBundleManager();
    // The same operation under the older spelling that callers of the service know.
    void UnLoadAssetBundle(std::string_view bundlePath) {  // NOLINT(bugprone-virtual-near-miss)
        UnloadAssetBundle(bundlePath);
    }

    // ---- Inspection ----
    enum class Step { None, LoadingAssets, UnloadingUnused, LoadingScene };
    Step currentStep() const { return step_; }
    size_t queued() const { return _LoadingQueue.size(); }
    size_t inFlight() const;
    // Why the last scene load failed; empty after a success or before any.
    const std::string& lastSceneError() const { return lastSceneError_; }

protected:
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine BindService() override;
    engine::Routine PrapareLevelload() override;

private:
    LoadedAssetContainer& ContainerOf(std::string_view bundlePath);
    void Queue(const std::shared_ptr<AssetLoadRequest>& request);
    void AttachCallback(LoadedAsset& asset, AnyAssetCallback callback);
    void DeliverLater(const std::shared_ptr<LoadedAsset>& asset);
    void UpdateLoadingAssets();
    void UpdateUnloading();
    void UpdateLoadingScene();
    // Completes the channels whose operation is done; true while any is still loading.
    bool FinishStartedLoads();
    void Complete(size_t channel);
    void DeliverDelayedCallbacks();

    std::map<std::string, std::shared_ptr<LoadedAssetContainer>, std::less<>> _BundleAssetContainerDict;
    std::deque<std::shared_ptr<AssetLoadRequest>> _LoadingQueue;
    std::vector<std::shared_ptr<AssetLoadRequest>> _lowPriorityLoadingLst;
    std::array<std::shared_ptr<AssetLoadRequest>, kChannels> _channelConcurrency;
    bool _loadConcurrency = true;
    std::vector<std::shared_ptr<LoadedAsset>> _callbackDelyEexList;
    std::vector<std::shared_ptr<LoadedAsset>> _callbackDelyEexCopyList;
    std::vector<AnyAssetCallback> emptyPathCallbacks_;  // told "path empty" at the next delivery
    Step step_ = Step::None;
    engine::RoutineHandle _EngineCoro;
    bool unloadStarted_ = false;
    bool _assetUnloading = false;
};

// The libraries forget the assets they made: the bundle manager's, and the world's own
// when it is another. The world's closes every bundle the manager does not hold; whoever
// still holds an asset keeps it.
void ForgetLibraryCaches(engine::World& world);

}  // namespace framework
