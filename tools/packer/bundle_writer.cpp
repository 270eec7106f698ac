/*
 * Lays entries out as one block of bytes, puts a header before it and replaces the bundle file on
 * disk with the result. EncodeBundle builds the whole file in memory: a directory of the entries,
 * then their data, under a header with a checksum of both. WriteBundle saves that and returns a
 * checksum and an MD5 of the part after the header.
 */
#include "bundle_writer.h"

#include "engine/assets/bundle_file.h"
#include "engine/assets/bundle_format.h"
#include "pack_error.h"
#include "run.h"

#include <openssl/evp.h>

namespace packer {
namespace {

template <class T>
void Put(std::vector<uint8_t>& out, T value) {
    // Least significant byte first, whatever the machine's own byte order.
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(uint8_t(uint64_t(value) >> (8 * i)));
}

std::string Md5Hex(const uint8_t* data, size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace

std::vector<uint8_t> EncodeBundle(const std::vector<BundleEntry>& entries) {
    namespace format = engine::bundle;
    std::vector<uint8_t> body;
    Put<uint32_t>(body, uint32_t(entries.size()));
    // Offsets count from the start of the data area, not of the file: entries of 10 and 5 bytes
    // get 0 and 10. Both loops must therefore walk the entries in the same order.
    uint64_t offset = 0;
    for (auto& e : entries) {
        // The lengths are stored in one and two bytes, so a longer name would be cut and shift
        // everything after it.
        if (e.kind.size() > 255 || e.name.size() > 65535)
            throw PackError(fmt::format("the name '{}' is too long for a bundle", e.name));
        Put<uint8_t>(body, uint8_t(e.kind.size()));
        body.insert(body.end(), e.kind.begin(), e.kind.end());
        Put<uint16_t>(body, uint16_t(e.name.size()));
        body.insert(body.end(), e.name.begin(), e.name.end());
        Put<uint32_t>(body, e.memorySize);
        Put<uint64_t>(body, offset);
        Put<uint64_t>(body, uint64_t(e.bytes.size()));
        offset += e.bytes.size();
    }
    for (auto& e : entries) body.insert(body.end(), e.bytes.begin(), e.bytes.end());

    std::vector<uint8_t> file(format::kMagic.begin(), format::kMagic.end());
    Put<uint32_t>(file, format::kFormatVersion);
    Put<uint32_t>(file, engine::BundleFile::Checksum(body));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

WrittenBundle WriteBundle(const std::filesystem::path& path, const std::vector<BundleEntry>& entries) {
    std::vector<uint8_t> file = EncodeBundle(entries);
    std::filesystem::create_directories(path.parent_path());
    auto partial = path;
    partial += ".partial";
    WriteFile(partial, file.data(), file.size());
    std::filesystem::rename(partial, path);
    // kHeaderSize has to equal the magic, version and checksum that EncodeBundle puts in front.
    const uint8_t* body = file.data() + engine::bundle::kHeaderSize;
    size_t bodySize = file.size() - engine::bundle::kHeaderSize;
    return {engine::BundleFile::Checksum({body, bodySize}), Md5Hex(body, bodySize)};
}

}  // namespace packer
