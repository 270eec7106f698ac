/*
 * Resolves an asset name to its item in the container's list and decides which kinds a container
 * may load.
 */
#include "framework/assets/asset_container.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace framework {

const AssetItem* AssetContainer::FindItem(std::string_view name) {
    // The size check keeps a position remembered from a longer list from being read past the end.
    if (auto it = AssetDic.find(name); it != AssetDic.end() && it->second < assetBundleList.size())
        return &assetBundleList[it->second];
    for (size_t i = 0; i < assetBundleList.size(); ++i) {
        // Paths that do not split are passed over, and of two items with one asset name the first
        // wins.
        auto split = SplitResourceName(assetBundleList[i].assetPathName);
        if (split && split->asset == name) {
            AssetDic.insert_or_assign(std::string(name), i);
            return &assetBundleList[i];
        }
    }
    return nullptr;
}

bool AssetContainer::IsContainedKind(const AssetType& type) {
    return type.kind == engine::Sprite::kKind || type.kind == engine::Template::kKind ||
           type.kind == "shader" || type.kind == engine::Material::kKind;
}

DEFINE_COMPONENT(AssetContainer);

}  // namespace framework
