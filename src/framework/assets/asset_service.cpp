/*
 * Queues asset and bundle loads, runs them through a fixed number of channels, and tells the
 * callers. Update acts on the current step: serving the channels, dropping library caches, or
 * waiting for a scene. Queued requests start only in the loading step, while loads already started
 * are completed in the other two as well. LoadAny keeps one LoadedAsset per name in the bundle's
 * container and shares its request between callers. Answers that need no load wait for the next
 * Update or LateUpdate. The manifests must be read before the service is registered.
 */
#include "framework/assets/asset_service.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_format.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/process_memory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace framework {
namespace {

constexpr std::string_view kPathEmpty = "path empty";

bool Matches(const AssetLoadRequest& request, std::string_view bundle, std::string_view asset) {
    return request.AssetBundlePath == bundle && request.AssetName == asset;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// ---- Loader base ----

RuntimePlatform BaseLoader::CurrentPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__linux__)
    return RuntimePlatform::LinuxPlayer;
#else
    return RuntimePlatform::Other;
#endif
}

std::string BaseLoader::GetPlatformFolderForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::WebPlayer: return "WebPlayer";
        case RuntimePlatform::LinuxPlayer:
            return std::string(engine::bundle::kPlatform);  // what the packer writes
        // An unlisted platform yields an empty folder name.
        case RuntimePlatform::Other: break;
    }
    return {};
}

engine::Routine BaseLoader::InitializeAssetDatabase() {
    // Only a root object is marked to outlive scene changes; one with a parent is left to that
    // parent.
    if (!object().parent()) world().KeepAcrossLoads(object());

    // The package's manifest is read like a download: it arrives in a later frame.
    auto path = AssetBundleManager::BaseDownloadingURL() / std::string(engine::bundle::kManifestFile);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::AssetError(fmt::format("the asset manifest {} is missing", path.string()));
    std::stringstream text;
    text << in.rdbuf();
    co_await engine::NextFrame();
    if (!ZuvAssetDatabase::Instance().Load(text.str()))
        throw engine::AssetError(fmt::format("the asset manifest {} has no version line", path.string()));

    // The folder name is also the name of the bundle that holds the dependency lists.
    std::string platform = GetPlatformFolderForAssetBundles();
    auto manifest = AssetBundleManager::Initialize(platform);
    if (!manifest) throw engine::AssetError("the asset bundle manager could not start");
    while (!manifest->IsDone()) co_await engine::NextFrame();
    if (!manifest->error().empty())
        throw engine::AssetError(fmt::format("the dependency lists of bundle {} cannot be read", platform));

    // Downloaded lists are optional: a null operation skips them, while a packaged manifest that
    // cannot start or be read throws. They come second because the manager has to be initialised
    // first.
    if (auto downloaded = AssetBundleManager::LoadManifestExternal(platform)) {
        while (!downloaded->IsDone()) co_await engine::NextFrame();
        if (!downloaded->error().empty())
            throw engine::AssetError(
                fmt::format("the downloaded dependency lists of {} cannot be read", platform));
    }
}

// The base loader has nothing to wait for; AssetService overrides this to finish the loads in its
// channels.
engine::Routine BaseLoader::PrapareLevelload() { co_return; }

// The names are taken by value because the routine is suspended and resumed after the caller's own
// strings may be gone. A failed load does not throw for the errors gathered here; it ends with the
// text in lastSceneError_.
engine::Routine BaseLoader::LoadLevel(std::string bundle, std::string scene, bool additive, bool async) {
    engine::log::Info("Start to load scene {} at frame {}", scene, world().clock().frame);
    co_await PrapareLevelload();
    // Shared, so that the routine of the synchronous load can fill it in and this one can read it
    // after the wait.
    auto error = std::make_shared<std::string>();
    if (async) {
        auto operation = AssetBundleManager::LoadLevelAsync(bundle, scene, additive);
        if (!operation) {
            *error = "the asset bundle manager has not been initialised";
        } else {
            while (!operation->IsDone()) co_await engine::NextFrame();
            *error = operation->error();
        }
        AssetBundleManager::UnloadAssetBundle(bundle);
    } else {
        co_await AssetBundleManager::LoadLevelSync(bundle, scene, additive, error);
        AssetBundleManager::UnloadAssetBundle(Lower(bundle));
    }
    // Stored on success too, which clears the error of an earlier load; empty means that the last
    // scene loaded.
    lastSceneError_ = *error;
    // The last scene and the load's working copies are gone; the new scene's pages are still to come.
    platform::ReturnFreedPages();
    if (error->empty()) {
        engine::log::Info("Finish loading scene {} at frame {}", scene, world().clock().frame);
    } else {
        engine::log::Error("Failed to load scene {} at frame {}: {}", scene, world().clock().frame, *error);
    }
}

