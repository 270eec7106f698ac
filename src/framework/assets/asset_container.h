#pragma once
// A component that lists assets by resource name, or holds them directly,
// and finds or loads them by name or by position. What it loads is held in
// its release list and given back when it is destroyed.

#include "engine/scene/fields.h"
#include "framework/assets/resource_name.h"
#include "framework/assets/resource_util.h"
#include "framework/core/zuv_behaviour.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework {

struct AssetItem {
    std::string assetPathName;  // "bundle|asset"
    std::string AssetType;
    STRUCT_FIELDS(AssetItem, assetPathName, AssetType)
};

struct TypedAssetList {
    std::string assetName;
    std::vector<AssetPtr> objectList;
};

class AssetContainer : public ZuvBehaviour {
    COMPONENT(AssetContainer, ZuvBehaviour)

public:
    std::vector<AssetItem> assetBundleList;
    FIELDS(assetBundleList)
    std::vector<TypedAssetList> allTypesAsset;
    std::vector<AssetPtr> assetList;
    const std::vector<AssetPtr>& AssetList() const { return assetList; }

    // The first object of the type in the first list of that name.
    template <class T>
    std::shared_ptr<const T> GetObjectByAssetName(std::string_view name) const {
        for (const auto& list : allTypesAsset) {
            if (list.assetName == name) return FirstOf<T>(list);
        }
        return nullptr;
    }
    template <class T>
    std::shared_ptr<const T> GetObjectByIndex(size_t index) const {
        return index < allTypesAsset.size() ? FirstOf<T>(allTypesAsset[index]) : nullptr;
    }

    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetByAssetName(std::string_view name, AssetLoadCallback<T> callback) {
        const AssetItem* item = FindItem(name);
        return item ? LoadAsset<T>(*item, std::move(callback)) : nullptr;
    }
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetByIndex(size_t index, AssetLoadCallback<T> callback) {
        return index < assetBundleList.size() ? LoadAsset<T>(assetBundleList[index], std::move(callback))
                                              : nullptr;
    }
    // Pictures, templates, shaders and materials; anything else loads nothing.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAsset(const AssetItem& item, AssetLoadCallback<T> callback) {
        auto name = SplitResourceName(item.assetPathName);
        if (!name || !IsContainedKind(AssetTypeOf<T>())) return nullptr;
        AssetLoadCallback<T> whileAlive;
        if (callback) whileAlive = BoundTo(object(), std::move(callback));
        return ResourceUtil::LoadAssetToReleaseList<T>(name->bundle, name->asset, std::move(whileAlive),
                                                       this);
    }

    // The item whose asset is that name, remembered once found.
    const AssetItem* FindItem(std::string_view name);
    size_t rememberedCount() const { return AssetDic.size(); }

private:
    template <class T>
    static std::shared_ptr<const T> FirstOf(const TypedAssetList& list) {
        for (const auto& object : list.objectList) {
            if (auto typed = std::dynamic_pointer_cast<const T>(object)) return typed;
        }
        return nullptr;
    }
    static bool IsContainedKind(const AssetType& type);

    std::map<std::string, size_t, std::less<>> AssetDic;  // asset name -> position in assetBundleList
};

}  // namespace framework
