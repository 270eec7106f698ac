/*
 * Turns bundle-manager operations into results and callbacks for three kinds of load. After SetUp,
 * whoever runs a request stores what RequestLoad returns in mLoadOperation and later calls
 * OnLoadSuccessful, or OnLoadFailed when nothing could start. Both take the callbacks out of their
 * list, so each callback hears of one outcome. Bundle and all-assets requests go back to a pool in
 * Dispose, while a typed request stays with its asset and can run again.
 */
#include "framework/assets/asset_load_request.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_bundle_manager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace framework {
namespace {

constexpr std::string_view kNoObjectCallback = "current asset load not support object callback";
constexpr std::string_view kBundleFailed = "Error";

template <class Request>
std::vector<std::shared_ptr<Request>>& Pool() {
    // The static belongs to one instance of the template, so each request type has a pool of its
    // own.
    static std::vector<std::shared_ptr<Request>> pool;
    return pool;
}

template <class Request>
std::shared_ptr<Request> TakeFromPool() {
    auto& pool = Pool<Request>();
    if (pool.empty()) return std::make_shared<Request>();
    // The request returned last is handed out first. It was cleared by Dispose, so it needs only a
    // new SetUp.
    auto request = std::move(pool.back());
    pool.pop_back();
    return request;
}

}  // namespace

// The callbacks receive `text`, while `bundle` only labels the log, so a failed load is still
// logged under its path although its callbacks hear "Error".
void DeliverBundleCallbacks(CallbackList<AssetBundleLoadCallback>& callbacks, const std::string& text,
                            std::string_view bundle) {
    for (auto& callback : callbacks.Take()) {
        engine::World::Guard(fmt::format("the load callback of bundle {}", bundle), [&] { callback(text); });
    }
}

// ---- AssetLoadRequest ----

