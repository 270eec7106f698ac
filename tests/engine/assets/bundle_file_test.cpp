// Damaged bundle files give an error that names them, never a crash or a
// read outside the file; a file damaged after it was opened gives no bytes
// that were not checked.
#include "engine/assets/bundle_file.h"
#include "engine/assets/block_check.h"
#include "engine/assets/bundle_format.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>

namespace {

using engine::AssetError;
using engine::BundleFile;

std::vector<uint8_t> PackedKit() {
    std::ifstream in(std::filesystem::path(LL_TEST_SHARE_DIR) / "AssetBundles/Linux/kit", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A bundle of text entries laid out as the packer lays one out, with its CRC.
std::vector<uint8_t> Pack(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<uint8_t> index, data;
    auto put = [](std::vector<uint8_t>& out, uint64_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) out.push_back(uint8_t(value >> (8 * i)));
    };
    auto append = [](std::vector<uint8_t>& out, std::string_view text) {
        out.insert(out.end(), text.begin(), text.end());
    };
    put(index, entries.size(), 4);
    for (const auto& [name, text] : entries) {
        put(index, engine::bundle::kText.size(), 1);
        append(index, engine::bundle::kText);
        put(index, name.size(), 2);
        append(index, name);
        put(index, text.size(), 4);
        put(index, data.size(), 8);
        put(index, text.size(), 8);
        append(data, text);
    }
    index.insert(index.end(), data.begin(), data.end());
    std::vector<uint8_t> bundle;
    append(bundle, engine::bundle::kMagic);
    put(bundle, engine::bundle::kFormatVersion, 4);
    put(bundle, BundleFile::Checksum(index), 4);
    bundle.insert(bundle.end(), index.begin(), index.end());
    return bundle;
}

// The error of opening those bytes, from memory or from a file of them.
std::string ErrorOf(std::vector<uint8_t> bytes, uint32_t crc, bool fromFile = false) {
    try {
        if (fromFile) {
            test::TemporaryFolder folder("bundle");
            Write(folder.path() / "kit", bytes);
            BundleFile::Open(folder.path() / "kit", crc, "kit");
        } else {
            BundleFile::FromBytes(std::move(bytes), crc, "kit");
        }
    } catch (const AssetError& e) {
        return e.what();
    }
    return "no error";
}

TEST(BundleFile, OpensAPackedBundleCheckedAgainstItsCrc) {
    auto bytes = PackedKit();
    auto file = BundleFile::FromBytes(bytes, 0, "kit");
    ASSERT_NE(file->Find("pot"), nullptr);
    EXPECT_EQ(file->Find("pot")->kind, "sprite");
    EXPECT_EQ(file->Find("nothing"), nullptr);
    EXPECT_NO_THROW(BundleFile::FromBytes(bytes, file->crc(), "kit"));
    EXPECT_EQ(ErrorOf(bytes, file->crc() + 1), "bundle kit has CRC " + std::to_string(file->crc()) +
                                                   ", the manifest expects " +
                                                   std::to_string(file->crc() + 1));
}

TEST(BundleFile, MissingTruncatedAndCorruptFilesAreNamedErrors) {
    try {
        BundleFile::Open("/nonexistent/kit", 0, "kit");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(), "bundle kit is missing: cannot open /nonexistent/kit");
    }
    auto bytes = PackedKit();
    auto crc = BundleFile::FromBytes(bytes, 0, "kit")->crc();
    auto corrupt = bytes;
    corrupt[corrupt.size() / 2] ^= 0x40;
    auto foreign = bytes;
    foreign[0] = 'X';
    struct Case {
        std::vector<uint8_t> bytes;
        uint32_t crc;
        std::string error;
    } cases[] = {
        {{}, 0, "bundle kit is truncated: 0 bytes"},
        {{bytes.begin(), bytes.begin() + 40}, crc, "bundle kit is truncated: it lists 6 entries in 24 bytes"},
        {{bytes.begin(), bytes.end() - 1}, 0, "bundle kit is truncated: entry '#atlas0' lies past its end"},
        {corrupt, crc, "bundle kit is corrupt: its contents do not match its CRC"},
        {foreign, 0, "bundle kit is not a bundle file"},
    };
    for (bool fromFile : {false, true}) {
        for (const Case& c : cases)
            EXPECT_EQ(ErrorOf(c.bytes, c.crc, fromFile), c.error) << "from a file: " << fromFile;
    }
}

TEST(BundleFile, OpeningAFileReadsEveryByteOfIt) {
    auto path = std::filesystem::path(LL_TEST_SHARE_DIR) / "AssetBundles/Linux/kit";
    auto bytes = PackedKit();
    auto fromMemory = BundleFile::FromBytes(bytes, 0, "kit");
    auto opened = BundleFile::Open(path, fromMemory->crc(), "kit");
    ASSERT_TRUE(opened->checked());
    ASSERT_EQ(opened->entries().size(), fromMemory->entries().size());
    for (const auto& entry : opened->entries()) {
        SCOPED_TRACE(entry.name);
        auto read = opened->Bytes(entry);
        auto expected = fromMemory->Bytes(*fromMemory->Find(entry.name));
        EXPECT_TRUE(std::equal(read.begin(), read.end(), expected.begin(), expected.end()));
        auto own = std::move(read).ToVector();
        EXPECT_TRUE(std::equal(own.begin(), own.end(), expected.begin(), expected.end()));
    }
    // A folder opens as a stream on this system, but cannot be read.
    try {
        BundleFile::Open(path.parent_path(), 0, "kit");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), "bundle kit: cannot read " + path.parent_path().string());
    }
}

