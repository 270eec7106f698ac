/*
 * Turns names into loaded assets from a folder of bundles. The constructor reads the manifest and
 * the platform bundle's trees, and builds two sorted indexes over the same catalog entries: by
 * kind and global name, and by bundle and own name. A load resolves the name to a bundle and
 * entry, opens the bundle if need be, makes the asset by its kind and caches it. Sprites lead to
 * atlas pages, which are held weakly and unpack later through callbacks that share ownership of
 * the bundle's file. The library's maps have no lock; a page's packed bytes have their own.
 */
#include "engine/assets/asset_library.h"

#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_names.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/packed_tree.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/template.h"

#include <fmt/format.h>
#include <zlib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <tuple>

namespace engine {
namespace {

// One form for several uses: the asset cache, the page map, the fallback global name, and the page
// names in the list of drawn pages, which must be written the same way ("ui|page0") to match.
std::string Key(std::string_view bundle, std::string_view name) {
    return std::string(bundle) + "|" + std::string(name);
}

// Turns a JSON error into an AssetError that names the bundle and the asset; other exceptions pass
// through as they are.
Json DecodeTree(std::span<const uint8_t> bytes, std::string_view bundle, std::string_view name) {
    try {
        return DecodePackedTree(bytes);
    } catch (const Json::exception& e) {
        throw AssetError(fmt::format("bundle {}: asset '{}' is corrupt ({})", bundle, name, e.what()));
    }
}

// Starts unpacking an atlas page's pixels (its entry's bytes after width and height). One
// from a bundle whose CRC was checked skips the zlib stream's own checksum, which cost a
// quarter of the unpacking and guards bytes the CRC has covered already: only the stream's
// header is checked, and its trailer left out.
bool StartUnpacking(z_stream& stream, std::span<const uint8_t> packed, bool checked) {
    if (!checked) {
        stream.next_in = const_cast<Bytef*>(packed.data());
        stream.avail_in = uInt(packed.size());
        return inflateInit(&stream) == Z_OK;
    }
    constexpr size_t kHeader = 2, kTrailer = 4;
    if (packed.size() < kHeader + kTrailer) return false;
    // The usual first bytes 0x78 0x9c pass: the low four bits of 0x78 are 8 (deflate), the high
    // four are 7 (a 32 KB window), bit 0x20 of the flags is clear (no preset dictionary), and 0x78
    // * 256 + 0x9c = 30876 = 31 * 996.
    unsigned method = packed[0], flags = packed[1];
    bool header = (method & 0x0f) == Z_DEFLATED && (method >> 4) <= 7 && !(flags & 0x20) &&
                  (method * 256 + flags) % 31 == 0;
    if (!header) return false;
    stream.next_in = const_cast<Bytef*>(packed.data() + kHeader);
    stream.avail_in = uInt(packed.size() - kHeader - kTrailer);
    // Negative window bits make zlib expect a bare deflate stream. With a positive value it would
    // look for the header that was just stepped over.
    return inflateInit2(&stream, -MAX_WBITS) == Z_OK;
}

// An atlas page's pixels from its entry (width, height, then the zlib-packed pixels) a band
// of rows at a time, for the graphics card: a few hundred kilobytes at once instead of the
// whole page. False when they do not unpack to the size it gives, even if bands were given.
bool UnpackPageInBands(std::span<const uint8_t> bytes, uint32_t width, uint32_t height, bool checked,
                       const Texture::Band& band) {
    constexpr uint32_t kBandRows = 64;
    z_stream stream{};
    // The caller must have made sure of the 8 bytes of width and height, as subspan does not
    // check. A failed start leaves nothing for inflateEnd to release, hence the plain return.
    if (!StartUnpacking(stream, bytes.subspan(8), checked)) return false;
    const size_t rowBytes = size_t(width) * 4;
    // One buffer serves every band, so `band` must use or copy the rows before it returns. A page
    // 1024 wide needs 1024 * 4 * 64 = 262144 bytes; one of fewer than 64 rows gets just its own
    // height.
    std::vector<uint8_t> buffer(rowBytes * std::min(kBandRows, height));
    int status = Z_OK;
    uint32_t row = 0;
    while (row < height) {
        // The last band may be shorter: 150 rows go out as 64, 64 and 22.
        uint32_t rows = std::min(kBandRows, height - row);
        stream.next_out = buffer.data();
        stream.avail_out = uInt(rowBytes * rows);
        while (stream.avail_out > 0 && status == Z_OK) status = inflate(&stream, Z_NO_FLUSH);
        if (stream.avail_out > 0) break;  // ended or failed short of the band
        band(int(row), int(rows), buffer.data());
        row += rows;
    }
    // Every row is out: the packed pixels must end here, not go on.
    if (row == height && status == Z_OK) {
        // The output can fill up before zlib has met the end of the stream, which leaves the
        // status at Z_OK. Room for one more byte lets it go on to the end; if that byte gets
        // written, the stream holds more than the page and counts as corrupt.
        uint8_t beyond = 0;
        stream.next_out = &beyond;
        stream.avail_out = 1;
        status = inflate(&stream, Z_FINISH);
        if (stream.avail_out == 0) status = Z_DATA_ERROR;
    }
    // Without the trailer, the stream must take up every byte up to it.
    if (checked && stream.avail_in != 0) status = Z_DATA_ERROR;
    // Reached on failure too, since the loop above breaks instead of returning; zlib's state would
    // leak otherwise.
    inflateEnd(&stream);
    return row == height && status == Z_STREAM_END;
}

// The same all at once, or nothing.
std::vector<uint8_t> UnpackPage(std::span<const uint8_t> bytes, uint32_t width, uint32_t height,
                                bool checked) {
    // Sized for the whole page first, so each band can be copied straight to its place: the band
    // that starts at row 64 goes to byte 64 * rowBytes.
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    const size_t rowBytes = size_t(width) * 4;
    bool unpacked =
        UnpackPageInBands(bytes, width, height, checked, [&](int firstRow, int rows, const uint8_t* band) {
            std::memcpy(&pixels[size_t(firstRow) * rowBytes], band, size_t(rows) * rowBytes);
        });
    // Bands copied before a failure are thrown away with the rest. Page() refuses a width or
    // height of zero, so an empty result can only mean failure to its callback.
    if (!unpacked) return {};
    return pixels;
}

// Reads exactly N numbers from the list under `key`. A missing key or an element that is not a
// number throws a JSON exception, a wrong length a DataError; Make() turns both into an AssetError
// naming the asset.
template <int N>
glm::vec<N, float> Vector(const Json& tree, const char* key) {
    glm::vec<N, float> out(0);
    const Json& list = tree.at(key);
    if (!list.is_array() || list.size() != size_t(N))
        throw DataError(fmt::format("{}: expected {} numbers", key, N));
    for (int i = 0; i < N; ++i) out[i] = list[i].get<float>();
    return out;
}

// An atlas page's packed pixels, to be had again whenever they are unpacked: read from the
// open bundle's file, which keeps only its index and its checks. The bytes read to make the
// page serve its first unpacking, which follows at once, and are then let go.
class PackedPage {
public:
    // `entry` must belong to `file`, because only its address is kept and the shared file is what
    // keeps it valid.
    PackedPage(std::shared_ptr<const BundleFile> file, const BundleFile::Entry& entry,
               BundleFile::EntryBytes bytes)
        : file_(std::move(file)), entry_(&entry), first_(std::move(bytes).ToVector()) {}
    // Gives `use` the bytes (on any thread); false, saying why, when the file was cut or
    // changed since it was opened.
    bool Read(const std::function<void(std::span<const uint8_t>)>& use, std::string& why) const {
        // The swap hands the first bytes to a single caller and leaves the member empty. The lock
        // covers just the swap, so a slow unpacking in `use` does not hold up another thread,
        // which finds nothing here and reads the file instead.
        std::vector<uint8_t> first;
        {
            std::lock_guard lock(mutex_);
            first.swap(first_);
        }
        if (!first.empty()) {
            use(first);
            return true;
        }
        // `use` runs inside the try as well, so an AssetError thrown by it would be reported as a
        // failed read.
        try {
            auto bytes = file_->Bytes(*entry_);
            use(bytes);
            return true;
        } catch (const AssetError& e) {
            why = e.what();
            return false;
        }
    }

private:
    std::shared_ptr<const BundleFile> file_;
    const BundleFile::Entry* entry_;  // in the file's index, which lives as long as the file
    mutable std::mutex mutex_;
    mutable std::vector<uint8_t> first_;
};

// Puts four bytes together lowest first, whatever the machine's own order: 00 04 00 00 gives 1024.
// The caller checks that at + 4 bytes are there.
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(bytes[at + i]) << (8 * i);
    return v;
}

}  // namespace

