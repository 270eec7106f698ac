#pragma once
// Kinds of asset made from packed YAML trees. A module registers a loader for
// its kind (an animation rig, a level table...) and the asset library calls
// it with the tree; a kind nobody registered loads as a DataAsset holding the
// tree itself. Templates, scenes and materials are registered by the library.

#include "engine/scene/fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetLibrary;

// A packed YAML tree of a kind that no module turns into a type of its own.
class DataAsset : public Asset {
public:
    static constexpr std::string_view kKind = "data";
    JsonBox root;
    std::string file;
};

// What a loader is told about the asset it makes.
struct AssetSource {
    std::string_view kind;
    std::string_view name;    // global name, "kit/pot"
    std::string_view bundle;  // the bundle it came from
    std::string_view file;    // the source file, "assets/kit/pot.yaml"
    AssetLibrary& library;    // for the assets it refers to
};

// Makes an asset from its tree; throws DataError (naming the key) on bad data.
using AssetLoader = std::function<std::shared_ptr<Asset>(const Json& tree, const AssetSource& source)>;

void RegisterAssetKind(std::string kind, AssetLoader loader);
// The loader for a kind, or null.
const AssetLoader* FindAssetKind(std::string_view kind);

// A loader registered only while this lives: it then gives the kind back the
// loader it had before, or none. For owners that come and go within one
// process (a set of bundles opened, used and closed), so that what the next
// owner finds does not depend on who came before.
class ScopedAssetKind {
public:
    ScopedAssetKind(std::string kind, AssetLoader loader);
    ~ScopedAssetKind();
    ScopedAssetKind(const ScopedAssetKind&) = delete;
    ScopedAssetKind& operator=(const ScopedAssetKind&) = delete;

private:
    std::string kind_;
    AssetLoader previous_;  // empty when the kind had none
};

// "assets/kit/pot.yaml" from a tree's "#src": "assets/kit/pot.yaml:1".
std::string SourceFileOf(const Json& tree);

}  // namespace engine
