/*
 * Keeps two tables of bundle descriptions, one from the package's manifest and one from the
 * downloaded manifest, and answers queries for checksum, hash and asset size from them. Load has
 * to run first: it sets the ResourceVersion that LoadExternal measures the downloaded manifest
 * against, and it empties the downloaded table. Descriptions are handed out as pointers into the
 * tables, so they last only until their table is filled or cleared again.
 */
#include "framework/assets/zuv_asset_database.h"

#include "framework/assets/asset_service.h"
#include "framework/assets/resource_name.h"

#include "engine/assets/bundle_format.h"
#include "engine/assets/manifest.h"
#include "engine/scene/log.h"
#include "framework/config/zuv_frame_config.h"
#include "framework/core/file_utils.h"

#include <fstream>
#include <sstream>

namespace framework {
namespace {

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string; none means
// that the file could not be opened.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ZuvAssetDatabase& ZuvAssetDatabase::Instance() {
    static ZuvAssetDatabase instance;
    return instance;
}

int32_t ZuvAssetDatabase::ToBaseVersion(int32_t version) {
    int splitter = ZuvFrameConfig::Instance().BaseVersionSpliter();
    return splitter == 0 ? 0 : version / splitter;
}

void ZuvAssetDatabase::CreateDict(const engine::Manifest& manifest, Table& table, std::string& names,
                                  bool external) {
    table.clear();
    size_t length = 0;
    for (const auto& bundle : manifest.bundles) {
        for (const auto& asset : bundle.assets) length += asset.name.size();
    }
    // Reserved whole before the first view is taken, so appending never moves it.
    names.clear();
    // Clearing alone keeps the old capacity, so the old block is offered back before the exact
    // size is reserved.
    names.shrink_to_fit();
    names.reserve(length);
    for (const auto& bundle : manifest.bundles) {
        ZuvAssetbundleDesc desc{bundle.name, bundle.crc, bundle.hash, std::vector<ZuvAssetDesc>{}};
        desc.Assets->reserve(bundle.assets.size());
        for (const auto& asset : bundle.assets) {
            // The view is taken at the pool's end just before the name is written there: after
            // "icon", the name "panel" starts at offset 4 with length 5.
            std::string_view name(names.data() + names.size(), asset.name.size());
            names += asset.name;
            desc.Assets->push_back({name, asset.memorySize});
        }
        // A bundle listed twice keeps its last entry.
        table.insert_or_assign(bundle.name, std::move(desc));
    }
    std::string platform = BaseLoader::GetPlatformFolderForAssetBundles();
    // Added after the bundles, so it replaces a listed bundle that has the platform's name.
    table.insert_or_assign(
        platform, ZuvAssetbundleDesc{platform, external ? 1u : 0u, std::string(32, '0'), std::nullopt});
}

bool ZuvAssetDatabase::Load(std::string_view text) {
    external_.clear();
    externalNames_.clear();
    auto manifest = engine::Manifest::Parse(text);
    if (!manifest) {
        builtIn_.clear();
        builtInNames_.clear();
        return false;
    }
    ResourceVersion = manifest->version;
    CreateDict(*manifest, builtIn_, builtInNames_, false);
    return true;
}

void ZuvAssetDatabase::LoadExternal(const std::filesystem::path& path) {
    if (!FileUtils::Exists(path)) return;
    auto text = ReadText(path);
    auto manifest = text ? engine::Manifest::Parse(*text) : std::nullopt;
    if (manifest && ResourceVersion < manifest->version &&
        ToBaseVersion(ResourceVersion) == ToBaseVersion(manifest->version)) {
        ResourceVersion = manifest->version;
        CreateDict(*manifest, external_, externalNames_, true);
        return;
    }
    // Older, equal, of another release line, or unreadable: the package's bundles serve.
    if (!manifest) engine::log::Warning("the downloaded manifest {} has no version line", path.string());
    FileUtils::Delete(path);
}

const ZuvAssetbundleDesc* ZuvAssetDatabase::GetAssetbundleDesc(std::string_view bundle, bool external) const {
    const Table& table = TableFor(external);
    auto it = table.find(bundle);
    return it == table.end() ? nullptr : &it->second;
}

uint32_t ZuvAssetDatabase::GetAssetBundleCRC(std::string_view bundle, bool external) const {
    const auto* desc = GetAssetbundleDesc(bundle, external);
    return desc ? desc->CRC : 0;
}

std::string ZuvAssetDatabase::GetAssetBundleHash(std::string_view bundle, bool external) const {
    const auto* desc = GetAssetbundleDesc(bundle, external);
    return desc ? desc->Hash : std::string(32, '0');
}

// The bundle must be listed in the table asked for, yet the answer comes from the built-in one. A
// bundle that only the downloaded manifest lists therefore gives null, as does the platform entry,
// which has no asset list.
const ZuvAssetDesc* ZuvAssetDatabase::GetAssetDesc(std::string_view bundle, std::string_view asset,
                                                   bool external) const {
    if (asset.empty() || !GetAssetbundleDesc(bundle, external)) return nullptr;
    // The sizes are those of the package's copy.
    const auto* builtIn = GetAssetbundleDesc(bundle, false);
    if (!builtIn || !builtIn->Assets) return nullptr;
    for (const auto& desc : *builtIn->Assets) {
        if (desc.AssetName == asset) return &desc;
    }
    // A second pass, so that an exact match further down wins over an earlier one that differs in
    // case: with "icon" and "Icon" listed, "Icon" finds the second.
    for (const auto& desc : *builtIn->Assets) {
        if (SameNameIgnoringCase(desc.AssetName, asset)) return &desc;
    }
    return nullptr;
}

namespace {
std::string& Variant() {
    static std::string variant;
    return variant;
}
}  // namespace

void ResourceVariante::SetVarianteName(std::string variant) { Variant() = std::move(variant); }

// With the suffix "_high", "ui" and "panel" become "ui_high" and "panel_high" if either table
// lists "ui_high". Only the bundle is looked up, not the asset in it. When the result is false
// both names are left as they were.
bool ResourceVariante::CheckAssetVariante(std::string& bundle, std::string& asset) {
    const std::string& suffix = Variant();
    if (suffix.empty()) return false;
    std::string variant = bundle + suffix;
    auto& database = ZuvAssetDatabase::Instance();
    if (!database.GetAssetbundleDesc(variant, false) && !database.GetAssetbundleDesc(variant, true))
        return false;
    bundle = std::move(variant);
    asset += suffix;
    return true;
}

}  // namespace framework
