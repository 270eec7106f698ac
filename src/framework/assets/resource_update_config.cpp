/*
 * Turns the text of a package description into version ranges, addresses, checksums and sizes, and
 * answers which package fits a version. Load hands the file's text to Parse, which clears the old
 * state, keeps the raw text for Save and matches full packages before incremental ones; without a
 * full one, the incremental ones are not looked for. Groups reads a match strictly in pattern
 * order, so a pattern and the reading sequence in its Parse must change together.
 */
#include "framework/assets/resource_update_config.h"

#include "engine/scene/log.h"
#include "framework/core/file_utils.h"
#include "framework/core/string_util.h"

#include <optional>
#include <span>

namespace framework::GameUpdate {
namespace {

// Between the lines of an entry the patterns take one of CR, LF or "|".
constexpr std::string_view kFullPattern =
    R"(ResPkgMinVer\s*=\s*(\d+)\s*[\n|\r|\r\n]ResPkgMaxVer\s*=\s*(\d+)\s*[\n|\r|\r\n])"
    R"(FullResPkgUrl\s*=\s*(http.+)[\n|\r|\r\n]FullResPkgCRC\s*=\s*(\w{8})\s*[\n|\r|\r\n])"
    R"(FullResPkgSize\s*=\s*(\d+))";
// White space may stand before the dash but not after it: "[100001 -100002]" matches, "[100001 -
// 100002]" does not.
constexpr std::string_view kIncPattern =
    R"(\[\s*(\d+)\s*\s*-(\d+)\s*\]\s*[\n|\r|\r\n]IncResPkgUrl\s*=\s*(http.+)[\n|\r|\r\n])"
    R"(IncResPkgCRC\s*=\s*(\w{8})\s*[\n|\r|\r\n]IncResPkgSize\s*=\s*(\d+))";
// The header takes a single number, so a "[from-to]" entry cannot match here.
constexpr std::string_view kFullPatternNew =
    R"(\[(\d+)\s*\]\s*[\n|\r|\r\n]ResPkgMinVer\s*=\s*(\d+)\s*[\n|\r|\r\n]ResPkgMaxVer\s*=\s*(\d+)\s*)"
    R"([\n|\r|\r\n]FullResPkgUrl\s*=\s*(http.+)[\n|\r|\r\n]FullResPkgCRC\s*=\s*(\w{8})\s*[\n|\r|\r\n])"
    R"(FullResPkgSize\s*=\s*(\d+))";
constexpr std::string_view kIncPatternNew =
    R"(\[\s*(\d+)\s*\s*-(\d+)\s*\]\s*[\n|\r|\r\n]BaseGameVer\s*=\s*(\d+)\s*[\n|\r|\r\n])"
    R"(IncResPkgUrl\s*=\s*(http.+)[\n|\r|\r\n]IncResPkgCRC\s*=\s*(\w{8})\s*[\n|\r|\r\n])"
    R"(IncResPkgSize\s*=\s*(\d+))";

// Reads the groups of one match in order; a number that does not fit in 32
// bits fails the entry.
class Groups {
public:
    explicit Groups(const std::vector<std::string>& groups) : groups_(groups) {}