// ---- Start-up and frames ----

// The process-wide cache holds assets of this service's loads; they go with it, so a
// later service (a second launch in one process) never meets their freed descriptions.
AssetService::~AssetService() { LoadedAssetContainer::ClearAssetCache(); }

engine::Routine AssetService::BindService() {
    // Registration waits for the manifests, so code that finds the service through Services can
    // ask for bundles at once.
    co_await InitializeAssetDatabase();
    Services::AddService<IAssetService>(*this);
    Services::AddService<AudioClipLoader>(*this);
}

// Requests made before this wait in their lists, because the channels are served only in this
// step.
void AssetService::OnStart() { step_ = Step::LoadingAssets; }

void AssetService::Update() {
    switch (step_) {
        case Step::LoadingAssets: UpdateLoadingAssets(); break;
        case Step::UnloadingUnused: UpdateUnloading(); break;
        case Step::LoadingScene: UpdateLoadingScene(); break;
        case Step::None: break;
    }
    // Runs in every step, so a caller asking for an asset already in memory is answered even while
    // a scene loads.
    DeliverDelayedCallbacks();
}

// A second pass in the frame answers requests made after this frame's Update without waiting for
// the next one.
void AssetService::LateUpdate() { DeliverDelayedCallbacks(); }

// ---- Loading ----

LoadedAssetContainer& AssetService::ContainerOf(std::string_view bundlePath) {
    // A container is made the first time its bundle is named and stays until UnloadAll clears the
    // dictionary, so the returned reference must not be kept beyond that.
    auto it = _BundleAssetContainerDict.find(bundlePath);
    if (it == _BundleAssetContainerDict.end()) {
        it = _BundleAssetContainerDict
                 .emplace(std::string(bundlePath),
                          std::make_shared<LoadedAssetContainer>(std::string(bundlePath)))
                 .first;
    }
    return *it->second;
}

void AssetService::Queue(const std::shared_ptr<AssetLoadRequest>& request) {
    request->pending = true;
    _LoadingQueue.push_back(request);
}

void AssetService::AttachCallback(LoadedAsset& asset, AnyAssetCallback callback) {
    if (!callback || !asset.LoadRequest) return;
    asset.LoadRequest->AddObjectCallback(std::move(callback)).Release();
}

void AssetService::DeliverLater(const std::shared_ptr<LoadedAsset>& asset) {
    // One entry per asset is enough, since DoDoneAction runs every callback waiting on its
    // request. Two calls for one loaded asset leave two callbacks but a single entry.
    if (std::find(_callbackDelyEexList.begin(), _callbackDelyEexList.end(), asset) ==
        _callbackDelyEexList.end())
        _callbackDelyEexList.push_back(asset);
}

std::shared_ptr<AssetBundleLoadRequest> AssetService::LoadAssetBundle(std::string_view bundlePath,
                                                                      AssetBundleLoadCallback callback) {
    // Called for its side effect: UnloadAll walks the containers, so a bundle without one would
    // not be released there.
    ContainerOf(bundlePath);
    auto request = AssetBundleLoadRequest::FromPool();
    request->SetUp(std::string(bundlePath));
    if (callback) request->CB(std::move(callback)).Release();
    Queue(request);
    return request;
}

void AssetService::UnloadAssetBundle(std::string_view bundlePath) {
    AssetBundleManager::UnloadAssetBundle(bundlePath);
}

