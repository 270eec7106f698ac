#pragma once
// The story's words: for every text key its seven texts, in the order
// simplified Chinese, traditional Chinese, Japanese, Korean, English, Spanish,
// French. A key that is missing, or has fewer than seven texts, reads as the
// empty text in every language; the first of two items with one key wins.
//
// The packed form is one block of NUL-ended texts (per item: the number of
// texts as one byte, the key, the texts), read in place without a text copied:
// the index holds only where each key and text starts, in the keys' order.

#include "engine/assets/asset_kinds.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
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
    explicit StoryText(const std::vector<Item>& items);

    // The packed block of the items.
    static std::string Pack(const std::vector<Item>& items);
    // Reads a packed block; throws DataError naming `file` when it is cut short.
    static std::shared_ptr<StoryText> FromBlock(std::string block, std::string_view file);
    // Reads the packed asset's tree {"texts": block}; throws DataError naming the file.
    static std::shared_ptr<StoryText> FromTree(const engine::Json& tree, std::string_view file);

    // Which of the seven texts a language tag of the game reads: English for a language the story lacks.
    static size_t LanguageSlot(std::string_view language);
    // The text of the key in that slot; empty for a missing key.
    std::string_view Get(std::string_view key, size_t slot) const;
    std::vector<std::string> Strings(std::string_view key) const;
    // Whether the texts of that slot are held: a copy kept for some languages reads the others as empty.
    bool Holds(size_t slot) const { return slot < kLanguages && (held_ >> slot & 1u) != 0; }
    // A copy with only the texts of these slots, for a game that shows one language at a time.
    std::shared_ptr<StoryText> Keeping(std::initializer_list<size_t> slots) const;
    size_t size() const { return entries_.size(); }
    // Every key, sorted.
    std::vector<std::string> Keys() const;

private:
    // One key: where its key starts in the block, and where its texts' starts are in texts_.
    struct Entry {
        uint32_t key = 0, first = 0, count = 0;
    };
    void Index(std::string_view file);
    // The NUL-ended text that starts at `offset` of the block.
    std::string_view At(uint32_t offset) const { return block_.data() + offset; }
    const Entry* Find(std::string_view key) const;

    std::string block_;
    uint32_t held_ = (1u << kLanguages) - 1;
    std::vector<uint32_t> texts_;  // where each text starts, by key
    std::vector<Entry> entries_;   // sorted by key
};

// Registers the asset kind with the engine; safe to call more than once.
void RegisterStoryTextKind();

}  // namespace story
