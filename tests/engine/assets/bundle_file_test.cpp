// Damaged bundle files give an error that names them, never a crash or a
// read outside the file.
#include "engine/assets/bundle_file.h"
#include "engine/assets/bundle_format.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>

namespace {

using engine::AssetError;
using engine::BundleFile;

std::vector<uint8_t> PackedKit() {
    std::ifstream in(std::filesystem::path(LL_TEST_SHARE_DIR) / "AssetBundles/Linux/kit", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ErrorOf(std::vector<uint8_t> bytes, uint32_t crc) {
    try {
        BundleFile::FromBytes(std::move(bytes), crc, "kit");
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
    EXPECT_EQ(ErrorOf({}, 0), "bundle kit is truncated: 0 bytes");
    EXPECT_EQ(ErrorOf({bytes.begin(), bytes.begin() + 40}, crc),
              "bundle kit is truncated: it lists 6 entries in 24 bytes");
    EXPECT_EQ(ErrorOf({bytes.begin(), bytes.end() - 1}, 0),
              "bundle kit is truncated: entry '#atlas0' lies past its end");
    auto corrupt = bytes;
    corrupt[corrupt.size() / 2] ^= 0x40;
    EXPECT_EQ(ErrorOf(corrupt, crc), "bundle kit is corrupt: its contents do not match its CRC");
    auto foreign = bytes;
    foreign[0] = 'X';
    EXPECT_EQ(ErrorOf(foreign, 0), "bundle kit is not a bundle file");
}

TEST(BundleFile, OpeningAFileReadsEveryByteOfIt) {
    auto path = std::filesystem::path(LL_TEST_SHARE_DIR) / "AssetBundles/Linux/kit";
    auto bytes = PackedKit();
    auto fromMemory = BundleFile::FromBytes(bytes, 0, "kit");
    auto opened = BundleFile::Open(path, fromMemory->crc(), "kit");
    ASSERT_EQ(opened->entries().size(), fromMemory->entries().size());
    for (const auto& entry : opened->entries()) {
        SCOPED_TRACE(entry.name);
        auto read = opened->Bytes(entry);
        auto expected = fromMemory->Bytes(*fromMemory->Find(entry.name));
        EXPECT_TRUE(std::equal(read.begin(), read.end(), expected.begin(), expected.end()));
    }
    // A folder opens as a stream on this system, but cannot be read.
    try {
        BundleFile::Open(path.parent_path(), 0, "kit");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), "bundle kit: cannot read " + path.parent_path().string());
    }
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

}  // namespace
