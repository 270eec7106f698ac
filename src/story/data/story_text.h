#pragma once
// The story's words: for every text key its seven texts, in the order
// simplified Chinese, traditional Chinese, Japanese, Korean, English, Spanish,
// French. A key that is missing, or has fewer than seven texts, reads as the
// empty text in every language; the first of two items with one key wins.

#include "engine/assets/asset_kinds.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace story {

class StoryText : public engine::Asset {
public:
    static constexpr std::string_view kKind = "story-text";
    static constexpr size_t kLanguages = 7;

    struct Item {
        std::string key;
        std::vector<std::string> strs;
    };

    StoryText() = default;
    // Duplicated keys are logged, naming the key, and skipped.
    explicit StoryText(std::vector<Item> items);

    // Which of the seven texts a language tag of the game reads: English for a language the story lacks.
    static size_t LanguageSlot(std::string_view language);
    // The text of the key in that slot; empty for a missing key.
    const std::string& Get(std::string_view key, size_t slot) const;
    const std::vector<std::string>* Strings(std::string_view key) const;
    size_t size() const { return texts_.size(); }
    // Every key, sorted.
    std::vector<std::string> Keys() const;

    // Reads the packed asset's tree; throws DataError naming the file.
    static std::shared_ptr<StoryText> FromTree(const engine::Json& tree, std::string_view file);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> texts_;
};

// Registers the asset kind with the engine; safe to call more than once.
void RegisterStoryTextKind();

}  // namespace story