// An LL_SHARE_DIR that is set but empty counts as unset. Otherwise the folder is found from the
// executable: /opt/game/bin/run leads to /opt/game/share/lantern-lane. If the link cannot be read,
// the path comes out relative, starting at "share".
std::filesystem::path AssetLibrary::DefaultFolder() {
    std::filesystem::path share;
    if (const char* dir = std::getenv("LL_SHARE_DIR"); dir && *dir) {
        share = dir;
    } else {
        std::error_code error;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        share = exe.parent_path().parent_path() / "share" / "lantern-lane";
    }
    return share / "AssetBundles" / std::string(bundle::kPlatform);
}

// Reads all the indexes up front and throws AssetError when the manifest, or a tree that is
// required, is missing or corrupt. The other bundles are opened on first use.
AssetLibrary::AssetLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    auto manifestPath = folder_ / std::string(bundle::kManifestFile);
    std::ifstream in(manifestPath, std::ios::binary);
    if (!in) throw AssetError(fmt::format("the asset manifest {} is missing", manifestPath.string()));
    std::stringstream text;
    text << in.rdbuf();
    auto manifest = Manifest::Parse(text.str());
    if (!manifest)
        throw AssetError(fmt::format("the asset manifest {} has no version line", manifestPath.string()));
    manifest_ = std::move(*manifest);

    // The platform bundle is opened without a CRC: the manifest does not list it.
    auto platform =
        BundleFile::Open(folder_ / std::string(bundle::kPlatform), 0, std::string(bundle::kPlatform));
    auto readTree = [&](std::string_view entryName) {
        const auto* entry = platform->Find(entryName);
        if (!entry) throw AssetError(fmt::format("bundle {} has no {}", bundle::kPlatform, entryName));
        auto bytes = platform->Bytes(*entry);
        return DecodeTree(bytes, bundle::kPlatform, entryName);
    };
    Json dependencies = readTree(bundle::kDependenciesEntry);
    Json catalog = readTree(bundle::kCatalogEntry);
    std::optional<Json> pagesDrawn;
    // This tree may be absent; pagesDrawn_ then stays empty and Pages() leaves out no page.
    if (platform->Find(bundle::kPagesDrawnEntry)) pagesDrawn = readTree(bundle::kPagesDrawnEntry);
    try {
        for (auto& [name, list] : dependencies.items())
            dependencies_[name] = list.get<std::vector<std::string>>();
        if (pagesDrawn) {
            for (auto& [name, list] : pagesDrawn->items()) {
                // Made even when the list is empty, and that matters: a bundle listed with no
                // pages gets none from Pages(), while a bundle that is not listed gets them all.
                auto& pages = pagesDrawn_[name];
                for (auto& page : list) pages.insert(page.get<std::string>());
            }
        }
        // The names' room first, so that the views into it stay where they are.
        size_t letters = 0;
        // Counts the same two strings that keep() stores for each entry: global "kit/pot" and own
        // name "pot" take 7 + 3 letters. A string given to keep() but not counted here could make
        // the buffer grow and leave the earlier views dangling.
        for (auto& [kind, names] : catalog.items())
            for (auto& [global, where] : names.items())
                letters += global.size() + where.at(1).get_ref<const std::string&>().size();
        catalogNames_.reserve(letters);
        auto keep = [&](std::string_view text) {
            size_t at = catalogNames_.size();
            catalogNames_ += text;
            return std::string_view(catalogNames_).substr(at, text.size());
        };
        size_t entries = 0;
        for (auto& [kind, names] : catalog.items()) {
            auto& byName = catalog_[kind];
            byName.reserve(names.size());
            for (auto& [global, where] : names.items()) {
                // Each bundle name is stored once, as insert returns the string already there for
                // a repeat. Entries share its address.
                const std::string& bundle = *bundleNames_.insert(where.at(0).get<std::string>()).first;
                byName.push_back({keep(global), &bundle, keep(where.at(1).get_ref<const std::string&>())});
            }
            // A tree's keys are unique; sorted here rather than trusting the order they come in.
            std::ranges::sort(byName, {}, &Placed::global);
            entries += byName.size();
        }
        // Filled only once each kind's list is complete and sorted. Growing or sorting those lists
        // afterwards would leave these pointers dangling or aimed at other entries.
        byPlace_.reserve(entries);
        for (auto& [kind, byName] : catalog_)
            for (const Placed& placed : byName) byPlace_.push_back(&placed);
        // Bundle and own name come first because GlobalName() searches by them. The global name
        // settles ties, so an entry listed under two global names gives the alphabetically first
        // one on each run.
        std::ranges::sort(byPlace_, [](const Placed* a, const Placed* b) {
            return std::tie(*a->bundle, a->name, a->global) < std::tie(*b->bundle, b->name, b->global);
        });
    } catch (const Json::exception& e) {
        throw AssetError(fmt::format("bundle {}: the catalog is corrupt ({})", bundle::kPlatform, e.what()));
    }
}

