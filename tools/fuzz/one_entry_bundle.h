#pragma once
// What the fuzz targets of bundle entries share: a bundle of one entry, as a
// downloaded bundle holds it, adopted by the asset library over the game's own
// bundles (from $LL_SHARE_DIR), which then reads the entry as the game does.

#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/bundle_format.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fuzz {

inline constexpr std::string_view kBundle = "fuzzed";
inline constexpr std::string_view kEntry = "entry";

inline void Put(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

inline void PutText(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// A bundle of the one entry `entry`, with no checksum to match.
inline std::vector<uint8_t> OneEntryBundle(std::string_view kind, uint32_t memorySize,
                                           std::span<const uint8_t> bytes, std::string_view entry = kEntry) {
    namespace format = engine::bundle;
    std::vector<uint8_t> out;
    PutText(out, format::kMagic);
    Put(out, format::kFormatVersion, 4);
    Put(out, 0, 4);
    Put(out, 1, 4);
    Put(out, kind.size(), 1);
    PutText(out, kind);
    Put(out, entry.size(), 2);
    PutText(out, entry);
    Put(out, memorySize, 4);
    Put(out, 0, 8);
    Put(out, bytes.size(), 8);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// The fuzzer's input read as JSON text, the form a corpus of packed trees is written in; none
// when it is not JSON.
inline std::optional<engine::Json> TreeOf(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto tree = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

inline engine::AssetLibrary& GameLibrary() {
    static const std::shared_ptr<engine::AssetLibrary> library = [] {
        try {
            return std::make_shared<engine::AssetLibrary>();
        } catch (const engine::AssetError& e) {
            // Caught as a refusal, this would refuse every input alike and the run would look clean.
            std::fprintf(stderr,
                         "fuzz: the game's bundles cannot be read (%s); build the bundles target or set "
                         "LL_SHARE_DIR\n",
                         e.what());
            std::exit(1);
        }
    }();
    return *library;
}

// The bundle `bundle` of one entry of that kind, adopted by the library in place of any
// of the game's of that name; the caller closes it.
inline void AdoptOneEntry(std::string_view kind, uint32_t memorySize, std::span<const uint8_t> bytes,
                          std::string_view bundle = kBundle, std::string_view entry = kEntry) {
    GameLibrary().AdoptBundle(bundle,
                              engine::BundleFile::FromBytes(OneEntryBundle(kind, memorySize, bytes, entry), 0,
                                                            std::string(bundle)));
}

// A packed tree as an entry of that kind, read by the library with the loader registered
// for the kind. Throws AssetError naming the bundle and the entry, the refusal expected.
inline std::shared_ptr<const engine::Asset> ReadTree(std::string_view kind, const engine::Json& tree) {
    std::vector<uint8_t> packed = engine::Json::to_cbor(tree);
    AdoptOneEntry(kind, uint32_t(packed.size()), packed);
    struct Closing {
        ~Closing() {
            GameLibrary().CloseBundle(kBundle);
            GameLibrary().DropCache();
        }
    } closing;
    return GameLibrary().ReadFrom(kBundle, kEntry, kind);
}

}  // namespace fuzz
