/*
 * Packs a tree of sources inside the test process: PackAll packs each folder that holds a
 * bundle.yaml, saves the index it gets back as JSON through Write, and links the bundles from
 * those index files. Write and Read keep bytes unchanged, so tests can compare exact contents.
 */
#include "packer_support.h"

#include <fstream>
#include <sstream>

namespace test {

// Makes the missing parent folders first, and replaces a file that is already there.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

packer::Tools TestTools() {
    packer::Tools tools;
    tools.soundfont = LL_GM_SOUNDFONT;
    return tools;
}

void PackAll(const std::filesystem::path& assets, const std::filesystem::path& output,
             const std::filesystem::path& work) {
    // The manifest test expects 100005 back as the version.
    packer::LinkJob link{{}, output, 100005};
    // The order of this walk is unspecified, so linking must not depend on it.
    for (auto& item : std::filesystem::recursive_directory_iterator(assets)) {
        if (item.path().filename() != "bundle.yaml") continue;
        auto folder = item.path().parent_path();
        std::string name = packer::ReadBundleName(item.path(), "bundle.yaml");
        auto index = packer::PackBundle({assets, folder, output / name, TestTools()});
        // Files are numbered 0.json, 1.json and so on by the count so far, so a slash in a bundle
        // name such as scene/main does not matter.
        auto indexPath = work / (std::to_string(link.indexes.size()) + ".json");
        Write(indexPath, index.dump());
        link.indexes.push_back(indexPath);
    }
    // Linking waits until every index is written, since a bundle may name assets of another.
    packer::LinkBundles(link);
}

}  // namespace test
