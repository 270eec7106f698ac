/*
 * Opens bundles from a file or from memory and hands out the bytes of their entries. Opening
 * parses the index, bounds every entry by the file size and compares CRCs; for a file it also
 * records a check of each body block in the same pass. Bytes later reads the whole blocks around
 * an entry and compares them with those records before returning a view of the entry. Body offsets
 * count from the end of the header, entry offsets from the end of the index, and dataStart_ links
 * the two. Problems with a bundle surface as AssetError, while IndexRunsOn stays inside ReadIndex
 * and only asks for more of the file.
 */
#include "engine/assets/bundle_file.h"

#include "engine/assets/block_check.h"
#include "engine/assets/bundle_format.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

// The index runs on past the first bytes of a file read so far.
struct IndexRunsOn {};

// Reads little-endian fields and fails, naming the bundle, instead of reading past the end of
// the bundle (`whole`) or of the part of it read so far (IndexRunsOn).
class Cursor {
public:
    // Keeps a reference to `label`, which must outlive the cursor.
    Cursor(std::span<const uint8_t> bytes, const std::string& label, bool whole = true)
        : bytes_(bytes), label_(label), whole_(whole) {}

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
        // at_ never passes the end, so the subtraction cannot wrap, and a huge `count` is refused
        // without being added to anything.
        if (bytes_.size() - at_ >= count) return;
        if (!whole_) throw IndexRunsOn{};
        throw AssetError(fmt::format("bundle {} is truncated: its index ends inside {}", label_, what));
    }
    std::span<const uint8_t> bytes_;
    const std::string& label_;
    bool whole_;
    size_t at_ = 0;
};

}  // namespace

uint32_t BundleFile::Checksum(std::span<const uint8_t> body) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB at a time
    for (size_t done = 0; done < body.size();) {
        // The cap of 1 GiB keeps each part within zlib's uInt length.
        auto part = static_cast<uInt>(std::min<size_t>(body.size() - done, 1u << 30));
        crc = crc32(crc, body.data() + done, part);
        done += part;
    }
    return static_cast<uint32_t>(crc);
}

// Reads a bundle file at any place, for one reader at a time. Unbuffered: each read goes
// straight into its caller's memory, and an open bundle keeps no buffer of its own.
class BundleFile::Source {
public:
    explicit Source(const std::filesystem::path& path) {
        // Set before the file is opened, because libstdc++ ignores the request once reading has
        // begun.
        in_.rdbuf()->pubsetbuf(nullptr, 0);
        in_.open(path, std::ios::binary);
    }
    bool isOpen() const { return in_.is_open(); }
    // False when the file ends before `out` is full, or cannot be read.
    bool ReadAt(uint64_t at, std::span<uint8_t> out) {
        // Seeking and reading share one file position, so the two must happen under one lock.
        std::lock_guard lock(mutex_);
        // An earlier read that hit the end leaves its failure flags set, and with them the next
        // seek and read would fail too.
        in_.clear();
        in_.seekg(std::streamoff(at));
        in_.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()));
        return !in_.bad() && in_.gcount() == std::streamsize(out.size());
    }

private:
    std::mutex mutex_;
    std::ifstream in_;
};

// Defined here, where Source is complete, since the unique_ptr has to be able to delete it.
BundleFile::~BundleFile() = default;