void AssetLoadRequest::SetUp(std::string bundlePath, std::string assetName, AssetType type) {
    AssetBundlePath = std::move(bundlePath);
    AssetName = std::move(assetName);
    assetType = type;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the call-back
engine::Connection AssetLoadRequest::AddObjectCallback(AnyAssetCallback) {
    // The two bundle requests do not override this, so an object callback given to one of them
    // ends here; theirs are added through CB.
    engine::log::Error("{} ({}|{})", kNoObjectCallback, AssetBundlePath, AssetName);
    return {};
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetLoadRequest::RequestLoad() {
    return AssetBundleManager::LoadAssetAsync(AssetBundlePath, AssetName, assetType);
}

// ---- TSAssetLoadRequestTyped ----

void TSAssetLoadRequestTyped::SetUp(std::string bundlePath, std::string assetName, AssetType type,
                                    AnyAssetCallback callback, const std::shared_ptr<LoadedAsset>& asset) {
    AssetLoadRequest::SetUp(std::move(bundlePath), std::move(assetName), type);
    asset_ = asset;
    // The asset owns its request and the request points back weakly, since two owning pointers
    // would keep both alive for good. The request must already be held by a shared_ptr, or
    // shared_from_this throws.
    if (asset) asset->LoadRequest = std::static_pointer_cast<AssetLoadRequest>(shared_from_this());
    m_cb.Clear();
    if (callback) AddObjectCallback(std::move(callback)).Release();
}

// A sprite request takes a callback for sprites or for any asset and refuses one for templates. A
// request for any asset takes all three and checks the object when it is delivered.
engine::Connection TSAssetLoadRequestTyped::AddObjectCallback(AnyAssetCallback callback) {
    if (!callback) return {};
    // Of this element type, or of any kind: the asset converts as it is.
    if (callback.type == assetType || callback.type.IsAny()) return m_cb.Add(std::move(callback.call));
    if (!assetType.IsAny()) {
        engine::log::Error("{}: {}|{} loads a {}, not a {}", kNoObjectCallback, AssetBundlePath, AssetName,
                           assetType.name, callback.type.name);
        return {};
    }
    // A load of any kind tells a callback of one kind only what is of that kind.
    return m_cb.Add([callback = std::move(callback)](const AssetPtr& asset, const std::string& bundle) {
        // Null counts as a mismatch too, so a load that yields nothing does not reach this
        // callback. The exception ends in the guard that DoDoneAction puts around each call.
        if (!asset || !callback.type.isA(*asset))
            throw std::runtime_error("AssetLoad Callback type mismatch");
        callback.call(asset, bundle);
    });
}

void TSAssetLoadRequestTyped::UnloadAssetbundle() {
    // Only the load's own hold on its bundle ends here; the holds on the bundles it needs last
    // until Dispose.
    AssetBundleManager::UnloadAssetBundleSelfOnly(AssetBundlePath);
}

void TSAssetLoadRequestTyped::OnLoadSuccessful() {
    _isDone = true;
    AssetPtr object = mLoadOperation ? mLoadOperation->GetAsset() : nullptr;
    // An object of another kind counts as nothing loaded, and the callbacks then receive null.
    if (object && !assetType.isA(*object)) object.reset();
    // Done before the asset is looked up, so the hold is given back even when nobody keeps the
    // asset any more.
    UnloadAssetbundle();
    auto asset = asset_.lock();
    if (!asset) return;
    // DoDoneAction reads the object from the asset, so it has to be stored before the callbacks
    // run.
    asset->Asset = std::move(object);
    DoDoneAction();
    // A load done again while the last one still holds the bundles it needs keeps one hold, not two.
    if (mLoadedOperation) AssetBundleManager::UnloadAssetbundleDependencies(AssetBundlePath);
    // The kept operation tells Dispose that holds on other bundles are outstanding. The move also
    // empties mLoadOperation, which makes the service start a new operation when this request is
    // queued again.
    mLoadedOperation = std::move(mLoadOperation);
}

void TSAssetLoadRequestTyped::OnLoadFailed() {
    _isDone = true;
    auto asset = asset_.lock();
    if (!asset) return;
    // Cleared first, so that the callbacks receive null and not the object of an earlier load.
    asset->Asset.reset();
    DoDoneAction();
    mLoadOperation.reset();
}

void TSAssetLoadRequestTyped::DoDoneAction() {
    if (m_cb.empty()) return;
    auto calls = m_cb.Take();
    auto asset = asset_.lock();
    // This pointer keeps the object alive through all the calls, even if one of them lets go of
    // the asset.
    AssetPtr object = asset ? asset->Asset : nullptr;
    std::string what = fmt::format("the load callback of {}|{}", AssetBundlePath, AssetName);
    for (auto& call : calls) engine::World::Guard(what, [&] { call(object, AssetBundlePath); });
}

void TSAssetLoadRequestTyped::Dispose() {
    m_cb.Clear();
    _isDone = false;
    // Set only by a finished load and cleared here, so a second Dispose does not give the same
    // holds back twice.
    if (!mLoadedOperation) return;
    mLoadedOperation.reset();
    AssetBundleManager::UnloadAssetbundleDependencies(AssetBundlePath);
}

// ---- AssetBundleLoadRequest ----

std::shared_ptr<AssetBundleLoadRequest> AssetBundleLoadRequest::FromPool() {
    return TakeFromPool<AssetBundleLoadRequest>();
}

void AssetBundleLoadRequest::SetUp(std::string bundlePath) {
    AssetLoadRequest::SetUp(std::move(bundlePath), {}, AssetTypeOf<engine::Asset>());
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleLoadRequest::RequestLoad() {
    return AssetBundleManager::LoadAssetAsync(AssetBundlePath, {}, assetType);
}

void AssetBundleLoadRequest::OnLoadSuccessful() {
    _isDone = true;
    mLoadOperation.reset();
    std::string error;
    LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(AssetBundlePath, error);
    // The request shares the opened file until Dispose, apart from the manager's own bookkeeping.
    if (bundle) ab_ = bundle->m_AssetBundle;
    DeliverBundleCallbacks(_cb, bundle ? AssetBundlePath : std::string(kBundleFailed), AssetBundlePath);
}

void AssetBundleLoadRequest::OnLoadFailed() {
    _isDone = true;
    mLoadOperation.reset();
    DeliverBundleCallbacks(_cb, std::string(kBundleFailed), AssetBundlePath);
}

void AssetBundleLoadRequest::Dispose() {
    // SetUp replaces only path, name and type, so everything else must be cleared before the
    // request can serve another caller.
    _isDone = false;
    pending = false;
    _cb.Clear();
    mLoadOperation.reset();
    ab_.reset();
    // From here FromPool may hand this request to someone else, so a pointer kept by the last user
    // must not be used again.
    Pool<AssetBundleLoadRequest>().push_back(
        std::static_pointer_cast<AssetBundleLoadRequest>(shared_from_this()));
}

// ---- AssetBundleLoadAllRequest ----

std::shared_ptr<AssetBundleLoadAllRequest> AssetBundleLoadAllRequest::FromPool() {
    return TakeFromPool<AssetBundleLoadAllRequest>();
}

void AssetBundleLoadAllRequest::SetUp(std::string bundlePath, std::string assetName,
                                      std::shared_ptr<LoadedBundleAsset> receiver, AssetType type) {
    AssetLoadRequest::SetUp(std::move(bundlePath), std::move(assetName), type);
    _assetBundleLoadedAsset = std::move(receiver);
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleLoadAllRequest::RequestLoad() {
    return AssetBundleManager::LoadAllAssetAsync(AssetBundlePath, AssetName, assetType);
}

void AssetBundleLoadAllRequest::OnLoadSuccessful() {
    _isDone = true;
    auto assets = mLoadOperation ? mLoadOperation->GetAllAsset() : std::nullopt;
    mLoadOperation.reset();
    // A missing result is stored as well and replaces what the receiver held, whereas OnLoadFailed
    // leaves the receiver as it was.
    if (_assetBundleLoadedAsset) _assetBundleLoadedAsset->AssetArr = assets;
    DeliverBundleCallbacks(_cb, assets ? AssetBundlePath : std::string(kBundleFailed), AssetBundlePath);
}

void AssetBundleLoadAllRequest::OnLoadFailed() {
    _isDone = true;
    mLoadOperation.reset();
    DeliverBundleCallbacks(_cb, std::string(kBundleFailed), AssetBundlePath);
}

void AssetBundleLoadAllRequest::Dispose() {
    _isDone = false;
    pending = false;
    _cb.Clear();
    mLoadOperation.reset();
    // Otherwise a request idle in the pool would keep its last receiver alive.
    _assetBundleLoadedAsset.reset();
    Pool<AssetBundleLoadAllRequest>().push_back(
        std::static_pointer_cast<AssetBundleLoadAllRequest>(shared_from_this()));
}

}  // namespace framework
