/*
 * Serves assets from bundle files in the package or in a download folder, with a reference count
 * for each loaded bundle. LoadAssetBundle queues a request, the next Update opens the file, and
 * GetLoadedAssetBundle then finds it; operations handed to callers are polled in the same Update,
 * after the opens. Requests go to the one live manager, so Initialize has to come first. The
 * dependency tables say which further bundles a request counts, and m_Dependencies keeps that list
 * for the unload. At zero references a bundle's file waits in idle_ until CloseIdleBundles drops
 * it.
 */
#include "framework/assets/asset_bundle_manager.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/packed_tree.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/assets/zuv_asset_database.h"
#include "framework/config/zuv_frame_config.h"
#include "framework/core/file_utils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace framework {
namespace {

// Recorded for a failed open whatever the cause; the actual reason goes only to the log.
constexpr std::string_view kBundleNull = " assetbundle null... ";

std::optional<AssetBundleFolders>& FolderSetting() {
    static std::optional<AssetBundleFolders> folders;
    return folders;
}

// The world's library when it is shared and reads the package's folder (the launch's): the
// catalog and the assets made from it are then held once, not twice.
std::shared_ptr<engine::AssetLibrary> SharedLibrary(engine::World& world,
                                                    const std::filesystem::path& folder) {
    auto* library = dynamic_cast<engine::AssetLibrary*>(world.assets());
    std::error_code error;
    if (!library || !std::filesystem::equivalent(library->folder(), folder, error)) return nullptr;
    // Gives null, not an exception, when no shared_ptr owns the library; Initialize then makes its
    // own.
    return library->weak_from_this().lock();
}

std::string Lower(std::string text) {
    // std::tolower is undefined for a negative char, hence the cast to unsigned.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// ---- Folders and locations ----

AssetBundleFolders AssetBundleFolders::Default() {
    return {engine::AssetLibrary::DefaultFolder(),
            std::filesystem::path(ZuvFrameConfig::Instance().AppStoragePath()) / "Assets"};
}

// Has to come before Initialize to affect the library, which is opened on the package folder once
// and then kept.
void AssetBundleManager::SetFolders(AssetBundleFolders folders) { FolderSetting() = std::move(folders); }

const AssetBundleFolders& AssetBundleManager::Folders() {
    auto& folders = FolderSetting();
    if (!folders) folders = AssetBundleFolders::Default();
    return *folders;
}

std::filesystem::path AssetBundleManager::EXTERNAL_FOLDER() {
    return Folders().assetRoot / ZuvFrameConfig::Instance().AssetBundlesFolder();
}

std::filesystem::path AssetBundleManager::DownloadedManifestPath() {
    return Folders().assetRoot / std::string(engine::bundle::kManifestFile);
}

std::optional<std::filesystem::path> AssetBundleManager::GetInPkgAssetBundlePath(std::string_view bundle) {
    return FileUtils::SafeJoin(Folders().builtIn, bundle);
}

// Picks the downloaded copy only when the package does not list the bundle or lists it with
// another CRC. With CRC 7 in the package and 9 downloaded, the download is used; with 7 in both,
// the package's file serves.
AssetBundleLocation AssetBundleManager::GetAssetBundleUrl(std::string_view bundle) {
    auto& database = ZuvAssetDatabase::Instance();
    const ZuvAssetbundleDesc* downloaded = database.GetAssetbundleDesc(bundle, true);
    const ZuvAssetbundleDesc* builtIn = database.GetAssetbundleDesc(bundle, false);
    if (downloaded && (!builtIn || builtIn->CRC != downloaded->CRC)) {
        auto path = FileUtils::SafeJoin(EXTERNAL_FOLDER(), bundle);
        if (path && FileUtils::Exists(*path)) return {*path, true};
        // Listed as downloaded but not on disk: this is reported, and the package's copy is the
        // fallback.
        if (path) HandleBundleMissLogic(bundle);
    }
    return {GetInPkgAssetBundlePath(bundle).value_or(std::filesystem::path{}), false};
}

bool AssetBundleManager::CheckAssetBundleExist(std::string_view bundle) {
    auto& database = ZuvAssetDatabase::Instance();
    return database.GetAssetbundleDesc(bundle, true) || database.GetAssetbundleDesc(bundle, false);
}

engine::Signal<const std::string&>& AssetBundleManager::NotifyMissingBundle() {
    static engine::Signal<const std::string&> signal;
    return signal;
}

// Counts lookups, not distinct bundles, as GetAssetBundleUrl comes here each time it finds the
// file gone.
void AssetBundleManager::HandleBundleMissLogic(std::string_view bundle) {
    ++_bundleMissingTimes;
    if (!NotifyMissingBundle().empty()) NotifyMissingBundle()(std::string(bundle));
}

// Deletes only the manifest on disk; tables already in memory stay in use for this run.
void AssetBundleManager::RepairLostBundle() {
    auto manifest = DownloadedManifestPath();
    if (FileUtils::Exists(manifest)) FileUtils::Delete(manifest);
    engine::log::Warning(
        "the downloaded manifest was removed; the package's bundles serve from the next start");
}

// ---- Start-up ----

AssetBundleManager::~AssetBundleManager() {
    // Only the live manager clears the pointer. The world gives up its library only if it is the
    // one held here, so that it does not keep a pointer to a library that may go away with this
    // manager.
    if (instance_ == this) instance_ = nullptr;
    if (library_ && engine::World::HasCurrent() && engine::World::Current().assets() == library_.get())
        engine::World::Current().SetAssets(nullptr);
}

// The guard of the static entry points: `what` names the request in the log, and null tells the
// caller to stop.
AssetBundleManager* AssetBundleManager::Live(std::string_view what) {
    if (!instance_) engine::log::Error("{}: the asset bundle manager has not been initialised", what);
    return instance_;
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(
    std::string_view manifestBundle) {
    // A later call keeps the existing manager and library, but still requests the manifest bundle
    // again and starts a new operation.
    if (!instance_) {
        engine::World& world = engine::World::Current();
        std::shared_ptr<engine::AssetLibrary> library = SharedLibrary(world, Folders().builtIn);
        // The library comes before the object, so a failed open leaves no half-made manager in the
        // world.
        try {
            if (!library) library = std::make_shared<engine::AssetLibrary>(Folders().builtIn);
        } catch (const engine::AssetError& e) {
            engine::log::Error("the asset bundles cannot be read: {}", e.what());
            return nullptr;
        }
        engine::Object& object = world.CreateObject("AssetBundleManager");
        // The manager holds the open bundles and their counts, so it has to outlast a scene
        // change.
        world.KeepAcrossLoads(object);
        auto& manager = object.Add<AssetBundleManager>();
        manager.library_ = std::move(library);
        if (!world.assets()) world.SetAssets(manager.library_.get());
        instance_ = &manager;
    }
    instance_->manifestBundle_ = std::string(manifestBundle);
    // The `true` keeps LoadDependencies out, because the lists it needs lie in this very bundle.
    LoadAssetBundle(manifestBundle, true);
    return instance_->Track(std::make_shared<AssetBundleLoadManifestOperation>(
        std::string(manifestBundle), std::string(engine::bundle::kDependenciesEntry), false));
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::LoadManifestExternal(
    std::string_view manifestBundle) {
    ZuvAssetDatabase::Instance().LoadExternal(DownloadedManifestPath());
    // When the package's copy is the one in use, its lists stay in force and there is nothing to
    // wait for.
    if (!GetAssetBundleUrl(manifestBundle).external) return nullptr;
    AssetBundleManager* manager = Live("the downloaded dependency lists");
    if (!manager) return nullptr;
    // Let go first, because a request for a bundle that is still loaded only adds a reference and
    // does not open the file at its new place.
    UnloadAssetBundle(manifestBundle);
    LoadAssetBundle(manifestBundle, true);
    return manager->Track(std::make_shared<AssetBundleLoadManifestOperation>(
        std::string(manifestBundle), std::string(engine::bundle::kDependenciesEntry), true));
}

void AssetBundleManager::SetManifestObject(std::shared_ptr<const BundleDependencyTable> table,
                                           bool external) {
    (external ? m_AssetBundleManifestExternal : m_AssetBundleManifest) = std::move(table);
}

// The list shares ownership, so an operation is polled until its Update returns false even if the
// caller drops the pointer.
template <class Operation>
std::shared_ptr<Operation> AssetBundleManager::Track(std::shared_ptr<Operation> operation) {
    m_InProgressOperations.push_back(operation);
    return operation;
}

// ---- Requesting bundles ----

void AssetBundleManager::LoadAssetBundle(std::string_view bundle, bool isLoadingAssetBundleManifest) {
    AssetBundleManager* manager = Live(fmt::format("bundle {}", bundle));
    if (!manager) return;
    std::string name = RemapVariantName(bundle);
    bool open = manager->LoadAssetBundleInternal(name, isLoadingAssetBundleManifest);
    // An already loaded bundle has had its remembered dependencies counted by the call above. For
    // a new or still waiting one they are looked up here, so a second request before the open
    // counts them again.
    if (!open && !isLoadingAssetBundleManifest) manager->LoadDependencies(name);
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& bundle, bool isManifest) {
    if (auto it = m_LoadedAssetBundles.find(bundle); it != m_LoadedAssetBundles.end()) {
        ++it->second.m_ReferencedCount;
        // UnloadAssetBundle takes a reference from each remembered dependency, so a repeated
        // request has to add to them here.
        if (auto deps = m_Dependencies.find(bundle); deps != m_Dependencies.end()) {
            for (const std::string& dependency : deps->second) LoadAssetBundleInternal(dependency, false);
        }
        return true;
    }
    if (auto it = m_DownloadingWWWs.find(bundle); it != m_DownloadingWWWs.end()) {
        // Three requests before the next Update give one open and a count of 3.
        ++it->second.requests;
        return false;
    }
    AssetBundleLocation location = GetAssetBundleUrl(bundle);
    // A manifest gets 0, which also keeps it out of the idle_ branch below, so it is always opened
    // anew.
    uint32_t crc = isManifest ? 0 : ZuvAssetDatabase::Instance().GetAssetBundleCRC(bundle, location.external);
    if (auto it = idle_.find(bundle); it != idle_.end() && crc != 0 && it->second.file->crc() == crc) {
        // Still open, and what the tables list: counted again at once; its dependencies are
        // asked for as for a new open.
        Register(bundle, std::move(it->second.file), 1);
        return false;
    }
    m_DownloadingWWWs.emplace(bundle, PendingOpen{std::move(location), crc, 1, isManifest});
    return false;
}

// A bundle is looked up in the table of the side its file comes from, so that the list fits that
// copy. Until a downloaded table is set, the package's serves for both.
const BundleDependencyTable* AssetBundleManager::DependencySource(std::string_view bundle) const {
    if (m_AssetBundleManifestExternal && GetAssetBundleUrl(bundle).external)
        return m_AssetBundleManifestExternal.get();
    return m_AssetBundleManifest.get();
}

void AssetBundleManager::LoadDependencies(const std::string& bundle) {
    // DependencySource can fall back on this table, so it has to be there before the call below.
    if (!m_AssetBundleManifest) {
        engine::log::Error(
            "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return;
    }
    std::vector<std::string> dependencies = DependencySource(bundle)->GetAllDependencies(bundle);
    if (dependencies.empty()) {
        // An old entry must not remain, or unloading would release bundles that this request never
        // counted.
        m_Dependencies.erase(bundle);
        return;
    }
    m_Dependencies.insert_or_assign(bundle, dependencies);
    // A dependency that is not loaded yet is only queued, without a look at its own list, so the
    // table's list has to name indirect dependencies too.
    for (const std::string& dependency : dependencies) LoadAssetBundleInternal(dependency, false);
}

// Looks up and remembers the list without counting anything; LoadAssetBundleSync adds the
// references itself.
std::vector<std::string> AssetBundleManager::GetAssetBundleDependencies(std::string_view bundle) {
    AssetBundleManager* manager = Live(fmt::format("the bundles {} needs", bundle));
    if (!manager || !manager->m_AssetBundleManifest) return {};
    std::vector<std::string> dependencies = manager->DependencySource(bundle)->GetAllDependencies(bundle);
    if (dependencies.empty())
        manager->m_Dependencies.erase(std::string(bundle));
    else
        manager->m_Dependencies.insert_or_assign(std::string(bundle), dependencies);
    return dependencies;
}

// Opens the dependencies and then the bundle before returning, without waiting for Update. The
// result is true even when an open fails; GetLoadedAssetBundle tells whether the bundle is ready.
bool AssetBundleManager::LoadAssetBundleSync(std::string_view bundle) {
    AssetBundleManager* manager = Live(fmt::format("bundle {}", bundle));
    if (!manager) return true;
    std::vector<std::string> names = GetAssetBundleDependencies(bundle);
    names.emplace_back(bundle);
    for (const std::string& name : names) {
        if (auto it = manager->m_LoadedAssetBundles.find(name); it != manager->m_LoadedAssetBundles.end()) {
            ++it->second.m_ReferencedCount;
            continue;
        }
        PendingOpen open{GetAssetBundleUrl(name), 0, 1, false};
        if (auto it = manager->m_DownloadingWWWs.find(name); it != manager->m_DownloadingWWWs.end()) {
            open = it->second;
            // This open also serves the waiting requests: with 2 waiting, the bundle starts at 3
            // references. Erasing the entry keeps Update from opening it a second time.
            ++open.requests;
            manager->m_DownloadingWWWs.erase(it);
        } else {
            open.crc = ZuvAssetDatabase::Instance().GetAssetBundleCRC(name, open.location.external);
        }
        std::string why;
        if (auto file = manager->Open(name, open, why)) {
            manager->Register(name, std::move(file), open.requests);
        } else {
            engine::log::Error("{}", why);
            manager->m_DownloadingErrors.try_emplace(name, kBundleNull);
        }
    }
    return true;
}

// ---- Opening ----

std::shared_ptr<const engine::BundleFile> AssetBundleManager::Open(const std::string& bundle,
                                                                   const PendingOpen& open,
                                                                   std::string& why) const {
    if (open.location.path.empty()) {
        why = fmt::format("bundle {}: the name is not a path inside the bundle folder", bundle);
        return nullptr;
    }
    try {
        return engine::BundleFile::OpenShared(open.location.path, open.crc, bundle);
    } catch (const engine::AssetError& e) {
        why = e.what();
        return nullptr;
    }
}

// Puts an open file into service: the library learns of it, the given count replaces any old
// entry, and an earlier failure and the idle copy are forgotten.
void AssetBundleManager::Register(const std::string& bundle, std::shared_ptr<const engine::BundleFile> file,
                                  int count) {
    library_->AdoptBundle(bundle, file);
    m_LoadedAssetBundles.insert_or_assign(bundle, LoadedAssetBundle{std::move(file), count});
    m_DownloadingErrors.erase(bundle);
    idle_.erase(bundle);
}

void AssetBundleManager::Update() {
    // The queue is moved out because looking up a location can raise NotifyMissingBundle. A
    // listener that requests a bundle then fills the emptied member, for the next Update, and not
    // the map being walked.
    auto opens = std::move(m_DownloadingWWWs);
    m_DownloadingWWWs.clear();
    for (auto& [name, open] : opens) {
        std::string why;
        auto file = Open(name, open, why);
        if (!file) {
            // Once more from wherever the bundle lies now, held to the same check.
            PendingOpen again = open;
            again.location = GetAssetBundleUrl(name);
            if (!open.isManifest)
                again.crc = ZuvAssetDatabase::Instance().GetAssetBundleCRC(name, again.location.external);
            file = Open(name, again, why);
        }
        if (file) {
            Register(name, std::move(file), open.requests);
        } else {
            engine::log::Error("{}", why);
            // Stays until a later open succeeds or UnloadAssetBundleMananger clears it; meanwhile
            // lookups of this name fail and unloads do nothing.
            m_DownloadingErrors.try_emplace(name, kBundleNull);
        }
    }

    // Runs after the opens, so an operation can find its bundle in the same frame. Going by index
    // stays valid if an operation adds others to the vector, and the local shared_ptr keeps the
    // running one alive.
    for (size_t i = 0; i < m_InProgressOperations.size();) {
        auto operation = m_InProgressOperations[i];
        if (operation->Update())
            ++i;
        else
            m_InProgressOperations.erase(m_InProgressOperations.begin() + long(i));
    }
}

// ---- Readiness and release ----

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundleInternal(std::string_view bundle,
                                                                    std::string& error) {
    // Null with `error` untouched means not loaded yet; null with a text means a recorded failure
    // or no manager. Callers therefore pass in an empty string.
    AssetBundleManager* manager = instance_;
    if (!manager) {
        error = "the asset bundle manager has not been initialised";
        return nullptr;
    }
    if (auto it = manager->m_DownloadingErrors.find(bundle); it != manager->m_DownloadingErrors.end()) {
        error = it->second;
        return nullptr;
    }
    auto it = manager->m_LoadedAssetBundles.find(bundle);
    return it == manager->m_LoadedAssetBundles.end() ? nullptr : &it->second;
}

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(std::string_view bundle, std::string& error) {
    LoadedAssetBundle* loaded = GetLoadedAssetBundleInternal(bundle, error);
    if (!loaded) return nullptr;
    auto deps = instance_->m_Dependencies.find(bundle);
    if (deps == instance_->m_Dependencies.end()) return loaded;
    // The bundle is ready only when every remembered dependency is loaded too; a failed dependency
    // passes its error on.
    for (const std::string& dependency : deps->second) {
        if (!GetLoadedAssetBundleInternal(dependency, error)) return nullptr;
    }
    return loaded;
}

// Takes away one reference: from 2 the bundle drops to 1 and stays loaded, from 1 it is closed in
// the library and its file moves to idle_.
void AssetBundleManager::UnloadAssetBundleInternal(std::string_view bundle) {
    if (m_DownloadingErrors.contains(bundle)) return;
    auto it = m_LoadedAssetBundles.find(bundle);
    if (it == m_LoadedAssetBundles.end()) return;
    if (--it->second.m_ReferencedCount > 0) return;
    // What was loaded from it lives on with its holders; the file itself stays open a while.
    library_->CloseBundle(bundle);
    if (it->second.m_AssetBundle)
        idle_.insert_or_assign(it->first, IdleBundle{std::move(it->second.m_AssetBundle), stageChanges_});
    m_LoadedAssetBundles.erase(it);
}

void AssetBundleManager::UnloadAssetBundleSelfOnly(std::string_view bundle) {
    if (instance_) instance_->UnloadAssetBundleInternal(bundle);
}

void AssetBundleManager::UnloadAssetbundleDependencies(std::string_view bundle) {
    if (!instance_) return;
    auto deps = instance_->m_Dependencies.find(bundle);
    if (deps == instance_->m_Dependencies.end()) return;
    std::vector<std::string> names = deps->second;
    for (const std::string& dependency : names) instance_->UnloadAssetBundleInternal(dependency);
}

void AssetBundleManager::UnloadAssetBundle(std::string_view bundle) {
    UnloadAssetBundleSelfOnly(bundle);
    UnloadAssetbundleDependencies(bundle);
}

// Ignores the reference counts and lets go of the idle files at once as well.
void AssetBundleManager::UnloadAllAssetBundle() {
    if (!instance_) return;
    for (auto& [name, loaded] : instance_->m_LoadedAssetBundles) instance_->library_->CloseBundle(name);
    instance_->m_LoadedAssetBundles.clear();
    instance_->m_Dependencies.clear();
    instance_->idle_.clear();
}

// Each call counts as one stage change. A file that became idle at count 5 is dropped once the
// count exceeds 5 + kIdleStagesKept; until then a request with a matching CRC can take it back.
void AssetBundleManager::CloseIdleBundles() {
    if (!instance_) return;
    int now = ++instance_->stageChanges_;
    std::erase_if(instance_->idle_,
                  [now](const auto& idle) { return now - idle.second.since > kIdleStagesKept; });
}

// Only forgets the recorded failures; the manager and its loaded bundles stay.
void AssetBundleManager::UnloadAssetBundleMananger() {
    if (instance_) instance_->m_DownloadingErrors.clear();
}

// ---- Loads ----

std::shared_ptr<AssetBundleLoadAssetOperationFull> AssetBundleManager::LoadAssetAsync(std::string_view bundle,
                                                                                      std::string_view asset,
                                                                                      AssetType type) {
    AssetBundleManager* manager = Live(fmt::format("asset {}|{}", bundle, asset));
    if (!manager) return nullptr;
    // The bundle is requested at once, while the operation waits for Update to poll it.
    LoadAssetBundle(bundle);
    return manager->Track(
        std::make_shared<AssetBundleLoadAssetOperationFull>(std::string(bundle), std::string(asset), type));
}

std::shared_ptr<AssetBundleLoadAllAssetOperation> AssetBundleManager::LoadAllAssetAsync(
    std::string_view bundle, std::string_view asset, AssetType type) {
    AssetBundleManager* manager = Live(fmt::format("the assets of {}", bundle));
    if (!manager) return nullptr;
    LoadAssetBundle(bundle);
    return manager->Track(
        std::make_shared<AssetBundleLoadAllAssetOperation>(std::string(bundle), std::string(asset), type));
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(std::string_view bundle,
                                                                                  std::string_view level,
                                                                                  bool isAdditive) {
    AssetBundleManager* manager = Live(fmt::format("scene {}", level));
    if (!manager) return nullptr;
    LoadAssetBundle(bundle);
    return manager->Track(
        std::make_shared<AssetBundleLoadLevelOperation>(std::string(bundle), std::string(level), isAdditive));
}

// Waits frame by frame until the bundle and its dependencies are loaded, then requests the scene.
// The strings come by value because the routine outlives the call that started it.
engine::Routine AssetBundleManager::LoadLevelSync(std::string bundle, std::string level, bool isAdditive,
                                                  std::shared_ptr<std::string> error) {
    bundle = Lower(std::move(bundle));
    level = Lower(std::move(level));
    LoadAssetBundle(bundle);
    while (true) {
        std::string why;
        if (GetLoadedAssetBundle(bundle, why)) {
            EngineSceneRequest scene(bundle, level, isAdditive);
            scene.isDone();
            if (error) *error = scene.error();
            co_await engine::NextFrame();
            co_return;
        }
        // An empty `why` means still waiting. A text, also given when there is no manager, ends
        // the loop.
        if (!why.empty()) {
            if (error) *error = fmt::format("bundle {} could not be opened", bundle);
            co_await engine::NextFrame();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Neither opens nor counts anything: the bundle and its dependencies have to be loaded already, or
// the result is null.
AssetPtr AssetBundleManager::LoadAssetSync(std::string_view bundle, std::string_view asset, AssetType type) {
    std::string error;
    LoadedAssetBundle* loaded = GetLoadedAssetBundle(bundle, error);
    if (!loaded || !loaded->m_AssetBundle) return nullptr;
    EngineAssetRequest request(loaded->m_AssetBundle, std::string(bundle), std::string(asset), type, false);
    request.isDone();
    return request.asset();
}

// ---- Dependency lists ----

std::shared_ptr<const BundleDependencyTable> BundleDependencyTable::Read(const engine::BundleFile& platform) {
    const auto* entry = platform.Find(engine::bundle::kDependenciesEntry);
    if (!entry)
        throw engine::AssetError(
            fmt::format("bundle {} has no {}", platform.label(), engine::bundle::kDependenciesEntry));
    auto table = std::make_shared<BundleDependencyTable>();
    try {
        auto bytes = platform.Bytes(*entry);
        engine::Json tree = engine::DecodePackedTree(bytes);
        // An entry that is not a list of strings throws here, and the catch turns that into an
        // AssetError that names the bundle.
        for (auto& [name, list] : tree.items()) table->lists_[name] = list.get<std::vector<std::string>>();
    } catch (const engine::Json::exception& e) {
        throw engine::AssetError(
            fmt::format("bundle {}: the dependency lists are corrupt ({})", platform.label(), e.what()));
    }
    return table;
}

const std::vector<std::string>& BundleDependencyTable::GetAllDependencies(std::string_view bundle) const {
    // An unlisted bundle reads the same as one without dependencies. The empty list is static
    // because a reference to it is returned.
    static const std::vector<std::string> none;
    auto it = lists_.find(bundle);
    return it == lists_.end() ? none : it->second;
}

DEFINE_COMPONENT(AssetBundleManager);

}  // namespace framework
