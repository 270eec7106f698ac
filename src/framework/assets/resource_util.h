#pragma once
// Loads that tie one reference of the asset to an owner's release list, so
// the asset is given back when the owner is destroyed. Without an owner the
// reference is kept for the rest of the run.

#include "framework/assets/asset_service.h"
#include "framework/core/ref_counting.h"

#include <memory>
#include <string_view>

namespace framework {

class ResourceUtil {
public:
    // The asset service, or null (logged, naming what was asked for).
    static IAssetService* Service(std::string_view bundlePath, std::string_view assetName);

    template <class T>
    static std::shared_ptr<LoadedAsset> LoadAssetToReleaseList(std::string_view bundlePath,
                                                               std::string_view assetName,
                                                               AssetLoadCallback<T> callback,
                                                               IReleaseList* owner) {
        IAssetService* service = Service(bundlePath, assetName);
        if (!service) return nullptr;
        return Hold(service->LoadAsset<T>(bundlePath, assetName, std::move(callback), true), owner);
    }
    template <class T>
    static std::shared_ptr<LoadedAsset> LoadAssetToReleaseListSync(std::string_view bundlePath,
                                                                   std::string_view assetName,
                                                                   IReleaseList* owner) {
        IAssetService* service = Service(bundlePath, assetName);
        if (!service) return nullptr;
        return Hold(service->LoadAssetSync<T>(bundlePath, assetName, false), owner);
    }
    template <class T>
    static std::shared_ptr<const T> GetAsset(std::string_view bundlePath, std::string_view assetName) {
        auto asset = GetAssetByPathAndName(bundlePath, assetName);
        return asset ? asset->GetAsset<T>() : nullptr;
    }
    static std::shared_ptr<LoadedAsset> GetAssetByPathAndName(std::string_view bundlePath,
                                                              std::string_view assetName);
    static void ReleaseLoadedAsset(const std::shared_ptr<LoadedAsset>& asset);

private:
    // One reference for the owner, kept in its release list.
    static std::shared_ptr<LoadedAsset> Hold(std::shared_ptr<LoadedAsset> asset, IReleaseList* owner);
};

}  // namespace framework
