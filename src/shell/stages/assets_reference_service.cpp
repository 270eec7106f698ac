/*
 * Keeps tagged lists of assets, where each entry stands for one Retain that clearing the tag pays
 * back with one Release.
 */
#include "shell/stages/assets_reference_service.h"

#include "framework/core/ref_counting.h"

#include <algorithm>

namespace shell {

void AssetsReferenceService::AddAssetRef(const std::string& tag,
                                         const std::shared_ptr<framework::LoadedAsset>& asset) {
    if (framework::ObjectCache::Cacheable || !asset) return;
    auto& list = assets_[tag];
    // A second add under the same tag must not retain again, since the list would release it only
    // once. Under another tag it is retained separately.
    if (std::find(list.begin(), list.end(), asset) != list.end()) return;
    framework::ExtendRefCounter::Retain(*asset);
    list.push_back(asset);
}

void AssetsReferenceService::ClearAssetsRef(const std::string& tag) {
    auto found = assets_.find(tag);
    if (found == assets_.end()) return;
    for (auto& asset : found->second) {
        if (asset) framework::ExtendRefCounter::Release(*asset);
    }
    found->second.clear();
}

void AssetsReferenceService::ClearAllAsset() {
    // ClearAssetsRef empties the lists but erases no tag, so this loop's iterator stays valid.
    for (auto& [tag, list] : assets_) ClearAssetsRef(tag);
}

size_t AssetsReferenceService::CountOf(const std::string& tag) const {
    auto found = assets_.find(tag);
    return found == assets_.end() ? 0 : found->second.size();
}

void AssetsReferenceService::OnDestroy() {
    ClearAllAsset();
    ServiceBehaviour::OnDestroy();
}

DEFINE_COMPONENT(AssetsReferenceService);

}  // namespace shell
