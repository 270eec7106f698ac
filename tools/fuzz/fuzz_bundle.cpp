// A bundle file's bytes: opening them, from memory or from a file, gives a
// bundle whose entries lie inside it, or an AssetError; never a read outside
// the bytes. The file opened is then damaged (a byte changed, its end cut, as
// the input's first bytes say) and every entry read again: each gives the
// bytes it gave before or an AssetError, never other bytes. The file is
// written in memory where it can be (scratch_folder.h).
#include "scratch_folder.h"

#include "engine/assets/bundle_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path& FilePath() {
    static const std::filesystem::path path = fuzz::ScratchFolderOf("fuzz_bundle") / "input";
    return path;
}

void Write(const uint8_t* data, size_t size) {
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

std::vector<uint8_t> Read(const engine::BundleFile& bundle, const engine::BundleFile::Entry& entry) {
    return std::move(bundle.Bytes(entry)).ToVector();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::vector<uint8_t>> read;
    bool inMemory = false;
    try {
        auto bundle = engine::BundleFile::FromBytes(std::vector<uint8_t>(data, data + size), 0, "fuzzed");
        for (const auto& entry : bundle->entries()) {
            read.push_back(Read(*bundle, entry));
            (void)bundle->Find(entry.name);
        }
        inMemory = true;
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }

    Write(data, size);
    std::shared_ptr<const engine::BundleFile> opened;
    try {
        opened = engine::BundleFile::Open(FilePath(), 0, "fuzzed");
        // Again held to the CRC its header gives, which takes the checked path.
        if (opened->crc() != 0) opened = engine::BundleFile::Open(FilePath(), opened->crc(), "fuzzed");
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    // Opened from memory alike, entry by entry.
    if (bool(opened) != inMemory) __builtin_trap();
    if (!opened) return 0;
    if (read.size() != opened->entries().size()) __builtin_trap();
    for (size_t i = 0; i < read.size(); ++i) {
        if (Read(*opened, opened->entries()[i]) != read[i]) __builtin_trap();
    }

    if (size < 2) return 0;
    std::vector<uint8_t> damaged(data, data + size);
    damaged[(size_t(data[0]) * 257 + data[1]) % size] ^= uint8_t(data[0] | 1);
    if (data[1] & 1) damaged.resize(damaged.size() - 1 - data[1] % damaged.size() / 2);
    {
        std::fstream out(FilePath(), std::ios::binary | std::ios::in | std::ios::out);
        out.write(reinterpret_cast<const char*>(damaged.data()), std::streamsize(damaged.size()));
    }
    std::filesystem::resize_file(FilePath(), damaged.size());
    for (size_t i = 0; i < read.size(); ++i) {
        try {
            if (Read(*opened, opened->entries()[i]) != read[i]) __builtin_trap();
        } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
        }
    }
    return 0;
}
