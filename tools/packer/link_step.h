#pragma once
// The final step after every bundle is packed: resolves the names the trees
// refer to across bundles, works out which bundles need which, and writes the
// platform bundle (dependency lists and catalog) and the text manifest.

#include "yaml_tree.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace packer {

struct LinkJob {
    std::vector<std::filesystem::path> indexes;  // one per bundle, from PackBundle
    std::filesystem::path output;                // the folder holding the bundles
    int32_t version = 0;
};

// Throws PackError listing every name that names nothing, with file and line.
void LinkBundles(const LinkJob& job);

}  // namespace packer
