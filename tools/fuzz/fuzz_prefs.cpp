// A preference file's bytes, as a damaged disk or an old copy may leave it:
// the store opens it, or sets it aside and starts afresh, and then reads and
// writes as usual. The store syncs its file as it opens and closes it, so the
// folder is made in memory where there is one (scratch_folder.h); the log,
// which names every file set aside, is kept quiet.
#include "scratch_folder.h"

#include "engine/prefs/pref_store.h"
#include "engine/scene/log.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& folder = fuzz::ScratchFolderOf("fuzz_prefs");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    {
        std::ofstream file(folder / engine::PrefStore::kFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    engine::PrefStore store(folder);
    if (!store.usable()) std::abort();  // a damaged file is set aside, never a reason to stop
    (void)store.GetInt("Coins");
    (void)store.GetString("Name");
    (void)store.GetFloat("Volume");
    if (!store.SetInt("Coins", 7).ok() || store.GetInt("Coins") != 7) std::abort();
    return 0;
}
