#pragma once
// Helpers for the packer's tests: a scratch assets tree written from text,
// and packing a whole tree the way the build does.

#include "bundle_builder.h"
#include "link_step.h"
#include "support/temporary_folder.h"

#include <filesystem>
#include <map>
#include <string>

namespace test {

// The packer's tests name the files of a scratch tree by joining onto it.
inline std::filesystem::path operator/(const TemporaryFolder& folder, const std::string& name) {
    return folder.path() / name;
}

void Write(const std::filesystem::path& path, const std::string& text);
std::string Read(const std::filesystem::path& path);

packer::Tools TestTools();

// Packs every bundle under `assets` into `output`, then links them; throws PackError.
void PackAll(const std::filesystem::path& assets, const std::filesystem::path& output,
             const std::filesystem::path& work);

inline std::filesystem::path FixtureAssets() {
    return std::filesystem::path(LL_SOURCE_DIR) / "tests/tools/packer/fixture/assets";
}

}  // namespace test
