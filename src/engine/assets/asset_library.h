#pragma once
// The game's assets, read from the packed bundles. The library reads the
// manifest and the platform bundle (the catalog of global names and the
// dependency lists between bundles), opens bundles on demand with the
// manifest's CRC, and makes assets from their entries: pictures sharing one
// texture per atlas page, templates, scenes, clips, texts, shaders and the
// kinds other modules register (asset_kinds.h).
//
// Assets are shared: the library keeps what it made until DropCache(), and
// whoever holds an asset keeps it alive after that. A library made as a
// shared_ptr can itself be shared (the bundle manager uses the launch's), so
// that the catalog is read and held once.

#include "engine/assets/bundle_file.h"
#include "engine/assets/manifest.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Template;
class Texture;

class AssetLibrary final : public AssetResolver, public std::enable_shared_from_this<AssetLibrary> {
public:
    // Where the bundle files lie: $LL_SHARE_DIR/AssetBundles/Linux when that is
    // set, else share/lantern-lane/AssetBundles/Linux beside the executable's folder.
    static std::filesystem::path DefaultFolder();

    // Reads the manifest and the platform bundle; throws AssetError naming what is wrong.
    explicit AssetLibrary(std::filesystem::path folder = DefaultFolder());
    ~AssetLibrary() override;
    AssetLibrary(const AssetLibrary&) = delete;  // its tables point into each other
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const Manifest& manifest() const { return manifest_; }

    struct Location {
        std::string bundle;
        std::string name;  // own name inside the bundle
    };
    // Where an asset of that kind and global name lives, or nothing.
    std::optional<Location> Locate(std::string_view kind, std::string_view global) const;
    // Every bundle that `bundle` needs, direct or not; empty for one that needs none.
    const std::vector<std::string>& Dependencies(std::string_view bundle) const;

    // Opens a bundle once, checking it against the manifest (BundleFile::OpenShared); it stays
    // open until closed.
    std::shared_ptr<const BundleFile> OpenBundle(std::string_view bundle);
    // Makes `file` the open copy of `bundle`: one its caller opened from another
    // folder (a downloaded copy) or checked itself. It stays until closed.
    void AdoptBundle(std::string_view bundle, std::shared_ptr<const BundleFile> file);
    void CloseBundle(std::string_view bundle);
    bool IsOpen(std::string_view bundle) const { return open_.find(bundle) != open_.end(); }

    // One asset by kind and name: a global name, looked up first in the folder
    // of `near`, or "bundle|own name". Throws AssetError.
    std::shared_ptr<const Asset> Load(std::string_view kind, std::string_view name,
                                      std::string_view near = {});
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name) {
        return std::static_pointer_cast<const T>(Load(T::kKind, name));
    }
    // One asset by bundle and own name; `kind` must match what the bundle holds.
    std::shared_ptr<const Asset> LoadFrom(std::string_view bundle, std::string_view name,
                                          std::string_view kind);
    // The same made afresh and not kept, for an asset whose holder keeps only a part of it.
    std::shared_ptr<const Asset> ReadFrom(std::string_view bundle, std::string_view name,
                                          std::string_view kind);
    // Every asset of a kind in a bundle, in bundle order.
    std::vector<std::shared_ptr<const Asset>> LoadAll(std::string_view bundle, std::string_view kind);
    // The scene `name` from its bundle "scene/<name>", ready for World::LoadScene.
    std::shared_ptr<const Template> LoadScene(std::string_view name);

    // The resolver of templates: nothing when no asset has that name; a broken
    // bundle is logged as an error and gives nothing.
    std::shared_ptr<const Asset> Find(std::string_view kind, std::string_view name,
                                      std::string_view near) override;

    // The atlas pages of a bundle and of every bundle it needs that hold a picture one of them
    // names (all of their pages for bundles packed without that list), made but not yet sent to
    // the card: a screen about to show them sends them over several frames (PageUpload); whoever
    // keeps them keeps them there. Throws AssetError naming a bundle or page that cannot be had.
    std::vector<std::shared_ptr<Texture>> Pages(std::string_view bundle);

    // Forgets the assets made so far; their holders keep them.
    void DropCache();

private:
    // A global name (looked up near `near` first) or "bundle|own name".
    std::optional<Location> Resolve(std::string_view kind, std::string_view name,
                                    std::string_view near) const;
    std::shared_ptr<const Asset> Make(const std::shared_ptr<const BundleFile>& file,
                                      const BundleFile::Entry& entry, std::string_view bundle);
    std::shared_ptr<Texture> Page(const std::shared_ptr<const BundleFile>& file, std::string_view bundle,
                                  std::string_view page);
    std::string GlobalName(std::string_view bundle, std::string_view own) const;

    // Where a catalogued asset lies: its global and own names lie end to end in catalogNames_,
    // and its bundle's name is held once, in bundleNames_, for the thousands of entries that
    // share a few hundred bundles.
    struct Placed {
        std::string_view global;
        const std::string* bundle;
        std::string_view name;
    };

    std::filesystem::path folder_;
    Manifest manifest_;
    std::set<std::string, std::less<>> bundleNames_;
    std::string catalogNames_;
    std::map<std::string, std::vector<Placed>, std::less<>> catalog_;  // kind -> by global name
    // Every catalogued asset by its bundle and own name, for its global name.
    std::vector<const Placed*> byPlace_;
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies_;
    std::map<std::string, std::set<std::string>, std::less<>> pagesDrawn_;  // "bundle|page" by bundle
    std::map<std::string, std::shared_ptr<const BundleFile>, std::less<>> open_;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> cache_;  // "bundle|own"
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> pages_;        // "bundle|page"
};

}  // namespace engine