// Tries in turn an empty path, an asset already loaded, a request queued or in a channel, one
// waiting at low priority, and last a new queueing. Two callers naming the same asset therefore
// share one load, and both callbacks hang on its request. No callback runs inside this call, so
// the caller holds the returned asset before it is told.
std::shared_ptr<LoadedAsset> AssetService::LoadAny(AssetType type, std::string_view bundlePath,
                                                   std::string_view assetName, AnyAssetCallback callback,
                                                   bool cacheable, bool background) {
    if (bundlePath.empty() || assetName.empty()) {
        // There is no asset to hang the callback on, so it is kept apart; DeliverDelayedCallbacks
        // calls it with null and the text "path empty".
        if (callback) emptyPathCallbacks_.push_back(std::move(callback));
        return nullptr;
    }
    LoadedAssetContainer& container = ContainerOf(bundlePath);
    auto asset = container.GetLoaedAsset(assetName);
    if (asset)
        asset->Reset();
    else
        asset = container.NewLoaedAsset(std::string(bundlePath), std::string(assetName), cacheable);

    // The first caller fixes the element type. A later call for another type uses the same
    // request, and AddObjectCallback decides whether its callback fits.
    if (!asset->LoadRequest) {
        auto request = std::make_shared<TSAssetLoadRequestTyped>();
        request->SetUp(asset->BundlePath, asset->AssetName, type, {}, asset);
    }
    if (asset->IsLoaded()) {
        if (callback) {
            AttachCallback(*asset, std::move(callback));
            DeliverLater(asset);
        }
        return asset;
    }

    const std::string& name = asset->AssetName;
    std::shared_ptr<AssetLoadRequest> running;
    for (const auto& request : _LoadingQueue) {
        if (Matches(*request, bundlePath, name)) running = request;
    }
    // A request leaves the queue when it enters a channel, so both places are searched; otherwise
    // the same request could be queued again while it runs.
    for (const auto& request : _channelConcurrency) {
        if (request && Matches(*request, bundlePath, name)) running = request;
    }
    if (running) {
        AttachCallback(*asset, std::move(callback));
        return asset;
    }
    auto low = std::find_if(_lowPriorityLoadingLst.begin(), _lowPriorityLoadingLst.end(),
                            [&](const auto& request) { return Matches(*request, bundlePath, name); });
    if (low != _lowPriorityLoadingLst.end()) {
        AttachCallback(*asset, std::move(callback));
        // A foreground call promotes a request that was waiting at low priority. It is queued
        // before the erase, because erasing invalidates the iterator it is read through.
        if (!background) {
            Queue(*low);
            _lowPriorityLoadingLst.erase(low);
        }
        return asset;
    }
    // Not running: the asset's own request, from an earlier load or made above, runs again.
    AttachCallback(*asset, std::move(callback));
    if (background) {
        // Queue sets this flag for the main queue; the low-priority list has no such helper, so it
        // is set by hand.
        asset->LoadRequest->pending = true;
        _lowPriorityLoadingLst.push_back(asset->LoadRequest);
    } else {
        Queue(asset->LoadRequest);
    }
    return asset;
}

std::shared_ptr<LoadedAsset> AssetService::LoadAnySync(AssetType type, std::string_view bundlePath,
                                                       std::string_view assetName, bool cacheable) {
    if (bundlePath.empty() || assetName.empty()) return nullptr;
    LoadedAssetContainer& container = ContainerOf(bundlePath);
    auto asset = container.GetLoaedAsset(assetName);
    if (!asset) asset = container.NewLoaedAsset(std::string(bundlePath), std::string(assetName), cacheable);
    if (asset->IsLoaded()) return asset;
    // This call does not queue the request; it gives a later LoadAny a place to hang callbacks on
    // the asset.
    if (!asset->LoadRequest) {
        auto request = std::make_shared<TSAssetLoadRequestTyped>();
        request->SetUp(asset->BundlePath, asset->AssetName, type, {}, asset);
    }
    asset->Asset = AssetBundleManager::LoadAssetSync(bundlePath, asset->AssetName, type);
    return asset;
}

// Registers an object that came from elsewhere under a bundle and name, so that GetLoadedAsset and
// LoadAny find it like a loaded one.
std::shared_ptr<LoadedAsset> AssetService::AddOther(AssetType type, AssetPtr object,
                                                    std::string_view bundlePath, std::string_view assetName) {
    LoadedAssetContainer& container = ContainerOf(bundlePath);
    auto asset = container.GetLoaedAsset(assetName);
    if (!asset) asset = container.NewLoaedAsset(std::string(bundlePath), std::string(assetName), false);
    // What is already loaded wins: the given object is dropped and the caller gets the earlier
    // asset.
    if (asset->IsLoaded()) return asset;
    auto request = std::make_shared<TSAssetLoadRequestTyped>();
    request->SetUp(asset->BundlePath, asset->AssetName, type, {}, asset);
    asset->Asset = std::move(object);
    return asset;
}

std::shared_ptr<IRefCounter> AssetService::LoadClip(std::string_view bundlePath, std::string_view assetName,
                                                    Loaded loaded) {
    // Adapts the clip callback, which has no use for the bundle path. The clip is null when none
    // was loaded.
    return LoadAsset<engine::AudioClip>(
        bundlePath, assetName,
        [loaded = std::move(loaded)](std::shared_ptr<const engine::AudioClip> clip, const std::string&) {
            if (loaded) loaded(std::move(clip));
        });
}

