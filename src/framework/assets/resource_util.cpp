/*
 * Finds the asset service, takes the counted reference behind each load and gives it back. The
 * load templates ask Service first and pass what they loaded through Hold.
 */
#include "framework/assets/resource_util.h"

#include "engine/scene/log.h"

namespace framework {

IAssetService* ResourceUtil::Service(std::string_view bundlePath, std::string_view assetName) {
    auto* service = Services::GetService<IAssetService>();
    if (!service)
        engine::log::Error("{}|{} cannot be loaded: there is no asset service", bundlePath, assetName);
    return service;
}

// Takes the count before the owner's list gets the asset, so an entry there stands for a count
// already held. With a null owner the count stays until ReleaseLoadedAsset.
std::shared_ptr<LoadedAsset> ResourceUtil::Hold(std::shared_ptr<LoadedAsset> asset, IReleaseList* owner) {
    if (!asset) return nullptr;
    ExtendRefCounter::Retain(*asset);
    if (owner) ExtendReleaseList::addToReleaseList(*owner, asset);
    return asset;
}

std::shared_ptr<LoadedAsset> ResourceUtil::GetAssetByPathAndName(std::string_view bundlePath,
                                                                 std::string_view assetName) {
    auto* service = Services::GetService<IAssetService>();
    return service ? service->GetLoadedAsset(bundlePath, assetName) : nullptr;
}

void ResourceUtil::ReleaseLoadedAsset(const std::shared_ptr<LoadedAsset>& asset) {
    if (asset) ExtendRefCounter::Release(*asset);
}

}  // namespace framework
