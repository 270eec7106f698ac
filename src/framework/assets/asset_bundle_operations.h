#pragma once
// The bundle manager's load operations. Each waits for its bundle (and the
// bundles it needs) to be open, then starts one engine load: an asset, every
// asset of a kind, or a scene. The manager polls Update once a frame until
// the operation answers false; the caller polls IsDone.
//
// The engine loads on request but finishes a load only when asked whether it
// is done, so a load started in one frame is delivered in a later step.

#include "framework/assets/asset_callbacks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BundleFile;
}

namespace framework {

class LoadedAssetBundle;

// An engine load of one asset or of every asset of a kind, from an open bundle.
class EngineAssetRequest {
public:
    EngineAssetRequest(std::shared_ptr<const engine::BundleFile> file, std::string bundle, std::string asset,
                       AssetType type, bool all)
        : file_(std::move(file)),
          bundle_(std::move(bundle)),
          asset_(std::move(asset)),
          type_(type),
          all_(all) {}
    // Finishes the load the first time it is asked.
    bool isDone();
    const AssetPtr& asset() const { return result_; }
    const std::vector<AssetPtr>& allAssets() const { return results_; }

private:
    std::shared_ptr<const engine::BundleFile> file_;
    std::string bundle_;
    std::string asset_;
    AssetType type_;
    bool all_;
    bool done_ = false;
    AssetPtr result_;
    std::vector<AssetPtr> results_;
};

// An engine load of a scene from an open bundle; replaces the scenes or adds one.
class EngineSceneRequest {
public:
    EngineSceneRequest(std::string bundle, std::string scene, bool additive)
        : bundle_(std::move(bundle)), scene_(std::move(scene)), additive_(additive) {}
    bool isDone();
    // Empty when the scene was loaded.
    const std::string& error() const { return error_; }

private:
    std::string bundle_;
    std::string scene_;
    bool additive_;
    bool done_ = false;
    std::string error_;
};

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // Polled by the manager once a frame; false lets the operation leave its list.
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    virtual AssetPtr GetAsset() { return nullptr; }
    virtual std::optional<std::vector<AssetPtr>> GetAllAsset() { return std::nullopt; }
    template <class T>
    std::shared_ptr<const T> GetAsset() {
        return std::dynamic_pointer_cast<const T>(GetAsset());
    }
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundle, std::string asset, AssetType type)
        : m_AssetBundleName(std::move(bundle)), m_AssetName(std::move(asset)), m_Type(type) {}

    bool Update() override;
    bool IsDone() override;
    AssetPtr GetAsset() override;
    const std::string& error() const { return m_DownloadingError; }

protected:
    // The open bundle when it and all it needs are open; else null, with the error of one that failed.
    LoadedAssetBundle* BundleReady();

    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    AssetType m_Type;
    std::shared_ptr<EngineAssetRequest> m_Request;
    bool m_AssetBundleLoaded = false;
};

// Loads the dependency lists from the platform bundle.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    AssetBundleLoadManifestOperation(std::string bundle, std::string asset, bool external);
    bool Update() override;
    bool IsDone() override;

private:
    bool _external;
    bool loaded_ = false;
};

class AssetBundleLoadAllAssetOperation : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;
    bool Update() override;
    bool IsDone() override;
    std::optional<std::vector<AssetPtr>> GetAllAsset() override;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundle, std::string level, bool additive)
        : m_AssetBundleName(std::move(bundle)), m_LevelName(std::move(level)), m_IsAdditive(additive) {}
    bool Update() override;
    bool IsDone() override;
    // Why the scene was not loaded; empty while loading and after success.
    std::string error() const;

private:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::string m_DownloadingError;
    std::shared_ptr<EngineSceneRequest> m_Request;
};

// Stand-ins that are done at once, for assets had without a bundle.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetOperationSimulation(AssetPtr object)
        : m_SimulatedObject(std::move(object)) {}
    bool Update() override { return false; }
    bool IsDone() override { return true; }
    AssetPtr GetAsset() override { return m_SimulatedObject; }

private:
    AssetPtr m_SimulatedObject;
};

class AssetBundleLoadAllAssetSimulation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAllAssetSimulation(std::vector<AssetPtr> objects)
        : OjbArray(std::move(objects)) {}
    bool Update() override { return false; }
    bool IsDone() override { return true; }
    AssetPtr GetAsset() override { return OjbArray.empty() ? nullptr : OjbArray.front(); }
    std::optional<std::vector<AssetPtr>> GetAllAsset() override { return OjbArray; }

private:
    std::vector<AssetPtr> OjbArray;
};

class AssetBundleLoadLevelSimulationOperation : public AssetBundleLoadOperation {
public:
    bool Update() override { return false; }
    bool IsDone() override { return true; }
};

}  // namespace framework
