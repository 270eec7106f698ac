#include "story/data/story_text.h"

#include "engine/scene/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace story {

StoryText::StoryText(std::vector<Item> items) {
    texts_.reserve(items.size());
    for (Item& item : items) {
        auto [at, fresh] = texts_.try_emplace(std::move(item.key), std::move(item.strs));
        if (!fresh) engine::log::Error("剧本数据key重复添加：{}", at->first);
    }
}

size_t StoryText::LanguageSlot(std::string_view language) {
    static constexpr std::array<std::string_view, kLanguages> kOrder = {"zh-Hans", "zh-Hant", "ja", "ko",
                                                                        "en",      "es",      "fr"};
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (kOrder[i] == language) return i;
    return 4;
}

const std::vector<std::string>* StoryText::Strings(std::string_view key) const {
    auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

const std::string& StoryText::Get(std::string_view key, size_t slot) const {
    static const std::string kEmpty;
    const std::vector<std::string>* strs = Strings(key);
    if (!strs || strs->size() < kLanguages || slot >= kLanguages) return kEmpty;
    return (*strs)[slot];
}

std::vector<std::string> StoryText::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(texts_.size());
    for (const auto& [key, strs] : texts_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::shared_ptr<StoryText> StoryText::FromTree(const engine::Json& tree, std::string_view file) {
    auto items = tree.find("items");
    if (items == tree.end() || !items->is_array())
        throw engine::DataError(fmt::format("{}: no list of texts under 'items'", file));
    std::vector<Item> read;
    read.reserve(items->size());
    for (const engine::Json& item : *items) {
        if (!item.is_array() || item.empty() || !item[0].is_string())
            throw engine::DataError(fmt::format("{}: an item is not [key, texts...]", file));
        Item out{item[0].get<std::string>(), {}};
        out.strs.reserve(item.size() - 1);
        for (size_t i = 1; i < item.size(); ++i) {
            if (!item[i].is_string())
                throw engine::DataError(fmt::format("{}: {}: text {} is not a string", file, out.key, i));
            out.strs.push_back(item[i].get<std::string>());
        }
        read.push_back(std::move(out));
    }
    return std::make_shared<StoryText>(std::move(read));
}

void RegisterStoryTextKind() {
    if (engine::FindAssetKind(StoryText::kKind)) return;
    engine::RegisterAssetKind(std::string(StoryText::kKind),
                              [](const engine::Json& tree, const engine::AssetSource& source) {
                                  return StoryText::FromTree(tree, source.file);
                              });
}

}  // namespace story