// ---- The asset-loading step ----

size_t AssetService::inFlight() const {
    return size_t(std::count_if(_channelConcurrency.begin(), _channelConcurrency.end(),
                                [](const auto& request) { return request != nullptr; }));
}

void AssetService::Complete(size_t channel) {
    // The channel is emptied and the flag cleared before the callbacks run. One that asks for the
    // same asset again would otherwise find it still running and attach to a load that is already
    // over.
    auto request = std::move(_channelConcurrency[channel]);
    _channelConcurrency[channel].reset();
    request->pending = false;
    // A finished operation comes here even when it found nothing, which then shows as a null
    // result; OnLoadFailed is for operations that could not start.
    request->OnLoadSuccessful();
}

// Each free channel takes from the main queue first, and only the lowest channels may fall back on
// low-priority work. With all channels free, one request queued, three at low priority and a limit
// of 2, channel 0 takes the queued one, channel 1 a low-priority one, and the other two wait.
void AssetService::UpdateLoadingAssets() {
    for (size_t channel = 0; channel < kChannels; ++channel) {
        auto& slot = _channelConcurrency[channel];
        if (!slot && _loadConcurrency && !_LoadingQueue.empty()) {
            slot = std::move(_LoadingQueue.front());
            _LoadingQueue.pop_front();
        }
        if (!slot && channel < _lowPriorityChannelNumber && !_lowPriorityLoadingLst.empty()) {
            slot = std::move(_lowPriorityLoadingLst.front());
            _lowPriorityLoadingLst.erase(_lowPriorityLoadingLst.begin());
        }
        if (!slot) continue;
        // An operation is started in one pass and first asked whether it is done in the next, so
        // even an immediate result arrives an Update later.
        if (!slot->mLoadOperation) {
            slot->mLoadOperation = slot->RequestLoad();
            // A load that cannot start fails in this same pass, with its channel freed before the
            // callbacks, as in Complete.
            if (!slot->mLoadOperation) {
                auto request = std::move(slot);
                slot.reset();
                request->pending = false;
                request->OnLoadFailed();
            }
        } else if (slot->mLoadOperation->IsDone()) {
            Complete(channel);
        }
    }
}

// Completes what is done without refilling the channels, so repeated calls run them empty. With
// one load done and one still going, the first is delivered and the result is true; it turns false
// once no started load remains.
bool AssetService::FinishStartedLoads() {
    bool loading = false;
    for (size_t channel = 0; channel < kChannels; ++channel) {
        auto& slot = _channelConcurrency[channel];
        if (!slot || !slot->mLoadOperation) continue;
        if (slot->mLoadOperation->IsDone())
            Complete(channel);
        else
            loading = true;
    }
    return loading;
}

void AssetService::DeliverDelayedCallbacks() {
    // A callback may call LoadAny and so add to the list. The swap lets that entry wait for the
    // next pass and leaves the list being walked unchanged.
    _callbackDelyEexCopyList.swap(_callbackDelyEexList);
    _callbackDelyEexList.clear();
    for (const auto& asset : _callbackDelyEexCopyList) {
        // An asset that was unloaded after being listed is passed over.
        if (asset->IsLoaded() && asset->LoadRequest) asset->LoadRequest->DoDoneAction();
    }
    _callbackDelyEexCopyList.clear();

    auto empty = std::move(emptyPathCallbacks_);
    // A moved-from vector is valid but not guaranteed to be empty, so it is cleared before
    // callbacks can add to it.
    emptyPathCallbacks_.clear();
    for (auto& callback : empty) {
        engine::World::Guard("a load callback", [&] { callback.call(nullptr, std::string(kPathEmpty)); });
    }
}

// ---- Unloading ----

void AssetService::UnloadUnusedLoadedAsset() {
    for (auto& [path, container] : _BundleAssetContainerDict) container->UnloadUnusedAsset();
}

void AssetService::RequestUnloadEngineUnusedAsset() {
    // Ignored outside the loading step, so neither a scene load nor an unload under way is
    // disturbed.
    if (step_ != Step::LoadingAssets) return;
    step_ = Step::UnloadingUnused;
    unloadStarted_ = false;
    _assetUnloading = true;
}

