// The game's localised terms as the text bundle carries them, a packed tree
// (given here as JSON text, which the corpus can be made from from the term
// files), read in place of the English ones as the game reads them at start:
// they read or throw an AssetError or DataError naming the file, and read
// terms answer every term the tree names, and one it lacks. A term without
// its text is logged; the log is kept quiet.
#include "one_entry_bundle.h"

#include "playerdata/localization/localization.h"

#include "engine/assets/asset_kinds.h"
#include "engine/scene/log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using playerdata::Localization;

// Where the English terms lie in the game's bundles.
constexpr std::string_view kTermsBundle = "text/terms";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto tree = fuzz::TreeOf(data, size);
    if (!tree) return 0;
    std::vector<uint8_t> packed = engine::Json::to_cbor(*tree);
    engine::AssetLibrary& library = fuzz::GameLibrary();
    try {
        fuzz::AdoptOneEntry(engine::DataAsset::kKind, uint32_t(packed.size()), packed, kTermsBundle,
                            playerdata::kFallbackLanguage);
        Localization terms(Localization::ReaderOf(library));
        (void)terms.Text("no such term");
        auto named = tree->find("terms");
        if (tree->is_object() && named != tree->end() && named->is_object()) {
            for (const auto& [term, text] : named->items()) {
                (void)terms.Text(term);
                (void)terms.Has(playerdata::kFallbackLanguage, term);
            }
        }
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    } catch (const engine::DataError&) {   // NOLINT(bugprone-empty-catch): the refusal expected
    }
    library.CloseBundle(kTermsBundle);
    library.DropCache();
    return 0;
}
