// What a downloaded bundle's entries hold, read by the asset library as the
// game reads them: a picture and its atlas page, a sound clip, a text, a
// shader, a template, a scene or a material each gives its asset or an
// AssetError or DataError naming it, never a crash. The input's first byte
// picks the kind, the next four are the entry's memory size and the rest its
// bytes; the game's own bundles, from $LL_SHARE_DIR, stand around it.
#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/bundle_format.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kBundle = "fuzzed";
constexpr std::string_view kEntry = "entry";

namespace format = engine::bundle;
constexpr std::array<std::string_view, 7> kKinds{format::kSprite, format::kAtlas,    format::kClip,
                                                 format::kText,   format::kTemplate, format::kScene,
                                                 "material"};

void Put(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void PutText(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// A bundle of one entry, with no checksum to match.
std::vector<uint8_t> OneEntryBundle(std::string_view kind, uint32_t memorySize, const uint8_t* data,
                                    size_t size) {
    std::vector<uint8_t> out;
    PutText(out, format::kMagic);
    Put(out, format::kFormatVersion, 4);
    Put(out, 0, 4);
    Put(out, 1, 4);
    Put(out, kind.size(), 1);
    PutText(out, kind);
    Put(out, kEntry.size(), 2);
    PutText(out, kEntry);
    Put(out, memorySize, 4);
    Put(out, 0, 8);
    Put(out, size, 8);
    out.insert(out.end(), data, data + size);
    return out;
}

engine::AssetLibrary& Library() {
    static const std::shared_ptr<engine::AssetLibrary> library = std::make_shared<engine::AssetLibrary>();
    return *library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    std::string_view kind = kKinds[data[0] % kKinds.size()];
    uint32_t memorySize = 0;
    std::memcpy(&memorySize, data + 1, 4);
    engine::AssetLibrary& library = Library();
    try {
        library.AdoptBundle(kBundle, engine::BundleFile::FromBytes(
                                         OneEntryBundle(kind, memorySize, data + 5, size - 5), 0, "fuzzed"));
        if (kind == format::kAtlas) {
            for (const auto& page : library.Pages(kBundle)) (void)page->pixels();
        } else {
            (void)library.ReadFrom(kBundle, kEntry, kind);
        }
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    } catch (const engine::DataError&) {   // NOLINT(bugprone-empty-catch): the refusal expected
    }
    library.CloseBundle(kBundle);
    library.DropCache();
    return 0;
}
