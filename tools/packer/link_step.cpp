/*
 * Joins the bundles' indexes into one catalog, resolves each bundle's references against it and
 * writes the results that span bundles. One pass over the indexes fills the lookup tables and a
 * second uses them, so a reference may point into a bundle listed later. Faults found on the way
 * gather in one string and are thrown together before any file is written. Then come the platform
 * bundle, the manifest and, last, the removal of old bundle files.
 */
#include "link_step.h"

#include "bundle_writer.h"
#include "engine/assets/asset_names.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/manifest.h"
#include "pack_error.h"
#include "run.h"

#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace packer {
namespace fs = std::filesystem;
namespace format = engine::bundle;
namespace {

struct Provided {
    std::string bundle, own, where;
    std::string page;  // a picture's atlas page
};

// Every bundle reachable from `start`, without itself.
std::vector<std::string> Closure(const std::string& start,
                                 const std::map<std::string, std::set<std::string>>& direct) {
    // Depth first over the direct needs. A bundle is visited only when it is new to the set, which
    // ends the walk when bundles need each other in a circle, and `start` is left out even if such
    // a circle leads back to it. The set also makes the result sorted.
    std::set<std::string> seen;
    std::function<void(const std::string&)> visit = [&](const std::string& bundle) {
        auto it = direct.find(bundle);
        if (it == direct.end()) return;
        for (auto& next : it->second) {
            if (next != start && seen.insert(next).second) visit(next);
        }
    };
    visit(start);
    return {seen.begin(), seen.end()};
}

// Removes bundle files left by bundles that no longer exist.
void RemoveStale(const fs::path& folder, const std::set<fs::path>& keep) {
    // Paths are gathered first and deleted after the walk, because changing a folder while
    // iterating over it gives no sure result.
    std::vector<fs::path> stale;
    for (auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file() || keep.contains(item.path().lexically_normal())) continue;
        std::ifstream in(item.path(), std::ios::binary);
        std::string magic(format::kMagic.size(), '\0');
        // Only files that begin with the bundle magic are candidates, so the text manifest and
        // other files in the folder stay. A file shorter than the magic fails the read and stays
        // too.
        if (in.read(magic.data(), std::streamsize(magic.size())) && magic == format::kMagic)
            stale.push_back(item.path());
    }
    for (auto& path : stale) fs::remove(path);
}

}  // namespace

