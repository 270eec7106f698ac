#pragma once
// One bundle file, checked before anything in it is used (the layout is in
// bundle_format.h). A missing, truncated or corrupt file is an AssetError that
// names it; no entry reaches outside the file.
//
// A bundle opened from a file keeps only its index in memory: opening reads
// the file through once, checks its CRC and takes a check of each block of it,
// and an entry's bytes are read from the file when they are asked for and
// held to the checks of their blocks. A bundle held for a whole level,
// or kept open for the next one, so costs a few kilobytes rather than its size,
// and a file cut or rewritten after it was checked is an AssetError, never
// bytes that were not checked. A file replaced by a new one (renamed over it)
// goes on serving the copy that was checked, as it stays open.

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

    // An entry's bytes, valid while this lives: read from the file, or a view of a bundle in
    // memory. It converts to a span only as a named value, so that no span outlives it.
    class EntryBytes {
    public:
        EntryBytes() = default;
        std::span<const uint8_t> span() const { return view_; }
        operator std::span<const uint8_t>() const& { return view_; }
        operator std::span<const uint8_t>() const&& = delete;
        const uint8_t* data() const { return view_.data(); }
        size_t size() const { return view_.size(); }
        bool empty() const { return view_.empty(); }
        auto begin() const { return view_.begin(); }
        auto end() const { return view_.end(); }
        uint8_t operator[](size_t i) const { return view_[i]; }
        // The bytes as a vector of their own, without a copy when they were read from the file.
        std::vector<uint8_t> ToVector() &&;

    private:
        friend class BundleFile;
        std::vector<uint8_t> owned_;
        std::span<const uint8_t> view_;
    };

    ~BundleFile();

    // Opens and checks a bundle. `expectedCrc` is the manifest's CRC; 0 skips
    // the checksum (the index is still checked). `label` names it in errors.
    static std::shared_ptr<const BundleFile> Open(const std::filesystem::path& path, uint32_t expectedCrc,
                                                  std::string label = {});
    // The same, but a copy of that file with that CRC (not 0) that something still holds
    // (another library, the bundle manager) is shared instead of opened again.
    static std::shared_ptr<const BundleFile> OpenShared(const std::filesystem::path& path,
                                                        uint32_t expectedCrc, std::string label = {});
    // The same for bytes already in memory, which it keeps.
    static std::shared_ptr<const BundleFile> FromBytes(std::vector<uint8_t> bytes, uint32_t expectedCrc,
                                                       std::string label);

    const std::string& label() const { return label_; }
    uint32_t crc() const { return crc_; }
    // Whether its contents were checked against a CRC when it was opened.
    bool checked() const { return checked_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The entry of that own name, or null.
    const Entry* Find(std::string_view name) const;
    // Throws AssetError when the file was cut or its bytes changed since it was opened.
    EntryBytes Bytes(const Entry& entry) const;

    // CRC-32 of a bundle's body as the header and the manifest give it.
    static uint32_t Checksum(std::span<const uint8_t> body);

    // The file is checked in blocks of this many bytes of its body (after the header).
    static constexpr size_t kBlockSize = 4096;

private:
    class Source;
    BundleFile() = default;
    // Reads the header and index from the file's first bytes; `whole` when they are all of it.
    // Throws AssetError, or returns false when the index runs on past `head` and more is to be had.
    bool ReadIndex(std::span<const uint8_t> head, uint64_t fileSize, bool whole);
    // Holds the header's CRC to the manifest's and the body's (0 skips both).
    void Check(uint32_t expectedCrc, uint32_t bodyCrc);

    std::string label_;
    uint32_t crc_ = 0;
    bool checked_ = false;
    uint64_t dataStart_ = 0;
    uint64_t bodySize_ = 0;
    std::vector<Entry> entries_;
    std::vector<uint8_t> bytes_;         // a bundle in memory
    std::unique_ptr<Source> source_;     // a bundle read from its file
    std::vector<uint32_t> blockChecks_;  // of the file's body, block by block (block_check.h)
};

}  // namespace engine
