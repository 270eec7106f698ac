// What a downloaded bundle's entries hold, read by the asset library as the
// game reads them: a picture and its atlas page, a sound clip, a text, a
// shader, a template, a scene or a material each gives its asset or an
// AssetError or DataError naming it, never a crash. The input's first byte
// picks the kind, the next four are the entry's memory size and the rest its
// bytes; the game's own bundles, from $LL_SHARE_DIR, stand around it.
#include "one_entry_bundle.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace {

namespace format = engine::bundle;
constexpr std::array<std::string_view, 7> kKinds{format::kSprite, format::kAtlas,    format::kClip,
                                                 format::kText,   format::kTemplate, format::kScene,
                                                 "material"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    std::string_view kind = kKinds[data[0] % kKinds.size()];
    uint32_t memorySize = 0;
    std::memcpy(&memorySize, data + 1, 4);
    engine::AssetLibrary& library = fuzz::GameLibrary();
    try {
        fuzz::AdoptOneEntry(kind, memorySize, std::span(data + 5, size - 5));
        if (kind == format::kAtlas) {
            for (const auto& page : library.Pages(fuzz::kBundle)) (void)page->pixels();
        } else {
            (void)library.ReadFrom(fuzz::kBundle, fuzz::kEntry, kind);
        }
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    } catch (const engine::DataError&) {   // NOLINT(bugprone-empty-catch): the refusal expected
    }
    library.CloseBundle(fuzz::kBundle);
    library.DropCache();
    return 0;
}
