#pragma once
// Writes bundle files in the layout of engine/assets/bundle_format.h.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct BundleEntry {
    std::string kind;
    std::string name;
    uint32_t memorySize = 0;
    std::vector<uint8_t> bytes;
};

struct WrittenBundle {
    uint32_t crc = 0;
    std::string hash;  // 128 bits as 32 hexadecimal digits
};

std::vector<uint8_t> EncodeBundle(const std::vector<BundleEntry>& entries);
// Writes the file whole, replacing any old one only once the new one is complete.
WrittenBundle WriteBundle(const std::filesystem::path& path, const std::vector<BundleEntry>& entries);

}  // namespace packer
