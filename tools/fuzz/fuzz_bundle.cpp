// A bundle file's bytes: opening them gives a bundle whose entries lie inside
// it, or an AssetError; never a read outside the bytes.
#include "engine/assets/bundle_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto bundle = engine::BundleFile::FromBytes(std::vector<uint8_t>(data, data + size), 0, "fuzzed");
        for (const auto& entry : bundle->entries()) {
            auto bytes = bundle->Bytes(entry);
            volatile uint8_t sum = 0;
            for (uint8_t b : bytes) sum = uint8_t(sum + b);
            (void)bundle->Find(entry.name);
        }
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
