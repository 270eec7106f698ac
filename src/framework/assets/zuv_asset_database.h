#pragma once
// The tables of bundles read from "AssetDatabase.manifest": one from the copy
// that ships with the game (built-in) and one from the copy a resource update
// left in the cache folder (downloaded). A downloaded manifest is used only
// when it is strictly newer than the built-in one and of the same release
// line (the same version divided by the version splitter); otherwise it is
// deleted and every bundle comes from the package.
//
// Each table also holds an entry for the platform bundle (the dependency
// lists), with CRC 0 built-in and 1 downloaded, so that a downloaded platform
// bundle always wins while a downloaded manifest is in force.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Manifest;
}

namespace framework {

struct ZuvAssetDesc {
    std::string_view AssetName;  // into the owning table's name pool
    int32_t MemorySize = 0;      // bytes, for the asset cache's memory limit
    int32_t MemoryUsageFlag = 0;
    int64_t lastWriteTime = 0;
};

struct ZuvAssetbundleDesc {
    std::string Name;
    uint32_t CRC = 0;  // 0: opened without a check
    std::string Hash = std::string(32, '0');
    std::optional<std::vector<ZuvAssetDesc>> Assets;  // none for the platform entry
};

class ZuvAssetDatabase {
public:
    static ZuvAssetDatabase& Instance();
    // The asset names point into the pools below, so the tables never move.
    ZuvAssetDatabase(const ZuvAssetDatabase&) = delete;
    ZuvAssetDatabase& operator=(const ZuvAssetDatabase&) = delete;

    int32_t ResourceVersion = 0;

    // Reads the built-in manifest; both tables start afresh. False (nothing
    // read) when the text has no version line.
    bool Load(std::string_view text);
    // Reads the downloaded manifest at `path` by the version rule, or deletes it.
    void LoadExternal(const std::filesystem::path& path);

    // The release line of a version: the version divided by the splitter, toward zero.
    static int32_t ToBaseVersion(int32_t version);

    const ZuvAssetbundleDesc* GetAssetbundleDesc(std::string_view bundle, bool external) const;
    uint32_t GetAssetBundleCRC(std::string_view bundle, bool external) const;
    std::string GetAssetBundleHash(std::string_view bundle, bool external) const;
    // An asset of a built-in bundle: by exact name, else ignoring case.
    const ZuvAssetDesc* GetAssetDesc(std::string_view bundle, std::string_view asset, bool external) const;

    bool HasDownloadedManifest() const { return !external_.empty(); }

private:
    using Table = std::map<std::string, ZuvAssetbundleDesc, std::less<>>;
    ZuvAssetDatabase() = default;
    // Fills `table`; the assets' names are laid end to end in `names`, one
    // allocation instead of one string (and its heap block) per asset.
    static void CreateDict(const engine::Manifest& manifest, Table& table, std::string& names, bool external);
    const Table& TableFor(bool external) const { return external ? external_ : builtIn_; }

    Table builtIn_;
    Table external_;
    std::string builtInNames_;
    std::string externalNames_;
};

// The optional suffix of bundles made for a class of device ("_high").
class ResourceVariante {
public:
    static void SetVarianteName(std::string variant);
    // Appends the suffix to both names when a bundle of the suffixed name is listed.
    static bool CheckAssetVariante(std::string& bundle, std::string& asset);
};

}  // namespace framework
