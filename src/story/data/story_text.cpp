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
    std::string_view rest(block_);
    auto next = [&]() {
        size_t end = rest.find('\0');
        if (end == std::string_view::npos)
            throw engine::DataError(fmt::format("{}: the texts are cut short", file));
        std::string_view text = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return text;
    };
    while (!rest.empty()) {
        auto count = uint32_t(uint8_t(rest.front()));
        rest.remove_prefix(1);
        std::string_view key = next();
        Span span{uint32_t(texts_.size()), count};
        for (uint32_t i = 0; i < count; ++i) texts_.push_back(next());
        if (!index_.emplace(key, span).second)
            engine::log::Error("story text key {} appears twice, the first one is kept", key);
    }
}

size_t StoryText::LanguageSlot(std::string_view language) {
    static constexpr std::array<std::string_view, kLanguages> kOrder = {"zh-Hans", "zh-Hant", "ja", "ko",
                                                                        "en",      "es",      "fr"};
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (kOrder[i] == language) return i;
    return 4;
}

std::string_view StoryText::Get(std::string_view key, size_t slot) const {
    auto found = index_.find(key);
    if (found == index_.end() || found->second.count < kLanguages || slot >= kLanguages) return {};
    return texts_[found->second.first + slot];
}

std::vector<std::string> StoryText::Strings(std::string_view key) const {
    auto found = index_.find(key);
    if (found == index_.end()) return {};
    auto first = texts_.begin() + found->second.first;
    return {first, first + found->second.count};
}

std::shared_ptr<StoryText> StoryText::Keeping(std::initializer_list<size_t> slots) const {
    uint32_t held = 0;
    for (size_t slot : slots)
        if (Holds(slot)) held |= 1u << slot;
    // Packed as Pack does, each text that goes down to its end mark alone.
    std::string block;
    for (const auto& [key, span] : index_) {
        block += char(span.count);
        block += key;
        block += '\0';
        for (uint32_t i = 0; i < span.count; ++i) {
            if (i < kLanguages && (held >> i & 1u)) block += texts_[span.first + i];
            block += '\0';
        }
    }
    auto kept = FromBlock(std::move(block), "story texts");
    kept->held_ = held;
    return kept;
}

std::vector<std::string> StoryText::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(index_.size());
    for (const auto& [key, span] : index_) keys.emplace_back(key);
    std::sort(keys.begin(), keys.end());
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
    if (engine::FindAssetKind(StoryText::kKind)) return;
    engine::RegisterAssetKind(std::string(StoryText::kKind),
                              [](const engine::Json& tree, const engine::AssetSource& source) {
                                  return StoryText::FromTree(tree, source.file);
                              });
}

}  // namespace story
