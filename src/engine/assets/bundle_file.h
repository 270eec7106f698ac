#pragma once
// One bundle file, read whole into memory and checked before anything in it
// is used (the layout is in bundle_format.h). A missing, truncated or corrupt
// file is an AssetError that names it; no entry reaches outside the file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bundle or asset that cannot be had: missing, damaged, or not what was asked for.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BundleFile {
public:
    struct Entry {
        std::string kind;
        std::string name;
        uint32_t memorySize = 0;
        uint64_t offset = 0;
        uint64_t length = 0;
    };

    // Opens and checks a bundle. `expectedCrc` is the manifest's CRC; 0 skips
    // the checksum (the index is still checked). `label` names it in errors.
    static std::shared_ptr<const BundleFile> Open(const std::filesystem::path& path, uint32_t expectedCrc,
                                                  std::string label = {});
    // The same, but a copy of that file with that CRC (not 0) that something still holds
    // (another library, the bundle manager) is shared instead of read into memory again.
    static std::shared_ptr<const BundleFile> OpenShared(const std::filesystem::path& path,
                                                        uint32_t expectedCrc, std::string label = {});
    // The same for bytes already in memory.
    static std::shared_ptr<const BundleFile> FromBytes(std::vector<uint8_t> bytes, uint32_t expectedCrc,
                                                       std::string label);

    const std::string& label() const { return label_; }
    uint32_t crc() const { return crc_; }
    // Whether its contents were checked against a CRC when it was opened.
    bool checked() const { return checked_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The entry of that own name, or null.
    const Entry* Find(std::string_view name) const;
    std::span<const uint8_t> Bytes(const Entry& entry) const;

    // CRC-32 of a bundle's body as the header and the manifest give it.
    static uint32_t Checksum(std::span<const uint8_t> body);

private:
    BundleFile() = default;
    std::string label_;
    uint32_t crc_ = 0;
    bool checked_ = false;
    std::vector<uint8_t> bytes_;
    size_t dataStart_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace engine
