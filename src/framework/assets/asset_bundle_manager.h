#pragma once
// Opens bundles together with the bundles they need, counts a reference for
// every request, lets a bundle go when its count falls to zero, and runs the
// load operations that wait for a bundle. A bundle let go of stays open through
// the next stage changes (CloseIdleBundles), so that a request for it then, as
// a level's first play of each sound is, opens and checks no file anew: a level,
// the map and the next level share their sounds and visitors. An open bundle
// holds its index, not its bytes (BundleFile), so keeping it costs little. It
// lives on its own object, kept across scenes, made once by Initialize; its
// per-frame step finishes the opens asked for since the last step and then
// polls the operations.
//
// Where a bundle is opened from: the downloaded folder when the downloaded
// manifest lists it with another CRC than the package (and its file is
// there), otherwise the package. It is checked against the CRC of the table
// it came from; a bundle that fails to open keeps its error until a later
// open of it succeeds.
//
// Its asset library is the world's when that one reads the package's folder and
// can be shared (the launch's); the bundles it opens and closes are then those
// that the world's templates find their pictures in.

#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_file.h"
#include "engine/scene/signal.h"
#include "framework/assets/asset_bundle_operations.h"
#include "framework/core/zuv_behaviour.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// Where bundles and manifests lie.
struct AssetBundleFolders {
    std::filesystem::path builtIn;    // the package's bundles, "AssetDatabase.manifest" among them
    std::filesystem::path assetRoot;  // a resource update's manifest, and its bundles under AssetBundles/
    static AssetBundleFolders Default();
};

struct AssetBundleLocation {
    std::filesystem::path path;  // empty when the name cannot be a path
    bool external = false;
};

class LoadedAssetBundle {
public:
    std::shared_ptr<const engine::BundleFile> m_AssetBundle;
    int m_ReferencedCount = 1;
};

// The lists of bundles each bundle needs, direct or not, read from a platform bundle.
class BundleDependencyTable {
public:
    // Throws engine::AssetError naming the bundle when the entry is missing or corrupt.
    static std::shared_ptr<const BundleDependencyTable> Read(const engine::BundleFile& platform);
    const std::vector<std::string>& GetAllDependencies(std::string_view bundle) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

class AssetBundleManager : public ZuvBehaviour {
    COMPONENT(AssetBundleManager, ZuvBehaviour)

public:
    ~AssetBundleManager() override;

    // ---- Folders and locations ----
    static void SetFolders(AssetBundleFolders folders);
    static const AssetBundleFolders& Folders();
    static std::filesystem::path BaseDownloadingURL() { return Folders().builtIn; }
    static std::filesystem::path EXTERNAL_FOLDER();
    static std::filesystem::path DownloadedManifestPath();
    static AssetBundleLocation GetAssetBundleUrl(std::string_view bundle);
    static std::optional<std::filesystem::path> GetInPkgAssetBundlePath(std::string_view bundle);
    static bool CheckAssetBundleExist(std::string_view bundle);
    static void HandleBundleMissLogic(std::string_view bundle);
    // Drops the downloaded manifest, so that the next start uses the package alone.
    static void RepairLostBundle();
    static inline int _bundleMissingTimes = 0;
    static engine::Signal<const std::string&>& NotifyMissingBundle();

    // ---- Start-up ----
    // Makes the manager (once) and opens the platform bundle from the package.
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(std::string_view manifestBundle);
    // Reads the downloaded manifest; when the platform bundle is then a
    // downloaded one, reopens it and loads its dependency lists.
    static std::shared_ptr<AssetBundleLoadManifestOperation> LoadManifestExternal(
        std::string_view manifestBundle);
    static AssetBundleManager* Instance() { return instance_; }
    engine::AssetLibrary& library() { return *library_; }

    // ---- Bundles ----
    static void LoadAssetBundle(std::string_view bundle, bool isLoadingAssetBundleManifest = false);
    static bool LoadAssetBundleSync(std::string_view bundle);
    static std::vector<std::string> GetAssetBundleDependencies(std::string_view bundle);
    // The open bundle when it and all it needs are open; else null, with the error of one that failed.
    static LoadedAssetBundle* GetLoadedAssetBundle(std::string_view bundle, std::string& error);
    static LoadedAssetBundle* GetLoadedAssetBundleInternal(std::string_view bundle, std::string& error);
    static void UnloadAssetBundle(std::string_view bundle);
    static void UnloadAssetBundleSelfOnly(std::string_view bundle);
    static void UnloadAssetbundleDependencies(std::string_view bundle);
    static void UnloadAllAssetBundle();
    // A stage changes: closes the bundles let go of before the last kIdleStagesKept changes
    // and not asked for since.
    static void CloseIdleBundles();
    static constexpr int kIdleStagesKept = 2;
    static void UnloadAssetBundleMananger();
    static std::string RemapVariantName(std::string_view bundle) { return std::string(bundle); }

