#pragma once
// Holds loaded assets under a tag, so that a stage or a panel can keep a group
// of them alive and give the whole group back at once. Each asset is retained
// once per tag however often it is added. It does nothing while the
// framework's object cache keeps the assets itself. Not registered at
// start-up: whoever wants it adds and registers it.

#include "framework/assets/loaded_asset.h"
#include "framework/core/services.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shell {

class AssetsReferenceService : public framework::ServiceBehaviour {
    COMPONENT(AssetsReferenceService, framework::ServiceBehaviour)

public:
    void AddAssetRef(const std::string& tag, const std::shared_ptr<framework::LoadedAsset>& asset);
    // Releases the tag's assets once each; the tag keeps an empty list.
    void ClearAssetsRef(const std::string& tag);
    void ClearAllAsset();
    size_t CountOf(const std::string& tag) const;

protected:
    void OnDestroy() override;

private:
    std::map<std::string, std::vector<std::shared_ptr<framework::LoadedAsset>>, std::less<>> assets_;
};

}  // namespace shell
