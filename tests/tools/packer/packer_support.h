#pragma once
// Helpers for the packer's tests: a scratch assets tree written from text,
// and packing a whole tree the way the build does.

#include "bundle_builder.h"
#include "link_step.h"

#include <filesystem>
#include <map>
#include <string>

namespace test {

// A temporary folder, removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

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
