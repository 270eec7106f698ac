#include "engine/assets/bundle_file.h"

#include "engine/assets/bundle_format.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Reads little-endian fields and fails, naming the bundle, instead of reading past the end.
class Cursor {
public:
    Cursor(std::span<const uint8_t> bytes, const std::string& label) : bytes_(bytes), label_(label) {}

    template <class T>
    T Number() {
        Need(sizeof(T), "a number");
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) value |= T(bytes_[at_ + i]) << (8 * i);
        at_ += sizeof(T);
        return value;
    }
    std::string Text(size_t length) {
        Need(length, "a name");
        std::string out(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return out;
    }
    size_t at() const { return at_; }

private:
    void Need(size_t count, const char* what) const {
        if (bytes_.size() - at_ < count)
            throw AssetError(fmt::format("bundle {} is truncated: its index ends inside {}", label_, what));
    }
    std::span<const uint8_t> bytes_;
    const std::string& label_;
    size_t at_ = 0;
};

}  // namespace

uint32_t BundleFile::Checksum(std::span<const uint8_t> body) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB at a time
    for (size_t done = 0; done < body.size();) {
        auto part = static_cast<uInt>(std::min<size_t>(body.size() - done, 1u << 30));
        crc = crc32(crc, body.data() + done, part);
        done += part;
    }
    return static_cast<uint32_t>(crc);
}

std::shared_ptr<const BundleFile> BundleFile::Open(const std::filesystem::path& path, uint32_t expectedCrc,
                                                   std::string label) {
    if (label.empty()) label = path.string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(fmt::format("bundle {} is missing: cannot open {}", label, path.string()));
    // In one read of the file's size: a character at a time cost a level load twice its instructions.
    std::error_code failure;
    auto size = std::filesystem::file_size(path, failure);  // fails for a folder, which opens as a stream
    std::vector<uint8_t> bytes;
    if (!failure) bytes.resize(size);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (failure || in.bad() || in.gcount() != std::streamsize(bytes.size()))
        throw AssetError(fmt::format("bundle {}: cannot read {}", label, path.string()));
    return FromBytes(std::move(bytes), expectedCrc, std::move(label));
}

std::shared_ptr<const BundleFile> BundleFile::OpenShared(const std::filesystem::path& path,
                                                         uint32_t expectedCrc, std::string label) {
    // Without a CRC to tell two versions of the file apart, it is read afresh.
    if (expectedCrc == 0) return Open(path, expectedCrc, std::move(label));
    static std::mutex mutex;
    static std::map<std::pair<std::string, uint32_t>, std::weak_ptr<const BundleFile>> held;
    std::lock_guard lock(mutex);
    std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
    auto& copy = held[{path.lexically_normal().string(), expectedCrc}];
    if (auto file = copy.lock()) return file;
    auto file = Open(path, expectedCrc, std::move(label));
    copy = file;
    return file;
}

std::shared_ptr<const BundleFile> BundleFile::FromBytes(std::vector<uint8_t> bytes, uint32_t expectedCrc,
                                                        std::string label) {
    std::shared_ptr<BundleFile> file(new BundleFile);
    file->label_ = std::move(label);
    file->bytes_ = std::move(bytes);
    const std::string& name = file->label_;
    std::span<const uint8_t> all(file->bytes_);
    if (all.size() < bundle::kHeaderSize)
        throw AssetError(fmt::format("bundle {} is truncated: {} bytes", name, all.size()));
    if (std::memcmp(all.data(), bundle::kMagic.data(), bundle::kMagic.size()) != 0)
        throw AssetError(fmt::format("bundle {} is not a bundle file", name));

    Cursor header(all.subspan(bundle::kMagic.size()), name);
    auto version = header.Number<uint32_t>();
    if (version != bundle::kFormatVersion)
        throw AssetError(fmt::format("bundle {} has format {}, this game reads {}", name, version,
                                     bundle::kFormatVersion));
    file->crc_ = header.Number<uint32_t>();
    std::span<const uint8_t> body = all.subspan(bundle::kHeaderSize);
    Cursor index(body, name);
    auto count = index.Number<uint32_t>();
    // Each entry takes at least 23 bytes, which bounds what a corrupt count can make us reserve.
    if (count > body.size() / 23)
        throw AssetError(
            fmt::format("bundle {} is truncated: it lists {} entries in {} bytes", name, count, body.size()));
    file->entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Entry e;
        e.kind = index.Text(index.Number<uint8_t>());
        e.name = index.Text(index.Number<uint16_t>());
        e.memorySize = index.Number<uint32_t>();
        e.offset = index.Number<uint64_t>();
        e.length = index.Number<uint64_t>();
        file->entries_.push_back(std::move(e));
    }
    file->dataStart_ = bundle::kHeaderSize + index.at();
    uint64_t dataSize = all.size() - file->dataStart_;
    for (auto& e : file->entries_) {
        if (e.offset > dataSize || e.length > dataSize - e.offset)
            throw AssetError(
                fmt::format("bundle {} is truncated: entry '{}' lies past its end", name, e.name));
    }
    // Checked after the index, so that a cut file is called truncated rather than corrupt.
    if (expectedCrc != 0) {
        if (file->crc_ != expectedCrc)
            throw AssetError(
                fmt::format("bundle {} has CRC {}, the manifest expects {}", name, file->crc_, expectedCrc));
        if (Checksum(body) != file->crc_)
            throw AssetError(fmt::format("bundle {} is corrupt: its contents do not match its CRC", name));
        file->checked_ = true;
    }
    return file;
}

const BundleFile::Entry* BundleFile::Find(std::string_view name) const {
    for (auto& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

std::span<const uint8_t> BundleFile::Bytes(const Entry& entry) const {
    return std::span<const uint8_t>(bytes_).subspan(dataStart_ + entry.offset, entry.length);
}

}  // namespace engine
