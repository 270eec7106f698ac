#pragma once
// The text manifest "AssetDatabase.manifest" that lists every bundle:
//
//   ManifestVersion=3
//   (a line of the tool that wrote it, not read for the tables)
//   kit|3735928559|0123456789abcdef0123456789abcdef
//   pot,16384|lid,4096
//   ...
//
// A version line, a line the tables do not read, then two lines per bundle: its
// name, CRC and 128-bit hash, then its assets with their memory sizes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ManifestAsset {
    std::string name;
    int32_t memorySize = 0;
};

struct ManifestBundle {
    std::string name;
    uint32_t crc = 0;
    std::string hash;  // 32 lower-case hexadecimal digits
    std::vector<ManifestAsset> assets;
};

struct Manifest {
    int32_t version = 0;
    std::string secondLine;  // no data of the tables: the tool's line, or a checksum for the log
    std::vector<ManifestBundle> bundles;

    const ManifestBundle* Find(std::string_view bundle) const;

    // Reads a manifest. Reading stops at the end, at a NUL, or at the first
    // bundle line it cannot read; the bundles before that are kept. An entry of
    // an asset line that is not "name,size" is skipped; a size that is not a
    // number counts as 0. Nothing when the version line has no number.
    static std::optional<Manifest> Parse(std::string_view text);
    std::string Write(std::string_view secondLine) const;
};

}  // namespace engine