// An index longer than the first read of the file, and entries across many blocks.
TEST(BundleFile, ALongIndexAndLongEntriesAreReadWhole) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (char c = 'a'; c < 'g'; ++c)
        entries.emplace_back(std::string(60000, c), std::string(size_t(c) * 97, c));
    entries.emplace_back("empty", "");
    auto bytes = Pack(entries);
    test::TemporaryFolder folder("bundle");
    Write(folder.path() / "long", bytes);
    auto file =
        BundleFile::Open(folder.path() / "long", BundleFile::FromBytes(bytes, 0, "long")->crc(), "long");
    ASSERT_EQ(file->entries().size(), entries.size());
    for (const auto& [name, text] : entries) {
        auto read = file->Bytes(*file->Find(name));
        EXPECT_EQ(std::string(read.begin(), read.end()), text) << name.substr(0, 8);
    }
    // Cut inside the part of the index past the first read.
    EXPECT_EQ(ErrorOf({bytes.begin(), bytes.begin() + 300000}, 0, true),
              "bundle kit is truncated: its index ends inside a name");
}

// What was checked on opening is what is handed out later, or an error: the file may be
// rewritten, cut or replaced while the bundle is held.
TEST(BundleFile, AFileChangedAfterOpeningHandsOutNoUncheckedBytes) {
    // Three entries in blocks of their own: a change inside one leaves the others readable.
    const std::vector<std::pair<std::string, std::string>> entries{
        {"a", std::string(5000, 'a')}, {"b", std::string(10000, 'b')}, {"c", std::string(300, 'c')}};
    auto bytes = Pack(entries);
    auto changed =
        size_t(std::search(bytes.begin(), bytes.end(), entries[1].second.begin(), entries[1].second.end()) -
               bytes.begin()) +
        5000;
    ASSERT_LT(changed, bytes.size());
    test::TemporaryFolder folder("bundle");
    auto path = folder.path() / "three";
    auto open = [&] {
        Write(path, bytes);
        return BundleFile::Open(path, BundleFile::FromBytes(bytes, 0, "three")->crc(), "three");
    };
    auto read = [](const BundleFile& file, std::string_view name) {
        try {
            auto bytes = file.Bytes(*file.Find(name));
            return std::string(bytes.begin(), bytes.end());
        } catch (const AssetError& e) {
            return std::string(e.what());
        }
    };

    auto rewritten = open();
    {
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(std::streamoff(changed));
        out.put('x');
    }
    EXPECT_EQ(read(*rewritten, "b"),
              "bundle three changed on disk after it was opened: 'b' is not what was checked");
    EXPECT_EQ(read(*rewritten, "a"), entries[0].second);
    EXPECT_EQ(read(*rewritten, "c"), entries[2].second);
    Write(path, bytes);  // put back as it was
    EXPECT_EQ(read(*rewritten, "b"), entries[1].second);

    auto cut = open();
    std::filesystem::resize_file(path, bytes.size() - 1);
    EXPECT_EQ(read(*cut, "c"), "bundle three is truncated: it was cut after it was opened");
    EXPECT_EQ(read(*cut, "a"), entries[0].second);

    auto replaced = open();
    Write(folder.path() / "other", std::vector<uint8_t>(bytes.size(), 'x'));
    std::filesystem::rename(folder.path() / "other", path);
    EXPECT_EQ(read(*replaced, "b"), entries[1].second);
}