AssetLibrary::~AssetLibrary() = default;

// Finds the kind, then searches its list by halves, which relies on the constructor's sort by
// global name. An unknown kind and an unknown name both give nullopt.
std::optional<AssetLibrary::Location> AssetLibrary::Locate(std::string_view kind,
                                                           std::string_view global) const {
    auto byKind = catalog_.find(kind);
    if (byKind == catalog_.end()) return std::nullopt;
    const std::vector<Placed>& byName = byKind->second;
    auto it = std::ranges::lower_bound(byName, global, {}, &Placed::global);
    // The search stops at the first name not less than the wanted one, so "kit/pot" may land on
    // "kit/tray"; only an equal name counts.
    if (it == byName.end() || it->global != global) return std::nullopt;
    return Location{*it->bundle, std::string(it->name)};
}

// A bundle with no entry gets one shared empty list, so the returned reference is valid either
// way.
const std::vector<std::string>& AssetLibrary::Dependencies(std::string_view bundle) const {
    static const std::vector<std::string> none;
    auto it = dependencies_.find(bundle);
    return it == dependencies_.end() ? none : it->second;
}

// Gives the file already open, or opens it with the CRC from the manifest and keeps it. A failure
// throws before anything is stored, so the next call tries again.
std::shared_ptr<const BundleFile> AssetLibrary::OpenBundle(std::string_view bundle) {
    if (auto it = open_.find(bundle); it != open_.end()) return it->second;
    const ManifestBundle* listed = manifest_.Find(bundle);
    if (!listed) throw AssetError(fmt::format("bundle {} is not in the manifest", bundle));
    auto file = BundleFile::OpenShared(folder_ / std::string(bundle), listed->crc, std::string(bundle));
    open_.emplace(std::string(bundle), file);
    return file;
}