void LinkBundles(const LinkJob& job) {
    std::vector<Json> indexes;
    for (auto& path : job.indexes) {
        auto text = ReadFile(path);
        indexes.push_back(Json::parse(text.begin(), text.end()));
    }

    std::map<std::string, std::map<std::string, Provided>> catalog;    // kind -> global name
    std::map<std::string, std::map<std::string, std::string>> owns;    // bundle -> own name -> kind
    std::map<std::string, std::map<std::string, std::string>> pageOf;  // bundle -> own picture -> page
    // Each fault starts with a line break, so the first character is dropped when they are thrown.
    std::string faults;
    for (auto& index : indexes) {
        std::string bundle = index["bundle"];
        if (owns.contains(bundle))
            faults += fmt::format("\nbundle {} is named by two bundle.yaml files", bundle);
        // With the slash added, 'shop' clashes with 'shop/street' but not with 'shopping'.
        for (auto& [other, unused] : owns) {
            if (other.starts_with(bundle + "/") || bundle.starts_with(other + "/"))
                faults +=
                    fmt::format("\nbundles {} and {}: one's file would be the other's folder", other, bundle);
        }
        for (auto& p : index["provides"]) {
            owns[bundle][p["own"]] = p["kind"];
            std::string page = p.value("page", "");
            if (!page.empty()) pageOf[bundle][p["own"]] = page;
            // emplace keeps the first maker of a global name, so on a duplicate `it` still points
            // to that one and the message can name both places.
            auto [it, fresh] =
                catalog[p["kind"]].emplace(p["global"], Provided{bundle, p["own"], p["where"], page});
            if (!fresh)
                faults += fmt::format("\n{}: {} '{}' is also made by {}", p["where"].get<std::string>(),
                                      p["kind"].get<std::string>(), p["global"].get<std::string>(),
                                      it->second.where);
        }
    }

    std::map<std::string, std::set<std::string>> direct;
    std::map<std::string, std::set<std::string>> named;  // bundle -> "bundle|page" of the pictures it names
    // Records the atlas page behind a named picture. Assets without a page are passed over, and
    // the owner in the key keeps equal page names of two bundles apart.
    auto namesPicture = [&](const std::string& bundle, const std::string& owner, const std::string& own) {
        auto pages = pageOf.find(owner);
        if (pages == pageOf.end()) return;
        if (auto page = pages->second.find(own); page != pages->second.end())
            named[bundle].insert(owner + "|" + page->second);
    };
    for (auto& index : indexes) {
        std::string bundle = index["bundle"];
        // Creates the entry even when the bundle refers to nothing, so that it still gets an empty
        // dependency list and a list of pages.
        direct[bundle];
        for (auto& ref : index["refs"]) {
            std::string name = ref["name"], near = ref["near"];
            std::string found, foundOwn;
            // A reference with a kind must resolve, or it becomes a fault. One without a kind is
            // looked up by its exact global name in every kind, and finding nothing is accepted.
            if (ref.contains("kind")) {
                std::string kind = ref["kind"];
                // A name that splits into bundle and own name is looked up in that bundle alone,
                // and the kind must match too. It does not fall back to the candidates below.
                if (auto split = engine::names::SplitResourceName(name)) {
                    auto b = owns.find(split->first);
                    if (b != owns.end() && b->second.contains(split->second) &&
                        b->second[split->second] == kind) {
                        found = split->first;
                        foundOwn = split->second;
                    }
                } else {
                    // The order of the candidates decides: the first one in the catalog wins.
                    for (auto& candidate : engine::names::Candidates(name, near)) {
                        if (auto it = catalog[kind].find(candidate); it != catalog[kind].end()) {
                            found = it->second.bundle;
                            foundOwn = it->second.own;
                            break;
                        }
                    }
                }
                if (found.empty()) {
                    faults += fmt::format("\n{}: {}: no {} named '{}'", ref["where"].get<std::string>(),
                                          ref["key"].get<std::string>(), kind, name);
                    continue;
                }
            } else {
                for (auto& [kind, names] : catalog) {
                    if (auto it = names.find(name); it != names.end()) {
                        found = it->second.bundle;
                        foundOwn = it->second.own;
                    }
                }
            }
            // A picture counts as named even when it lies in the bundle itself, while a dependency
            // is noted only for another bundle.
            if (!found.empty()) namesPicture(bundle, found, foundOwn);
            if (!found.empty() && found != bundle) direct[bundle].insert(found);
        }
    }
    if (!faults.empty()) throw PackError(faults.substr(1));

    Json dependencies = Json::object();
    for (auto& [bundle, needs] : direct) dependencies[bundle] = Closure(bundle, direct);
    // A screen loaded from a bundle draws the pictures that it and the bundles it needs name; a
    // page of those bundles that holds none of them (another store's street) is never drawn there.
    Json pagesDrawn = Json::object();
    for (auto& [bundle, needs] : dependencies.items()) {
        // This must be a copy: adding the needed bundles' pages to `named` itself would leak them
        // into bundles handled later. If shop names shop|1 and needs kit, which names kit|0, shop
        // gets both pages and kit keeps only its own.
        std::set<std::string> pages = named[bundle];
        for (const std::string& need : needs.get<std::vector<std::string>>())
            pages.insert(named[need].begin(), named[need].end());
        pagesDrawn[bundle] = pages;
    }
    Json names = Json::object();
    for (auto& [kind, byName] : catalog) {
        // A kind gets an entry only once it has a name, so the empty kinds that lookups above may
        // have added to the catalog leave no trace. Each global name maps to a pair of bundle and
        // own name.
        for (auto& [global, p] : byName) names[kind][global] = {p.bundle, p.own};
    }
    auto platformPath = job.output / std::string(format::kPlatform);
    auto platformBytes = [](const Json& tree) {
        auto cbor = Json::to_cbor(tree);
        return std::vector<uint8_t>(cbor.begin(), cbor.end());
    };
    auto depsBytes = platformBytes(dependencies), namesBytes = platformBytes(names);
    auto pagesBytes = platformBytes(pagesDrawn);
    // The tables are stored as CBOR, with their encoded length given as the memory size.
    WriteBundle(platformPath, {{std::string(format::kDependencies), std::string(format::kDependenciesEntry),
                                uint32_t(depsBytes.size()), depsBytes},
                               {std::string(format::kCatalog), std::string(format::kCatalogEntry),
                                uint32_t(namesBytes.size()), namesBytes},
                               {std::string(format::kPagesDrawn), std::string(format::kPagesDrawnEntry),
                                uint32_t(pagesBytes.size()), pagesBytes}});

    engine::Manifest manifest;
    manifest.version = job.version;
    // The platform bundle comes from no index, so it has to be put on the list by hand or
    // RemoveStale would delete it. Paths are normalized here as they are there, since they are
    // compared as written.
    std::set<fs::path> keep{platformPath.lexically_normal()};
    for (auto& index : indexes) {
        engine::ManifestBundle bundle{index["bundle"], index["crc"], index["hash"], {}};
        for (auto& asset : index["assets"]) bundle.assets.push_back({asset[0], asset[1]});
        // Has to come before the move below, which empties bundle.name.
        keep.insert((job.output / bundle.name).lexically_normal());
        manifest.bundles.push_back(std::move(bundle));
    }
    // Sorting by name makes the manifest independent of the order in which the indexes were given.
    std::sort(manifest.bundles.begin(), manifest.bundles.end(),
              [](auto& a, auto& b) { return a.name < b.name; });
    std::string text =
        manifest.Write(fmt::format("Bundles={} Platform={}", manifest.bundles.size(), format::kPlatform));
    auto manifestPath = job.output / std::string(format::kManifestFile);
    auto partial = manifestPath;
    partial += ".partial";
    WriteFile(partial, text.data(), text.size());
    fs::rename(partial, manifestPath);
    // Runs last, so old bundles disappear only after the new manifest has taken its place.
    RemoveStale(job.output, keep);
}

}  // namespace packer
