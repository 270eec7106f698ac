/*
 * Turns a wait for a bundle into a finished asset or scene in two polled steps. Update asks the
 * manager for the bundle and answers true while it is neither open nor failed; once it is open,
 * Update makes a request object and answers false. The load itself runs inside the first isDone of
 * that request, reached through IsDone or GetAsset, so a load nobody asks about is not carried
 * out. The manifest operation differs: it reads its table within Update and hands it to the
 * manager. Asset failures are logged and leave no result, while a scene failure is kept as text
 * for the caller.
 */
#include "framework/assets/asset_bundle_operations.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_format.h"
#include "engine/scene/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_bundle_manager.h"

#include <fmt/format.h>

namespace framework {
namespace {

engine::AssetLibrary* Library() {
    AssetBundleManager* manager = AssetBundleManager::Instance();
    return manager ? &manager->library() : nullptr;
}

// Kinds that are parts of a bundle rather than assets of their own.
bool IsLoadable(std::string_view kind) {
    return kind != engine::bundle::kAtlas && kind != engine::bundle::kDependencies &&
           kind != engine::bundle::kCatalog;
}

}  // namespace

// ---- Engine requests ----

bool EngineAssetRequest::isDone() {
    if (done_) return true;
    // Set before the work, so a load that fails is not tried again: later calls answer true with
    // whatever result there is.
    done_ = true;
    // The finished request may be kept with its asset; it must not keep the whole bundle in memory.
    std::shared_ptr<const engine::BundleFile> file = std::move(file_);
    engine::AssetLibrary* library = Library();
    if (!library || !file) return true;
    try {
        if (all_) {
            for (const auto& entry : file->entries()) {
                // The entry's kind is compared before loading, so entries of other kinds cost
                // nothing; isA then tests the loaded object. With any type asked for, a bundle of
                // one atlas and two other loadable entries gives at most two results. If an entry
                // throws, those gathered before it stay in results_.
                if (!IsLoadable(entry.kind) || (!type_.IsAny() && entry.kind != type_.kind)) continue;
                if (auto asset = library->LoadFrom(bundle_, entry.name, entry.kind);
                    asset && type_.isA(*asset))
                    results_.push_back(std::move(asset));
            }
            return true;
        }
        const auto* entry = file->Find(asset_);
        if (!entry) throw engine::AssetError(fmt::format("bundle {} has no asset '{}'", bundle_, asset_));
        // When any type will do, the entry's own kind selects how it is loaded.
        auto asset =
            library->LoadFrom(bundle_, asset_, type_.IsAny() ? std::string_view(entry->kind) : type_.kind);
        if (asset && !type_.isA(*asset))
            throw engine::AssetError(fmt::format("bundle {}: '{}' is no {}", bundle_, asset_, type_.name));
        result_ = std::move(asset);
    } catch (const engine::AssetError& e) {
        engine::log::Error("{}", e.what());
    }
    return true;
}

bool EngineSceneRequest::isDone() {
    if (done_) return true;
    done_ = true;
    engine::AssetLibrary* library = Library();
    if (!library) {
        error_ = "the asset bundle manager has not been initialised";
        return true;
    }
    try {
        auto scene = std::static_pointer_cast<const engine::Template>(
            library->LoadFrom(bundle_, scene_, engine::bundle::kScene));
        // The scene is loaded within this poll, so the caller's IsDone returns only after
        // LoadScene has.
        engine::World::Current().LoadScene(*scene, additive_);
    } catch (const std::runtime_error& e) {
        error_ = e.what();
    }
    return true;
}

// ---- Asset operations ----

LoadedAssetBundle* AssetBundleLoadAssetOperationFull::BundleReady() {
    return AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
}

// For example, a bundle that opens before the third poll gives true, true, false; the third poll
// makes the request, and the next IsDone performs the load.
bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    LoadedAssetBundle* bundle = BundleReady();
    // A bundle that failed will not open by waiting: such a load is done, without an asset.
    if (!bundle) return m_DownloadingError.empty();
    m_AssetBundleLoaded = true;
    // An empty asset name means the caller wants only the bundle open. No request is made, IsDone
    // goes by m_AssetBundleLoaded and GetAsset gives null.
    if (m_AssetName.empty() || !bundle->m_AssetBundle) return false;
    m_Request = std::make_shared<EngineAssetRequest>(bundle->m_AssetBundle, m_AssetBundleName, m_AssetName,
                                                     m_Type, false);
    return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    if (!m_Request && !m_DownloadingError.empty()) return true;
    if (m_AssetName.empty()) return m_AssetBundleLoaded;
    return m_Request && m_Request->isDone();
}

AssetPtr AssetBundleLoadAssetOperationFull::GetAsset() {
    // Asking isDone here can itself carry out the load, so GetAsset may take as long as the load
    // does.
    return m_Request && m_Request->isDone() ? m_Request->asset() : nullptr;
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string bundle, std::string asset,
                                                                   bool external)
    : AssetBundleLoadAssetOperationFull(std::move(bundle), std::move(asset), AssetTypeOf<engine::Asset>()),
      _external(external) {}

bool AssetBundleLoadManifestOperation::Update() {
    if (loaded_) return false;
    LoadedAssetBundle* bundle = BundleReady();
    if (!bundle) return m_DownloadingError.empty();
    m_AssetBundleLoaded = true;
    try {
        auto table = BundleDependencyTable::Read(*bundle->m_AssetBundle);
        if (AssetBundleManager* manager = AssetBundleManager::Instance())
            manager->SetManifestObject(std::move(table), _external);
    } catch (const engine::AssetError& e) {
        m_DownloadingError = e.what();
        engine::log::Error("{}", m_DownloadingError);
    }
    // Also set after a failed read, so the operation ends either way. The error text tells the two
    // apart, and on failure the manager keeps the table it had.
    loaded_ = true;
    return false;
}

bool AssetBundleLoadManifestOperation::IsDone() { return loaded_ || !m_DownloadingError.empty(); }

bool AssetBundleLoadAllAssetOperation::Update() {
    if (m_Request) return false;
    LoadedAssetBundle* bundle = BundleReady();
    if (!bundle) return m_DownloadingError.empty();
    // The asset name plays no part when all assets are wanted, so an empty one still makes a
    // request here.
    m_Request = std::make_shared<EngineAssetRequest>(bundle->m_AssetBundle, m_AssetBundleName, m_AssetName,
                                                     m_Type, true);
    return false;
}

bool AssetBundleLoadAllAssetOperation::IsDone() {
    if (m_Request) return m_Request->isDone();
    if (m_DownloadingError.empty()) return false;
    engine::log::Error("the assets of bundle {} could not be loaded:{}", m_AssetBundleName,
                       m_DownloadingError);
    return true;
}

// No value means the load is unfinished or the bundle failed; an empty list means the load ran and
// yielded nothing.
std::optional<std::vector<AssetPtr>> AssetBundleLoadAllAssetOperation::GetAllAsset() {
    if (!m_Request || !m_Request->isDone()) return std::nullopt;
    return m_Request->allAssets();
}

// ---- Scene operation ----

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    if (!AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError))
        return m_DownloadingError.empty();
    m_Request = std::make_shared<EngineSceneRequest>(m_AssetBundleName, m_LevelName, m_IsAdditive);
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() {
    if (m_Request) return m_Request->isDone();
    return !m_DownloadingError.empty();
}

std::string AssetBundleLoadLevelOperation::error() const {
    if (m_Request) return m_Request->error();
    return m_DownloadingError;
}

}  // namespace framework
