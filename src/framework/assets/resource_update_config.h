#pragma once
// Descriptions of downloadable resource packages: a full package that brings
// any resource version in a range up to date, and incremental packages from
// one resource version to the next. ResourceUpdateConfig reads the older
// layout (one full package); ResourceUpdateConfigNew the newer one, with
// packages per base game version. Each picks the package for the resource
// version in force and tells how much it would download.
//
// An entry is a group of "Name = value" lines, for example
//
//   [314]
//   ResPkgMinVer = 100001
//   ResPkgMaxVer = 100020
//   FullResPkgUrl = https://example.invalid/full.pkg
//   FullResPkgCRC = 1a2b3c4d
//   FullResPkgSize = 52428800
//
// Text that does not match is no error: the description is then empty.

#include "framework/core/pattern.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace framework::GameUpdate {

// A version that no resource version reaches: the bound of a cleared range.
inline constexpr int kNoVersion = 1000001;

class ResourceUpdateConfig {
public:
    struct IncConfig {
        int VersionFrom = 0;
        int VersionTo = 0;
        std::string Url;
        std::string Crc;
        int Size = 0;
    };

    ResourceUpdateConfig();

    void Parse(std::string_view text);
    void Clear();
    // The incremental package that starts at `resourceVersion`, or null.
    const IncConfig* FindIncConfig(int resourceVersion) const;
    // That package's size, or the full package's.
    int GetDownloadSize(int resourceVersion) const;
    // Parses the file; a missing file changes nothing. False (logged) when it
    // exists but cannot be read.
    bool Load(const std::filesystem::path& path);
    // Writes the text last parsed, as it was; false (logged) on failure.
    bool Save(const std::filesystem::path& path) const;

    int MinVersion = kNoVersion;
    int MaxVersion = kNoVersion;
    std::string FullResourceUrl;
    std::string FullResourceCrc;
    int FullResourceSize = 0;
    std::vector<IncConfig> IncConfigList;

private:
    std::string _text;
    Pattern _fullRegex;
    Pattern _incRegex;
};

class ResourceUpdateConfigNew {
public:
    struct FullConfig {
        int BaseGameVersion = 0;
        int MinVersion = kNoVersion;
        int MaxVersion = kNoVersion;
        std::string FullResourceUrl;
        std::string FullResourceCrc;
        int FullResourceSize = 0;
    };
    struct IncConfig {
        int BaseGameVersion = 0;
        int VersionFrom = 0;
        int VersionTo = 0;
        std::string Url;
        std::string Crc;
        int Size = 0;
    };

    ResourceUpdateConfigNew();
    virtual ~ResourceUpdateConfigNew() = default;

    void Parse(std::string_view text);
    void Clear();
    // The first incremental package for this game version that starts at
    // `resourceVersion`, or null.
    const IncConfig* FindIncConfig(int gameVersion, int resourceVersion) const;
    // The first full package for this game version, or null.
    const FullConfig* FindFullConfig(int gameVersion) const;
    // The incremental package's size, else the full package's, else 0.
    int GetDownloadSize(int gameVersion, int resourceVersion) const;
    bool Load(const std::filesystem::path& path);
    bool Save(const std::filesystem::path& path) const;

    std::vector<FullConfig> fullConfigList;
    std::vector<IncConfig> IncConfigList;

protected:
    // Whether a package made for `packageVersion` serves `gameVersion`; a
    // subclass may let one package serve several game versions.
    virtual bool compareGameVerion(int packageVersion, int gameVersion) const {
        return packageVersion == gameVersion;
    }

private:
    std::string _text;
    Pattern _fullRegex;
    Pattern _incRegex;
};

}  // namespace framework::GameUpdate
