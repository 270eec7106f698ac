// The story's words as the story bundle carries them, one packed block of
// texts under the key "texts" of a bundle entry (or, for an input that is JSON
// text, the entry's whole tree), read by the asset library with the loader the
// story registers: it reads or throws an AssetError naming the entry, and a
// read block answers every key, and keys it lacks, in every language, also
// from the copy kept for each language the game can show (the player's and
// English, as the game keeps them). A key given twice is logged as it is read;
// the log is kept quiet.
#include "one_entry_bundle.h"

#include "story/data/story_text.h"

#include "engine/scene/log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using story::StoryText;

// The tags a player can pick, and one the story lacks, which reads as English.
constexpr std::array<std::string_view, 8> kLanguages = {"zh-Hans", "zh-Hant", "ja", "ko",
                                                        "en",      "es",      "fr", "de"};

// Every text of the key in every slot, and of keys beside it that the block may lack.
void ReadKey(const StoryText& texts, const std::string& key) {
    (void)texts.Strings(key);
    const std::string near[] = {key, key.substr(0, key.size() / 2), key + "_"};
    for (const auto& probe : near)
        for (size_t slot = 0; slot <= StoryText::kLanguages; ++slot) (void)texts.Get(probe, slot);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetQuiet(true);
    story::RegisterStoryTextKind();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An input that is JSON text is taken for the whole packed tree, so that a tree without its
    // block is tried too; any other is the block.
    auto given = fuzz::TreeOf(data, size);
    engine::Json tree = given ? *given : engine::Json{{"texts", engine::Json::binary({data, data + size})}};
    try {
        auto texts = std::static_pointer_cast<const StoryText>(fuzz::ReadTree(StoryText::kKind, tree));
        auto keys = texts->Keys();
        for (const auto& key : keys) ReadKey(*texts, key);
        (void)texts->Get("", 0);
        for (std::string_view language : kLanguages) {
            auto kept = texts->Keeping({StoryText::LanguageSlot(language), StoryText::LanguageSlot("en")});
            for (size_t slot = 0; slot <= StoryText::kLanguages; ++slot) (void)kept->Holds(slot);
            for (const auto& key : keys)
                for (size_t slot = 0; slot <= StoryText::kLanguages; ++slot) (void)kept->Get(key, slot);
        }
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