    bool Number(int& out) {
        auto value = StringUtil::ParseNumber<int>(Next());
        if (!value) return false;
        out = *value;
        return true;
    }
    // An address runs to the line feed, so a CR LF file leaves a CR on it.
    void Address(std::string& out) { out = std::string(StringUtil::Trim(Next())); }
    void Text(std::string& out) { out = Next(); }

private:
    // Steps before reading, so the first call gives group 1. Callers must ask for no more groups
    // than the pattern has.
    const std::string& Next() { return groups_[++at_]; }
    const std::vector<std::string>& groups_;
    size_t at_ = 0;  // group 0 is the whole match
};

// Parses the file into `config`; a missing file leaves it as it is.
template <class Config>
bool LoadInto(Config& config, const std::filesystem::path& path) {
    if (!FileUtils::Exists(path)) return true;
    auto bytes = FileUtils::getDataFromFile(path);
    if (!bytes) {
        engine::log::Error("cannot read the resource-update description {}", path.string());
        return false;
    }
    // Parse copies the text, so the temporary string may end here. Text that does not match still
    // counts as loaded, with the earlier description cleared.
    config.Parse(std::string(bytes->begin(), bytes->end()));
    return true;
}

bool SaveText(const std::filesystem::path& path, const std::string& text) {
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return FileUtils::SaveFile(path, bytes);
}

}  // namespace

// ---- Older layout ----

ResourceUpdateConfig::ResourceUpdateConfig() : _fullRegex(kFullPattern, true), _incRegex(kIncPattern, true) {}

void ResourceUpdateConfig::Clear() {
    MinVersion = MaxVersion = kNoVersion;
    FullResourceUrl.clear();
    FullResourceCrc.clear();
    FullResourceSize = 0;
    IncConfigList.clear();
    _text.clear();
}

void ResourceUpdateConfig::Parse(std::string_view text) {
    Clear();
    // Kept before any matching, so that Save can write back even text that did not match.
    _text = text;
    auto full = _fullRegex.Match(text);
    if (!full) return;
    Groups groups(*full);
    if (!groups.Number(MinVersion) || !groups.Number(MaxVersion)) return;
    groups.Address(FullResourceUrl);
    groups.Text(FullResourceCrc);
    // A size of 5000000000 does not fit: the parse then ends with range, address and checksum set,
    // size 0 and no incremental entries.
    if (!groups.Number(FullResourceSize)) return;

    for (const auto& match : _incRegex.MatchAll(text)) {
        Groups inc(match);
        IncConfig entry;
        if (!inc.Number(entry.VersionFrom) || !inc.Number(entry.VersionTo)) return;
        inc.Address(entry.Url);
        inc.Text(entry.Crc);
        if (!inc.Number(entry.Size)) return;
        // Added only when complete. A number that does not fit ends the reading, and the entries
        // before it stay.
        IncConfigList.push_back(std::move(entry));
    }
}

const ResourceUpdateConfig::IncConfig* ResourceUpdateConfig::FindIncConfig(int resourceVersion) const {
    // Only the exact starting version counts: an entry from 100001 to 100005 does not serve
    // 100003. The returned pointer leads into the list and is good until the next Parse or Clear.
    for (const auto& entry : IncConfigList) {
        if (entry.VersionFrom == resourceVersion) return &entry;
    }
    return nullptr;
}

int ResourceUpdateConfig::GetDownloadSize(int resourceVersion) const {
    const IncConfig* inc = FindIncConfig(resourceVersion);
    // MinVersion and MaxVersion are not checked, so the full size is also returned for versions
    // outside that range; after Clear it is 0.
    return inc ? inc->Size : FullResourceSize;
}

bool ResourceUpdateConfig::Load(const std::filesystem::path& path) { return LoadInto(*this, path); }

bool ResourceUpdateConfig::Save(const std::filesystem::path& path) const { return SaveText(path, _text); }

// ---- Newer layout ----

ResourceUpdateConfigNew::ResourceUpdateConfigNew()
    : _fullRegex(kFullPatternNew, true), _incRegex(kIncPatternNew, true) {}

void ResourceUpdateConfigNew::Clear() {
    fullConfigList.clear();
    IncConfigList.clear();
    _text.clear();
}

void ResourceUpdateConfigNew::Parse(std::string_view text) {
    Clear();
    _text = text;
    auto fulls = _fullRegex.MatchAll(text);
    if (fulls.empty()) return;
    for (const auto& match : fulls) {
        Groups groups(match);
        FullConfig entry;
        // The || operators run left to right and stop at the first failure, which keeps the reads
        // in group order.
        if (!groups.Number(entry.BaseGameVersion) || !groups.Number(entry.MinVersion) ||
            !groups.Number(entry.MaxVersion))
            return;
        groups.Address(entry.FullResourceUrl);
        groups.Text(entry.FullResourceCrc);
        if (!groups.Number(entry.FullResourceSize)) return;
        fullConfigList.push_back(std::move(entry));
    }
    for (const auto& match : _incRegex.MatchAll(text)) {
        Groups groups(match);
        IncConfig entry;
        if (!groups.Number(entry.VersionFrom) || !groups.Number(entry.VersionTo) ||
            !groups.Number(entry.BaseGameVersion))
            return;
        groups.Address(entry.Url);
        groups.Text(entry.Crc);
        if (!groups.Number(entry.Size)) return;
        IncConfigList.push_back(std::move(entry));
    }
}

const ResourceUpdateConfigNew::IncConfig* ResourceUpdateConfigNew::FindIncConfig(int gameVersion,
                                                                                 int resourceVersion) const {
    for (const auto& entry : IncConfigList) {
        // The package's version goes first and the game's second; an override that treats the two
        // differently depends on this order.
        if (compareGameVerion(entry.BaseGameVersion, gameVersion) && entry.VersionFrom == resourceVersion)
            return &entry;
    }
    return nullptr;
}

const ResourceUpdateConfigNew::FullConfig* ResourceUpdateConfigNew::FindFullConfig(int gameVersion) const {
    // The entry's own version range is not tested here.
    for (const auto& entry : fullConfigList) {
        if (compareGameVerion(entry.BaseGameVersion, gameVersion)) return &entry;
    }
    return nullptr;
}

int ResourceUpdateConfigNew::GetDownloadSize(int gameVersion, int resourceVersion) const {
    // Take an incremental package for game 314 from 100001 with size 4096, and a full one of
    // 52428800. Version 100001 gives 4096 and 100007 gives 52428800, while game 315 gives 0 under
    // the plain comparison.
    if (const IncConfig* inc = FindIncConfig(gameVersion, resourceVersion)) return inc->Size;
    if (const FullConfig* full = FindFullConfig(gameVersion)) return full->FullResourceSize;
    return 0;
}

bool ResourceUpdateConfigNew::Load(const std::filesystem::path& path) { return LoadInto(*this, path); }

// The raw text is written, so changes made directly to the public lists are not saved.
bool ResourceUpdateConfigNew::Save(const std::filesystem::path& path) const { return SaveText(path, _text); }

}  // namespace framework::GameUpdate