// Puts a file opened elsewhere in place, over one already held under that name. It is not looked
// up in the manifest, and later OpenBundle() calls return it as it is. Pages made before go on
// reading from their earlier file.
void AssetLibrary::AdoptBundle(std::string_view bundle, std::shared_ptr<const BundleFile> file) {
    open_.insert_or_assign(std::string(bundle), std::move(file));
}

// Lets go of the library's own reference only. Atlas pages still in use hold the file too, so it
// lives until they are gone; cached assets stay, and the next OpenBundle() opens the file anew.
void AssetLibrary::CloseBundle(std::string_view bundle) {
    if (auto it = open_.find(bundle); it != open_.end()) open_.erase(it);
}

// The way back from a place in a bundle to its global name. An entry the catalog does not list is
// named by its place instead, as "ui|pot".
std::string AssetLibrary::GlobalName(std::string_view bundle, std::string_view own) const {
    // Shows each entry as a (bundle, own name) pair, the leading part of the order byPlace_ is
    // sorted in. The two orders must stay in step for the search to work.
    auto it = std::ranges::lower_bound(byPlace_, std::pair(bundle, own), {}, [](const Placed* placed) {
        return std::pair<std::string_view, std::string_view>(*placed->bundle, placed->name);
    });
    bool found = it != byPlace_.end() && *(*it)->bundle == bundle && (*it)->name == own;
    return found ? std::string((*it)->global) : Key(bundle, own);
}

