#pragma once
// Packs one bundle: the folder holding its bundle.yaml and everything below
// it down to the next folder with a bundle.yaml of its own. Besides the bundle
// file it gives an index for the final step: the assets it holds and the
// names its trees refer to, which only the final step, seeing every bundle,
// can resolve.

#include "sound.h"
#include "yaml_tree.h"

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct BundleJob {
    std::filesystem::path assets;  // the assets/ folder
    std::filesystem::path folder;  // the bundle's folder inside it
    std::filesystem::path output;  // the bundle file to write
    Tools tools;
};

// Reads `bundle: name` from a bundle.yaml; throws PackError for a bad name.
std::string ReadBundleName(const std::filesystem::path& bundleYaml, const std::string& shown);

// The source files of the bundle in `folder`, sorted by path.
std::vector<std::filesystem::path> BundleSources(const std::filesystem::path& folder);

// Packs the bundle and gives its index; throws PackError naming the source at fault.
Json PackBundle(const BundleJob& job);

}  // namespace packer