void AssetService::UpdateUnloading() {
    // Takes at least two updates: with nothing in flight the first drops the caches and the second
    // returns to loading. Each Update that still finds a started load running adds one more.
    if (!unloadStarted_) {
        // Loads already started finish first; no new one starts meanwhile.
        if (FinishStartedLoads()) return;
        ForgetLibraryCaches(world());
        unloadStarted_ = true;
        return;
    }
    unloadStarted_ = false;
    _assetUnloading = false;
    step_ = Step::LoadingAssets;
}

void ForgetLibraryCaches(engine::World& world) {
    AssetBundleManager* manager = AssetBundleManager::Instance();
    if (manager) manager->library().DropCache();
    // Templates resolve their pictures and includes through the world's library, which
    // may be another than the bundle manager's. What it made and the bundles it opened go
    // too, or every store played keeps its pictures; those the manager holds stay open.
    auto* resolver = dynamic_cast<engine::AssetLibrary*>(world.assets());
    if (!resolver) return;
    // When both are one library its cache has already been dropped above. True also implies that
    // the manager exists, which the loop below relies on before using it.
    bool shared = manager && resolver == &manager->library();
    if (!shared) resolver->DropCache();
    for (const auto& bundle : resolver->manifest().bundles) {
        // In a library of its own every bundle in the manifest is closed; in the shared one, those
        // the manager lists as loaded are spared.
        if (!shared || !manager->loadedBundles().contains(bundle.name)) resolver->CloseBundle(bundle.name);
    }
}

void AssetService::ClearCacheAssets() { LoadedAssetContainer::ClearAssetCache(); }

std::shared_ptr<LoadedAsset> AssetService::GetLoadedAsset(std::string_view bundlePath,
                                                          std::string_view assetName) {
    // Looks without ContainerOf, so asking about an unknown bundle returns null and creates no
    // container.
    auto it = _BundleAssetContainerDict.find(bundlePath);
    return it == _BundleAssetContainerDict.end() ? nullptr : it->second->GetLoaedAsset(assetName);
}

void AssetService::UnLoadBundleAllAsset(std::string_view bundlePath) {
    // Empties the container but keeps it in the dictionary, and does not release the bundle;
    // UnloadAll does both.
    if (auto it = _BundleAssetContainerDict.find(bundlePath); it != _BundleAssetContainerDict.end())
        it->second->Dispose();
}

void AssetService::UnloadAll() {
    for (auto& [path, container] : _BundleAssetContainerDict) {
        container->Dispose();
        AssetBundleManager::UnloadAssetBundle(path);
    }
    // Cleared only after the walk. The next load from a bundle starts with a new, empty container.
    _BundleAssetContainerDict.clear();
}

void AssetService::UnloadAssetService() {
    // Waiting work is dropped without telling its callbacks. Requests already in a channel and
    // callbacks for empty paths are not touched.
    _lowPriorityLoadingLst.clear();
    _LoadingQueue.clear();
    _callbackDelyEexList.clear();
    _callbackDelyEexCopyList.clear();
}

void AssetService::UnloadAssetBundleManager() {
    // The bundles go first, while the manager that tracks them still exists.
    AssetBundleManager::UnloadAllAssetBundle();
    AssetBundleManager::UnloadAssetBundleMananger();
}

// ---- Scenes ----

bool AssetService::Loading() const {
    // Callbacks still to be delivered for assets already loaded do not count as loading.
    return !_LoadingQueue.empty() || !_lowPriorityLoadingLst.empty() || _EngineCoro.IsRunning() ||
           inFlight() > 0;
}

void AssetService::loadLevel(std::string_view bundlePath, std::string_view sceneName) {
    // A second scene asked for during a scene load is ignored, not queued.
    if (_EngineCoro.IsRunning()) return;
    // Leaving the loading step keeps Update from refilling the channels, so the wait in
    // PrapareLevelload can end. Queued requests stay in their lists until the scene load is over.
    step_ = Step::LoadingScene;
    _EngineCoro = StartRoutine(LoadLevel(std::string(bundlePath), std::string(sceneName), false, false));
}

engine::Routine AssetService::PrapareLevelload() {
    // An unload under way is abandoned; every load already started finishes before the scene changes.
    unloadStarted_ = false;
    while (FinishStartedLoads()) co_await engine::NextFrame();
}

void AssetService::UpdateLoadingScene() {
    // Only the end of the routine counts, so loading resumes after a failed scene as well.
    if (!_EngineCoro.IsRunning()) step_ = Step::LoadingAssets;
}

DEFINE_COMPONENT(BaseLoader);
DEFINE_COMPONENT(AssetService);

}  // namespace framework
