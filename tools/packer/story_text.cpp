/*
 * Gathers texts from YAML files into one map from key to a slot per language, then writes the
 * whole as one binary block. Add takes one file at a time and fills slots; Finish reads them
 * afterwards, gets the traditional Chinese texts from a single converter run over all keys, and
 * leaves the map unchanged. Slot numbers are positions in kStoryLanguages, so its order decides
 * the order in the block.
 */
#include "story_text.h"

#include "pack_error.h"
#include "run.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace packer {
namespace fs = std::filesystem;
namespace {

// Line breaks inside a text travel through the converter as a private-use character.
constexpr std::string_view kBreak = "\xEE\x80\x80";  // U+E000

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not itself searched.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void StoryTextJoin::Add(const fs::path& folder, const fs::path& path, const std::string& shown) {
    fs::path relative = fs::relative(path, folder);
    std::string language = relative.begin()->string();
    auto slot = std::ranges::find(kStoryLanguages, language);
    // ja/cat.yaml has two parts and passes; ja/cats/cat.yaml has three and is refused.
    if (std::distance(relative.begin(), relative.end()) != 2 || slot == kStoryLanguages.end())
        Fail(shown,
             "story texts lie in <language>/<visitor>.yaml, the language one of zh-Hans ja ko en es fr");
    size_t index = size_t(slot - kStoryLanguages.begin());
    if (language == "zh-Hant")
        Fail(shown, "traditional Chinese is made from zh-Hans when packed; write no file");
    Json tree = ReadYaml(path, shown);
    if (!tree.is_object()) Fail(At(shown, 1), "expected a map from text key to text");
    std::string where = tree.value("#src", shown);
    for (auto& [key, text] : tree.items()) {
        if (key == "#src") continue;
        if (!text.is_string()) Fail(where, "{}: expected a quoted text", key);
        Text& entry = texts_[key];
        // The source name marks a slot as taken, not the text, so even an empty text counts as
        // written.
        if (!entry.where[index].empty())
            Fail(shown, "{} is written twice in {}, also in {}", key, language, entry.where[index]);
        entry.strs[index] = text.get<std::string>();
        entry.where[index] = shown;
    }
}

Json StoryTextJoin::Finish(const std::string& opencc) const {
    const size_t simplified = 0, traditional = 1;
    std::vector<std::string> chinese;
    chinese.reserve(texts_.size());
    // A key without simplified text still adds an empty string, which keeps one entry per key, in
    // map order.
    for (const auto& [key, text] : texts_) chinese.push_back(text.strs[simplified]);
    std::vector<std::string> converted = ToTraditional(chinese, opencc);
    // Per key: the number of texts as one byte, the key and the texts, each ended by a NUL.
    std::vector<uint8_t> block;
    auto put = [&](std::string_view text) {
        block.insert(block.end(), text.begin(), text.end());
        block.push_back(0);
    };
    // Counts keys in step with the map's sorted order, so converted[n] belongs to the current key.
    size_t n = 0;
    for (const auto& [key, text] : texts_) {
        block.push_back(uint8_t(kStoryLanguages.size()));
        put(key);
        for (size_t i = 0; i < kStoryLanguages.size(); ++i) {
            const std::string& s = i == traditional ? converted[n] : text.strs[i];
            // A NUL inside a text would end it early for a reader and shift the texts after it.
            if (s.find('\0') != std::string::npos) Fail(text.where[i], "{}: a text may not hold a NUL", key);
            put(s);
        }
        ++n;
    }
    return {{"languages", kStoryLanguages}, {"texts", Json::binary(std::move(block))}};
}

std::vector<std::string> ToTraditional(const std::vector<std::string>& texts, const std::string& opencc) {
    if (texts.empty()) return {};
    ScratchFolder scratch;
    std::string joined;
    for (std::string text : texts) {
        ReplaceAll(text, "\n", kBreak);
        // A two-line text goes in as a single line with the break character between its halves, so
        // lines match texts by position.
        joined += text + "\n";
    }
    WriteFile(scratch / "in.txt", joined.data(), joined.size());
    Run({opencc, "-c", "s2t.json", "-i", (scratch / "in.txt").string(), "-o", (scratch / "out.txt").string()},
        "converting the story to traditional Chinese");
    auto bytes = ReadFile(scratch / "out.txt");
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);) {
        ReplaceAll(line, kBreak, "\n");
        out.push_back(std::move(line));
    }
    // Results pair with texts by position alone, so a lost or added line would shift the rest onto
    // wrong keys.
    if (out.size() != texts.size())
        throw PackError("opencc gave " + std::to_string(out.size()) + " lines for " +
                        std::to_string(texts.size()));
    return out;
}

}  // namespace packer