std::shared_ptr<const BundleFile> BundleFile::Open(const std::filesystem::path& path, uint32_t expectedCrc,
                                                   std::string label) {
    if (label.empty()) label = path.string();
    auto source = std::make_unique<Source>(path);
    if (!source->isOpen())
        throw AssetError(fmt::format("bundle {} is missing: cannot open {}", label, path.string()));
    std::error_code failure;
    uint64_t size = std::filesystem::file_size(path, failure);  // fails for a folder, which opens as a stream
    if (failure) throw AssetError(fmt::format("bundle {}: cannot read {}", label, path.string()));

    // The constructor is private, which rules out make_shared.
    std::shared_ptr<BundleFile> file(new BundleFile);
    file->label_ = std::move(label);
    // Read through once, a chunk at a time: the index from the first bytes, the body's CRC,
    // and the check of every block of the body.
    constexpr size_t kChunkSize = 64 * kBlockSize;
    uLong bodyCrc = crc32(0L, Z_NULL, 0);
    file->blockChecks_.reserve(size_t(size / kBlockSize + 1));
    std::vector<uint8_t> head, chunk;
    bool indexRead = false;
    uint64_t at = 0;
    // Runs at least once, so that an empty file also reaches ReadIndex and is reported as
    // truncated.
    do {
        bool first = at == 0;
        // Only the first chunk is longer, by the header. Every chunk's body part therefore starts
        // on a block boundary, and only the last chunk can end inside a block; otherwise the
        // recorded checks would not line up with the blocks that Bytes reads.
        auto want =
            size_t(std::min<uint64_t>(size - at, first ? bundle::kHeaderSize + kChunkSize : kChunkSize));
        chunk.resize(want);
        if (want != 0 && !source->ReadAt(at, chunk))
            throw AssetError(fmt::format("bundle {}: cannot read {}", file->label_, path.string()));
        at += want;
        if (!indexRead) {
            // An index longer than the chunks read so far is parsed again from its start once the
            // next chunk is appended. When it is complete, the swap below frees the gathered
            // bytes, which clear() would not.
            head.insert(head.end(), chunk.begin(), chunk.end());
            indexRead = file->ReadIndex(head, size, at == size);
            if (indexRead) std::vector<uint8_t>().swap(head);
        }
        std::span<const uint8_t> body(chunk);
        if (first) body = body.subspan(std::min(body.size(), bundle::kHeaderSize));
        bodyCrc = crc32(bodyCrc, body.data(), static_cast<uInt>(body.size()));
        size_t had = file->blockChecks_.size();
        file->blockChecks_.resize(had + (body.size() + kBlockSize - 1) / kBlockSize);
        BlockChecks(body, kBlockSize, std::span(file->blockChecks_).subspan(had));
    } while (at < size);
    // ReadIndex has already refused a file shorter than the header, so this cannot wrap.
    file->bodySize_ = size - bundle::kHeaderSize;
    file->source_ = std::move(source);
    file->Check(expectedCrc, static_cast<uint32_t>(bodyCrc));
    return file;
}

std::shared_ptr<const BundleFile> BundleFile::OpenShared(const std::filesystem::path& path,
                                                         uint32_t expectedCrc, std::string label) {
    // Without a CRC to tell two versions of the file apart, it is opened afresh.
    if (expectedCrc == 0) return Open(path, expectedCrc, std::move(label));
    static std::mutex mutex;
    static std::map<std::pair<std::string, uint32_t>, std::weak_ptr<const BundleFile>> held;
    // Held while the file is opened as well, so two callers asking for the same bundle at once get
    // one copy rather than two.
    std::lock_guard lock(mutex);
    std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
    // The path is normalised, so "a/./b" and "a/b" share an entry. The copy keeps the label of
    // whoever opened it first. If Open throws, the empty entry left here is swept out by the next
    // call.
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
    // Taken after the move, as it must view the vector the bundle keeps.
    std::span<const uint8_t> all(file->bytes_);
    file->ReadIndex(all, all.size(), true);
    file->bodySize_ = all.size() - bundle::kHeaderSize;
    file->Check(expectedCrc, expectedCrc == 0 ? 0 : Checksum(all.subspan(bundle::kHeaderSize)));
    return file;
}

bool BundleFile::ReadIndex(std::span<const uint8_t> head, uint64_t fileSize, bool whole) {
    const std::string& name = label_;
    if (head.size() < bundle::kHeaderSize) {
        if (!whole) return false;
        throw AssetError(fmt::format("bundle {} is truncated: {} bytes", name, head.size()));
    }
    if (std::memcmp(head.data(), bundle::kMagic.data(), bundle::kMagic.size()) != 0)
        throw AssetError(fmt::format("bundle {} is not a bundle file", name));

    Cursor header(head.subspan(bundle::kMagic.size()), name);
    auto version = header.Number<uint32_t>();
    if (version != bundle::kFormatVersion)
        throw AssetError(fmt::format("bundle {} has format {}, this game reads {}", name, version,
                                     bundle::kFormatVersion));
    crc_ = header.Number<uint32_t>();
    uint64_t bodySize = fileSize - bundle::kHeaderSize;
    Cursor index(head.subspan(bundle::kHeaderSize), name, whole);
    // Filled apart from entries_, so an attempt that runs out of bytes leaves no half-read list
    // behind.
    std::vector<Entry> entries;
    try {
        auto count = index.Number<uint32_t>();
        // Each entry takes at least 23 bytes, which bounds what a corrupt count can make us reserve.
        if (count > bodySize / 23)
            throw AssetError(fmt::format("bundle {} is truncated: it lists {} entries in {} bytes", name,
                                         count, bodySize));
        entries.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            Entry e;
            e.kind = index.Text(index.Number<uint8_t>());
            e.name = index.Text(index.Number<uint16_t>());
            e.memorySize = index.Number<uint32_t>();
            e.offset = index.Number<uint64_t>();
            e.length = index.Number<uint64_t>();
            entries.push_back(std::move(e));
        }
    } catch (const IndexRunsOn&) {
        return false;
    }
    dataStart_ = bundle::kHeaderSize + index.at();
    uint64_t dataSize = fileSize - dataStart_;
    for (auto& e : entries) {
        // Compared in two steps because offset + length could overflow. With 100 data bytes,
        // offset 90 and length 20 fail as 20 > 10; a length of 2^64 - 1 would wrap the sum to 89
        // and pass.
        if (e.offset > dataSize || e.length > dataSize - e.offset)
            throw AssetError(
                fmt::format("bundle {} is truncated: entry '{}' lies past its end", name, e.name));
    }
    entries_ = std::move(entries);
    return true;
}

