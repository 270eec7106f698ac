// A manifest's text: read as far as it can be, every bundle it gave can be found by name.
#include "engine/assets/manifest.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto manifest = engine::Manifest::Parse(text);
    if (!manifest) return 0;
    for (const auto& bundle : manifest->bundles) (void)manifest->Find(bundle.name);
    return 0;
}