// Without a CRC the index alone guards the reads: every cut and every
// damaged index byte must end in an error or a file whose entries lie inside it.
TEST(BundleFile, NoCutOrDamagedIndexReadsOutsideTheFile) {
    auto bytes = PackedKit();
    auto inBounds = [](const BundleFile& file, size_t size) {
        for (auto& e : file.entries()) {
            auto span = file.Bytes(e);
            ASSERT_LE(span.size(), size);
        }
    };
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut));
        EXPECT_THROW(BundleFile::FromBytes(part, 0, "kit"), AssetError) << "cut at " << cut;
    }
    size_t indexEnd = 200;
    int refused = 0;
    for (size_t at = engine::bundle::kHeaderSize; at < indexEnd; ++at) {
        for (uint8_t flip : {0x01, 0x80, 0xff}) {
            auto damaged = bytes;
            damaged[at] ^= flip;
            try {
                auto file = BundleFile::FromBytes(damaged, 0, "kit");
                inBounds(*file, damaged.size());
            } catch (const AssetError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0) << "no damage to the index was noticed";
}

// The check kept of each block: CRC-32C, the same by the processor and by the table at every
// length and alignment, and changed by any one flipped bit.
TEST(BlockCheck, IsCrc32cByEitherWay) {
    std::string_view digits = "123456789";
    std::span<const uint8_t> known(reinterpret_cast<const uint8_t*>(digits.data()), digits.size());
    EXPECT_EQ(engine::BlockCheck(known), 0xe3069283u);
    EXPECT_EQ(engine::BlockCheckByTable(known), 0xe3069283u);
    EXPECT_EQ(engine::BlockCheck({}), 0u);

    std::vector<uint8_t> bytes(BundleFile::kBlockSize + 19);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 131 + (i >> 7));
    std::span<const uint8_t> all(bytes);
    for (size_t from : {0, 1, 3, 7}) {
        for (size_t length : {0, 1, 7, 8, 9, 63, 4096}) {
            auto part = all.subspan(from, length);
            EXPECT_EQ(engine::BlockCheck(part), engine::BlockCheckByTable(part)) << from << " " << length;
        }
    }
    // Block by block, three at a time where the processor can, and the short last one alone.
    std::vector<uint32_t> checks(4);
    engine::BlockChecks(all.first(3 * 1024 + 19), 1024, checks);
    for (size_t block = 0; block < 4; ++block)
        EXPECT_EQ(checks[block], engine::BlockCheckByTable(all.subspan(block * 1024, block < 3 ? 1024 : 19)));

    uint32_t whole = engine::BlockCheck(all);
    for (size_t bit : {0, 9, 4000, 32771}) {
        bytes[bit / 8] ^= uint8_t(1 << (bit % 8));
        EXPECT_NE(engine::BlockCheck(all), whole) << bit;
        bytes[bit / 8] ^= uint8_t(1 << (bit % 8));
    }
}

}  // namespace