void BundleFile::Check(uint32_t expectedCrc, uint32_t bodyCrc) {
    // Checked after the index, so that a cut file is called truncated rather than corrupt.
    if (expectedCrc == 0) return;
    // The header's CRC is compared first, so an intact file of another version is told apart from
    // a damaged one. With no expected CRC, checked_ stays false.
    if (crc_ != expectedCrc)
        throw AssetError(
            fmt::format("bundle {} has CRC {}, the manifest expects {}", label_, crc_, expectedCrc));
    if (bodyCrc != crc_)
        throw AssetError(fmt::format("bundle {} is corrupt: its contents do not match its CRC", label_));
    checked_ = true;
}

// Searches in index order, so the first of two entries with the same name wins. The pointer leads
// into entries_ and lasts as long as the bundle.
const BundleFile::Entry* BundleFile::Find(std::string_view name) const {
    for (auto& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// `entry` must come from this bundle: its range was bounded when the index was read and is not
// tested again here.
BundleFile::EntryBytes BundleFile::Bytes(const Entry& entry) const {
    EntryBytes out;
    if (!source_) {
        // This view leads into the bundle's own memory, so the bundle must outlive it.
        out.view_ = std::span<const uint8_t>(bytes_).subspan(dataStart_ + entry.offset, entry.length);
        return out;
    }
    // An empty entry has no last byte, and `to - 1` below would point before it.
    if (entry.length == 0) return out;
    // The whole blocks that hold the entry, each held to the check taken on opening.
    uint64_t from = dataStart_ - bundle::kHeaderSize + entry.offset, to = from + entry.length;
    // For from = 5000 and a length of 4000, `to` is 9000, the blocks are 1 and 2, and bytes 4096
    // to 12288 are read, or up to bodySize_ if the body ends sooner. The entry then starts 904
    // bytes into them.
    uint64_t firstBlock = from / kBlockSize, lastBlock = (to - 1) / kBlockSize;
    uint64_t start = firstBlock * kBlockSize, end = std::min((lastBlock + 1) * kBlockSize, bodySize_);
    out.owned_.resize(size_t(end - start));
    if (!source_->ReadAt(bundle::kHeaderSize + start, out.owned_))
        throw AssetError(fmt::format("bundle {} is truncated: it was cut after it was opened", label_));
    // A fixed array on the stack, so large entries are compared 48 blocks at a time without
    // allocating. `block` counts from the first block read, hence the addition of firstBlock when
    // looking up the recorded checks.
    std::array<uint32_t, 48> checks;
    std::span<const uint8_t> read(out.owned_);
    for (size_t block = 0; block * kBlockSize < read.size(); block += checks.size()) {
        auto part = read.subspan(block * kBlockSize,
                                 std::min(read.size() - block * kBlockSize, checks.size() * kBlockSize));
        auto got = std::span(checks).first((part.size() + kBlockSize - 1) / kBlockSize);
        BlockChecks(part, kBlockSize, got);
        if (!std::equal(got.begin(), got.end(), blockChecks_.begin() + ptrdiff_t(firstBlock + block)))
            throw AssetError(
                fmt::format("bundle {} changed on disk after it was opened: '{}' is not what was checked",
                            label_, entry.name));
    }
    // Returning the result keeps this view valid, since moving a vector hands over its buffer
    // without relocating the bytes.
    out.view_ = std::span<const uint8_t>(out.owned_).subspan(size_t(from - start), size_t(entry.length));
    return out;
}

std::vector<uint8_t> BundleFile::EntryBytes::ToVector() && {
    // Nothing is owned for a bundle in memory or an empty entry, so the view is copied.
    if (owned_.empty()) return {view_.begin(), view_.end()};
    auto skip = view_.data() - owned_.data();
    // Slides the entry to the front of its own buffer, then cuts off the tail. With 8192 bytes
    // read and an entry of 4000 at 904, the erase leaves 7288 and the resize 4000. Only the view's
    // size is used after the erase, as its pointer no longer marks the entry's start.
    owned_.erase(owned_.begin(), owned_.begin() + skip);
    owned_.resize(view_.size());
    view_ = {};
    // A member is not moved from implicitly on return; without std::move the bytes would be
    // copied.
    return std::move(owned_);
}

}  // namespace engine