    // ---- Loads ----
    static std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetAsync(std::string_view bundle,
                                                                             std::string_view asset,
                                                                             AssetType type);
    static std::shared_ptr<AssetBundleLoadAllAssetOperation> LoadAllAssetAsync(std::string_view bundle,
                                                                               std::string_view asset,
                                                                               AssetType type);
    static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(std::string_view bundle,
                                                                         std::string_view level,
                                                                         bool isAdditive);
    // Opens the bundle, loads the scene once it is open and ends a frame later.
    // `error` is set when the bundle or the scene could not be had.
    static engine::Routine LoadLevelSync(std::string bundle, std::string level, bool isAdditive,
                                         std::shared_ptr<std::string> error);
    // From an open bundle only; opens nothing.
    static AssetPtr LoadAssetSync(std::string_view bundle, std::string_view asset, AssetType type);

    // ---- Inspection ----
    const std::map<std::string, LoadedAssetBundle, std::less<>>& loadedBundles() const {
        return m_LoadedAssetBundles;
    }
    const std::map<std::string, std::string, std::less<>>& errors() const { return m_DownloadingErrors; }
    size_t operationCount() const { return m_InProgressOperations.size(); }
    // Active variant names; no bundle of the game has variants, so none is remapped.
    std::vector<std::string>& Variants() { return m_Variants; }
    const std::shared_ptr<const BundleDependencyTable>& AssetBundleManifestObject() const {
        return m_AssetBundleManifest;
    }
    const std::shared_ptr<const BundleDependencyTable>& AssetBundleManifestObjectExternal() const {
        return m_AssetBundleManifestExternal;
    }
    void SetManifestObject(std::shared_ptr<const BundleDependencyTable> table, bool external);

protected:
    void Update() override;

private:
    struct PendingOpen {
        AssetBundleLocation location;
        uint32_t crc = 0;
        int requests = 1;
        bool isManifest = false;  // the platform bundle, opened without a check
    };

    static AssetBundleManager* Live(std::string_view what);
    // Adds a reference, or starts an open; true when it was open already.
    bool LoadAssetBundleInternal(const std::string& bundle, bool isManifest);
    void LoadDependencies(const std::string& bundle);
    void UnloadAssetBundleInternal(std::string_view bundle);
    std::shared_ptr<const engine::BundleFile> Open(const std::string& bundle, const PendingOpen& open,
                                                   std::string& why) const;
    void Register(const std::string& bundle, std::shared_ptr<const engine::BundleFile> file, int count);
    const BundleDependencyTable* DependencySource(std::string_view bundle) const;
    template <class Operation>
    std::shared_ptr<Operation> Track(std::shared_ptr<Operation> operation);

    static inline AssetBundleManager* instance_ = nullptr;
    std::shared_ptr<engine::AssetLibrary> library_;  // the launch's, or one of its own
    std::string manifestBundle_;
    std::map<std::string, LoadedAssetBundle, std::less<>> m_LoadedAssetBundles;
    // Bundles no request holds, kept open, with the stage change count when they were let go of.
    struct IdleBundle {
        std::shared_ptr<const engine::BundleFile> file;
        int since = 0;
    };
    std::map<std::string, IdleBundle, std::less<>> idle_;
    int stageChanges_ = 0;
    std::map<std::string, PendingOpen, std::less<>> m_DownloadingWWWs;
    std::vector<std::string> m_Variants;
    std::map<std::string, std::string, std::less<>> m_DownloadingErrors;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    std::map<std::string, std::vector<std::string>, std::less<>> m_Dependencies;
    std::shared_ptr<const BundleDependencyTable> m_AssetBundleManifest;
    std::shared_ptr<const BundleDependencyTable> m_AssetBundleManifestExternal;
};

}  // namespace framework
