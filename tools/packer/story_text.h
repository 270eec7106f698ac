#pragma once
// The story's words: one YAML map of text key to text per visitor and
// language, in folders named by language below the bundle's folder, joined
// into one asset. Each key keeps seven texts in a fixed order of languages;
// traditional Chinese is converted from simplified Chinese with OpenCC, and a
// language that lacks a key gives the empty text.

#include "yaml_tree.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

inline constexpr std::array<std::string_view, 7> kStoryLanguages = {"zh-Hans", "zh-Hant", "ja", "ko",
                                                                    "en",      "es",      "fr"};
inline constexpr std::string_view kStoryTextKind = "story-text";

class StoryTextJoin {
public:
    // `folder` is the bundle's folder; `path` one of its YAML files below a language folder.
    void Add(const std::filesystem::path& folder, const std::filesystem::path& path,
             const std::string& shown);
    // {"languages": [...], "texts": block} with the keys in order (the block's form is in
    // src/story/data/story_text.h); throws PackError.
    Json Finish(const std::string& opencc) const;
    bool empty() const { return texts_.empty(); }

private:
    struct Text {
        std::array<std::string, 7> strs;
        std::array<std::string, 7> where;
    };
    std::map<std::string, Text> texts_;
};

// Simplified to traditional Chinese, one text each, through `opencc` (the program).
std::vector<std::string> ToTraditional(const std::vector<std::string>& texts, const std::string& opencc);

}  // namespace packer
