/*
 * Keeps all texts in one block and finds them by offset. Whether the block comes from items,
 * packed bytes or an asset tree, it ends in Index, which must run before any lookup can find a
 * key. The views handed out point into the block and last only as long as the object does. Keeping
 * packs a smaller block and sends it through the same indexing.
 */
#include "story/data/story_text.h"

#include "engine/scene/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace story {

std::string StoryText::Pack(const std::vector<Item>& items) {
    std::string block;
    for (const Item& item : items) {
        // The count has one byte, so texts past 255 are dropped. The loop below stops at the same
        // number; otherwise a reader would take a leftover text for the next item.
        block += char(std::min<size_t>(item.strs.size(), 255));
        block += item.key;
        block += '\0';
        for (size_t i = 0; i < item.strs.size() && i < 255; ++i) {
            block += item.strs[i];
            block += '\0';
        }
    }
    return block;
}

StoryText::StoryText(const std::vector<Item>& items) : block_(Pack(items)) { Index("story texts"); }

std::shared_ptr<StoryText> StoryText::FromBlock(std::string block, std::string_view file) {
    auto texts = std::make_shared<StoryText>();
    texts->block_ = std::move(block);
    texts->Index(file);
    return texts;
}

void StoryText::Index(std::string_view file) {
    // Offsets are stored in 32 bits, so a larger block is refused before any is taken.
    if (block_.size() > UINT32_MAX)
        throw engine::DataError(fmt::format("{}: the texts are too large to index", file));
    // Walks the items, giving each one's key and the offsets of its texts; the first walk
    // counts them, so that the index takes no more room than it needs.
    auto walk = [&](auto&& item) {
        size_t at = 0;
        // Gives the start of the text at hand and moves past its NUL, so calls must follow the
        // block's order.
        auto next = [&]() {
            size_t end = block_.find('\0', at);
            if (end == std::string::npos)
                throw engine::DataError(fmt::format("{}: the texts are cut short", file));
            auto start = uint32_t(at);
            at = end + 1;
            return start;
        };
        // For key "a" with texts "x" and "yz" the bytes are 2, a, NUL, x, NUL, y, z, NUL: the key
        // starts at 1, the texts at 3 and 5, and the walk ends at 8.
        while (at < block_.size()) {
            // Through uint8_t first, as char may be signed and a count above 127 would turn into a
            // huge number.
            auto count = uint32_t(uint8_t(block_[at++]));
            uint32_t key = next();
            item(key, count, next);
        }
    };
    size_t items = 0, texts = 0;
    walk([&](uint32_t, uint32_t count, auto& next) {
        ++items;
        texts += count;
        // The texts must be stepped over even when only counting, or the walk would not land on
        // the next item's count.
        for (uint32_t i = 0; i < count; ++i) next();
    });
    texts_.reserve(texts);
    entries_.reserve(items);
    walk([&](uint32_t key, uint32_t count, auto& next) {
        // The size before the pushes is the place of this item's first text.
        entries_.push_back({key, uint32_t(texts_.size()), count});
        for (uint32_t i = 0; i < count; ++i) texts_.push_back(next());
    });
    // By key, and equal keys in the block's order, as their offsets run.
    std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
        int order = At(a.key).compare(At(b.key));
        return order != 0 ? order < 0 : a.key < b.key;
    });
    // Of equal keys the first stays.
    auto again = [this](const Entry& first, const Entry& next) {
        if (At(first.key) != At(next.key)) return false;
        engine::log::Error("story text key {} appears twice, the first one is kept", At(next.key));
        return true;
    };
    // Only entries_ shrinks. The offsets of dropped items stay in texts_, so each remaining
    // entry's first is still right.
    entries_.erase(std::unique(entries_.begin(), entries_.end(), again), entries_.end());
}

const StoryText::Entry* StoryText::Find(std::string_view key) const {
    auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                  [this](const Entry& e, std::string_view k) { return At(e.key) < k; });
    // lower_bound gives the first key not below the one sought, which may be a different key.
    return found != entries_.end() && At(found->key) == key ? &*found : nullptr;
}

size_t StoryText::LanguageSlot(std::string_view language) {
    static constexpr std::array<std::string_view, kLanguages> kOrder = {"zh-Hans", "zh-Hant", "ja", "ko",
                                                                        "en",      "es",      "fr"};
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (kOrder[i] == language) return i;
    // The place of "en" in kOrder. Tags must match exactly, so "de" and a bare "zh" both read
    // English.
    return 4;
}

std::string_view StoryText::Get(std::string_view key, size_t slot) const {
    const Entry* found = Find(key);
    // With too few texts, first + slot could run into another item's offsets.
    if (!found || found->count < kLanguages || slot >= kLanguages) return {};
    return At(texts_[found->first + slot]);
}

// Gives every text of the item, even when there are fewer than seven and Get would read as empty.
std::vector<std::string> StoryText::Strings(std::string_view key) const {
    const Entry* found = Find(key);
    if (!found) return {};
    std::vector<std::string> strs;
    strs.reserve(found->count);
    for (uint32_t i = 0; i < found->count; ++i) strs.emplace_back(At(texts_[found->first + i]));
    return strs;
}

std::shared_ptr<StoryText> StoryText::Keeping(std::initializer_list<size_t> slots) const {
    uint32_t held = 0;
    for (size_t slot : slots)
        if (Holds(slot)) held |= 1u << slot;
    auto kept = [&](uint32_t i) { return i < kLanguages && (held >> i & 1u); };
    // Packed as Pack does, each text that goes down to its end mark alone, in a block of
    // just the size it needs.
    size_t size = 0;
    for (const Entry& e : entries_) {
        // The 2 is the count byte and the key's NUL, and e.count is one NUL per text: key "a" with
        // seven texts, none kept, takes 10 bytes.
        size += 2 + At(e.key).size() + e.count;
        for (uint32_t i = 0; i < e.count; ++i)
            if (kept(i)) size += At(texts_[e.first + i]).size();
    }
    std::string block;
    block.reserve(size);
    for (const Entry& e : entries_) {
        block += char(e.count);
        block += At(e.key);
        block += '\0';
        for (uint32_t i = 0; i < e.count; ++i) {
            if (kept(i)) block += At(texts_[e.first + i]);
            // Written for dropped texts too, so the count and the slot numbers stay true.
            block += '\0';
        }
    }
    auto copy = FromBlock(std::move(block), "story texts");
    // FromBlock leaves all seven slots marked as held, so the real set has to be put in
    // afterwards.
    copy->held_ = held;
    return copy;
}

std::vector<std::string> StoryText::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.emplace_back(At(e.key));
    return keys;
}

std::shared_ptr<StoryText> StoryText::FromTree(const engine::Json& tree, std::string_view file) {
    auto found = tree.find("texts");
    if (found == tree.end() || !found->is_binary())
        throw engine::DataError(fmt::format("{}: no block of texts under 'texts'", file));
    const auto& bytes = found->get_binary();
    return FromBlock(std::string(bytes.begin(), bytes.end()), file);
}

void RegisterStoryTextKind() {
    // Initialize and Read both call this, so the kind may already be there.
    if (engine::FindAssetKind(StoryText::kKind)) return;
    engine::RegisterAssetKind(std::string(StoryText::kKind),
                              [](const engine::Json& tree, const engine::AssetSource& source) {
                                  return StoryText::FromTree(tree, source.file);
                              });
}

}  // namespace story