// A name that already gives its bundle is split and returned without a look at the catalog, so a
// wrong one shows up only when it is loaded. Other names are tried as candidates made with `near`,
// in order, and the first one the catalog has for this kind wins.
std::optional<AssetLibrary::Location> AssetLibrary::Resolve(std::string_view kind, std::string_view name,
                                                            std::string_view near) const {
    if (auto split = names::SplitResourceName(name)) return Location{split->first, split->second};
    for (auto& candidate : names::Candidates(name, near)) {
        if (auto where = Locate(kind, candidate)) return where;
    }
    return std::nullopt;
}

std::shared_ptr<const Asset> AssetLibrary::Load(std::string_view kind, std::string_view name,
                                                std::string_view near) {
    auto where = Resolve(kind, name, near);
    if (!where) throw AssetError(fmt::format("no {} named '{}'", kind, name));
    return LoadFrom(where->bundle, where->name, kind);
}

// Later calls return the same object until DropCache(). The cache is filled only after the asset
// was made, so a failed load leaves no trace and is tried afresh.
std::shared_ptr<const Asset> AssetLibrary::LoadFrom(std::string_view bundle, std::string_view name,
                                                    std::string_view kind) {
    std::string key = Key(bundle, name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto asset = ReadFrom(bundle, name, kind);
    cache_.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<const Asset> AssetLibrary::ReadFrom(std::string_view bundle, std::string_view name,
                                                    std::string_view kind) {
    auto file = OpenBundle(bundle);
    const BundleFile::Entry* entry = file->Find(name);
    if (!entry) throw AssetError(fmt::format("bundle {} has no asset '{}'", bundle, name));
    // Names given with their bundle come here without a catalog lookup, so their kind is first
    // checked at this point. Callers that cast the result to a type depend on it.
    if (entry->kind != kind)
        throw AssetError(
            fmt::format("bundle {}: '{}' is of kind {}, not {}", bundle, name, entry->kind, kind));
    return Make(file, *entry, bundle);
}

// Goes through LoadFrom(), so assets loaded before are shared. The first one that fails throws,
// and the whole list is lost.
std::vector<std::shared_ptr<const Asset>> AssetLibrary::LoadAll(std::string_view bundle,
                                                                std::string_view kind) {
    std::vector<std::shared_ptr<const Asset>> out;
    // Held for the whole loop: the loader of an entry may use the library, and the entries walked
    // here live in this file.
    auto file = OpenBundle(bundle);
    for (auto& entry : file->entries()) {
        if (entry.kind == kind) out.push_back(LoadFrom(bundle, entry.name, kind));
    }
    return out;
}

// Scene "town" is the entry "town" of bundle "scene/town". The cast is unchecked and relies on the
// loader for the scene kind making a Template; a replacement loader must do so too.
std::shared_ptr<const Template> AssetLibrary::LoadScene(std::string_view name) {
    return std::static_pointer_cast<const Template>(
        LoadFrom("scene/" + std::string(name), name, bundle::kScene));
}

// The lenient form of Load(): an unknown name gives null without a word, while an asset that
// exists but fails to load is logged and also gives null.
std::shared_ptr<const Asset> AssetLibrary::Find(std::string_view kind, std::string_view name,
                                                std::string_view near) {
    auto where = Resolve(kind, name, near);
    if (!where) return nullptr;
    try {
        return LoadFrom(where->bundle, where->name, kind);
    } catch (const std::runtime_error& e) {
        log::Error("{}", e.what());
        return nullptr;
    }
}

// Assets still held elsewhere live on, but the next load makes a second object beside them. Open
// bundles stay open, and pages that only dropped sprites held are freed, since pages_ does not own
// them.
void AssetLibrary::DropCache() { cache_.clear(); }

// Gathers the atlas pages of the bundle and of its listed dependencies, those first and its own
// last. Throws if one of these bundles cannot be opened.
std::vector<std::shared_ptr<Texture>> AssetLibrary::Pages(std::string_view bundle) {
    std::vector<std::string> bundles = Dependencies(bundle);
    bundles.emplace_back(bundle);
    // Pages that hold no picture any of these bundles names are never drawn on its screen.
    auto drawn = pagesDrawn_.find(bundle);
    std::vector<std::shared_ptr<Texture>> pages;
    for (const std::string& name : bundles) {
        // Opened as a picture of it would open it, if nothing has yet.
        auto file = OpenBundle(name);
        // The drawn list is looked up for the bundle asked for, but its names carry the bundle
        // that owns the page, so a dependency's page appears there as "common|page0".
        for (const BundleFile::Entry& entry : file->entries()) {
            if (entry.kind != bundle::kAtlas) continue;
            if (drawn != pagesDrawn_.end() && !drawn->second.contains(Key(name, entry.name))) continue;
            pages.push_back(Page(file, name, entry.name));
        }
    }
    return pages;
}

// Turns an entry's bytes into an asset by its kind. Kinds not built in here go to a registered
// loader, or become a DataAsset, and data errors come out as AssetErrors that name the bundle and
// the entry.
std::shared_ptr<const Asset> AssetLibrary::Make(const std::shared_ptr<const BundleFile>& file,
                                                const BundleFile::Entry& entry, std::string_view bundle) {
    auto bytes = file->Bytes(entry);
    std::string global = GlobalName(bundle, entry.name);
    std::shared_ptr<Asset> asset;
    try {
        if (entry.kind == bundle::kText || entry.kind == bundle::kShader) {
            std::string text(bytes.begin(), bytes.end());
            if (entry.kind == bundle::kText) {
                auto t = std::make_shared<TextAsset>();
                t->text = std::move(text);
                asset = t;
            } else {
                auto s = std::make_shared<ShaderSource>();
                s->source = std::move(text);
                asset = s;
            }
        } else if (entry.kind == bundle::kSprite) {
            Json tree = DecodeTree(bytes, bundle, entry.name);
            auto sprite = std::make_shared<Sprite>();
            // The page is looked for in the sprite's own bundle. Sprites on the same page share
            // one texture, and each keeps it alive.
            sprite->texture = Page(file, bundle, tree.at("page").get<std::string>());
            sprite->uv = Vector<4>(tree, "uv");
            sprite->size = Vector<2>(tree, "size");
            sprite->pivot = Vector<2>(tree, "pivot");
            sprite->border = Vector<4>(tree, "border");
            asset = sprite;
        } else if (entry.kind == bundle::kClip) {
            Json tree = DecodeTree(bytes, bundle, entry.name);
            auto clip = std::make_shared<AudioClip>();
            clip->seconds = tree.at("seconds").get<double>();
            clip->ogg = tree.at("ogg").get_binary();
            asset = clip;
        } else if (entry.kind == bundle::kAtlas || entry.kind == bundle::kDependencies ||
                   entry.kind == bundle::kCatalog || entry.kind == bundle::kPagesDrawn) {
            // Pages are reached through sprites or Pages(), and the index trees are read by the
            // constructor, so asking for one by name is an error.
            throw AssetError(fmt::format("bundle {}: '{}' is a {}, which is not loaded by name", bundle,
                                         entry.name, entry.kind));
        } else {
            Json tree = DecodeTree(bytes, bundle, entry.name);
            // Taken now because the DataAsset branch below moves the tree away.
            std::string source = SourceFileOf(tree);
            if (const AssetLoader* loader = FindAssetKind(entry.kind)) {
                // The views in AssetSource point at locals of this call and at the caller's
                // strings, so a loader must copy what it wants to keep. It may load other assets
                // through the library passed here.
                asset = (*loader)(tree, AssetSource{entry.kind, global, bundle, source, *this});
            } else {
                auto data = std::make_shared<DataAsset>();
                data->root = std::move(tree);
                data->file = std::move(source);
                asset = data;
            }
            if (!asset)
                throw AssetError(fmt::format("bundle {}: the {} loader made nothing of '{}'", bundle,
                                             entry.kind, entry.name));
        }
    } catch (const DataError& e) {
        throw AssetError(fmt::format("bundle {}: {} '{}': {}", bundle, entry.kind, entry.name, e.what()));
    } catch (const Json::exception& e) {
        throw AssetError(
            fmt::format("bundle {}: {} '{}' is corrupt ({})", bundle, entry.kind, entry.name, e.what()));
    }
    // Set last, for every kind, so it replaces a name the loader may have given.
    asset->name = global;
    return asset;
}

// Finds or makes the texture of an atlas page. The size is read and checked at once, while the
// pixels wait for the callbacks below.
std::shared_ptr<Texture> AssetLibrary::Page(const std::shared_ptr<const BundleFile>& file,
                                            std::string_view bundle, std::string_view page) {
    std::string key = Key(bundle, page);
    // The map holds weak references: a page in use is shared, and one whose last user has gone is
    // made again and its entry overwritten at the end.
    if (auto it = pages_.find(key); it != pages_.end()) {
        if (auto texture = it->second.lock()) return texture;
    }
    const BundleFile::Entry* entry = file->Find(page);
    if (!entry || entry->kind != bundle::kAtlas)
        throw AssetError(fmt::format("bundle {} has no atlas page '{}'", bundle, page));
    auto bytes = file->Bytes(*entry);
    if (bytes.size() < 8)
        throw AssetError(fmt::format("bundle {}: atlas page '{}' is truncated", bundle, page));
    uint32_t width = ReadU32(bytes, 0), height = ReadU32(bytes, 4);
    // The upper limit also keeps the sums in range: at 16384 wide, a band of 64 rows is 4194304
    // bytes, which fits zlib's 32-bit count, and a full page is 1 GiB.
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        throw AssetError(fmt::format("bundle {}: atlas page '{}' is {} x {}", bundle, page, width, height));
    // Unpacked when first drawn or read, and again when they are wanted once the card has
    // them: the page holds its bundle's file for that, not a packed copy beside the card's.
    auto packed = std::make_shared<PackedPage>(file, *entry, std::move(bytes));
    // The callbacks get a string of their own, as `bundle` and `page` are views that may be gone
    // by the time they run. They do not capture the library either, so a texture can outlive it.
    std::string where = fmt::format("bundle {}: atlas page '{}'", bundle, page);
    bool checked = file->checked();
    // Two ways to the same pixels, all at once or in bands. Both share `packed`, so whichever runs
    // first uses up the bytes already read and later runs read the file.
    auto texture = Texture::FromSource(
        int(width), int(height),
        [packed, width, height, checked, where] {
            std::vector<uint8_t> pixels;
            std::string why;
            bool read = packed->Read(
                [&](std::span<const uint8_t> bytes) { pixels = UnpackPage(bytes, width, height, checked); },
                why);
            if (!read)
                log::Error("{} cannot be read again ({}); it shows clear", where, why);
            else if (pixels.empty())
                log::Error("{} is corrupt; it shows clear", where);
            return pixels;
        },
        Texture::Filter::Linear,
        [packed, width, height, checked, where](const Texture::Band& band) {
            // Kept apart from `read`, because a file that cannot be read and bytes that do not
            // unpack are logged differently.
            bool unpacked = false;
            std::string why;
            bool read = packed->Read(
                [&](std::span<const uint8_t> bytes) {
                    unpacked = UnpackPageInBands(bytes, width, height, checked, band);
                },
                why);
            if (!read)
                log::Error("{} cannot be read again ({}); it shows clear", where, why);
            else if (!unpacked)
                log::Error("{} is corrupt; it shows clear", where);
            // False may come after some bands were already handed over, so the receiver cannot
            // count on having been given nothing.
            return read && unpacked;
        });
    texture->SetPixelsPerUnit(float(bundle::kAtlasPixelsPerUnit));
    // A picture of it is being loaded, so it is about to be drawn: unpacked meanwhile.
    texture->PrepareInBackground();
    pages_[key] = texture;
    return texture;
}

}  // namespace engine
