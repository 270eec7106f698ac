// The downloaded manifest as a resource update leaves it in the cache folder,
// read by both that read its version line: the launcher's asset check (for the
// log) and the bundle tables, which take it only when it is newer than the
// package's and of the same release line, and delete it otherwise. Neither
// crashes, and the two read one version from one line: the tables take the
// file exactly when the version the check logged is newer, and at that version.
#include "scratch_folder.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/assets/game_environment.h"
#include "framework/assets/game_lancher.h"
#include "framework/assets/zuv_asset_database.h"
#include "framework/config/app_context.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// The package's manifest: release line 1, third resource update.
constexpr std::string_view kBuiltIn =
    "ManifestVersion=100003\nBundles=1 Platform=Linux\nkit|1|0123456789abcdef0123456789abcdef\npot,16384\n";

[[noreturn]] void Fail(const char* what, int checked, int tables) {
    std::fprintf(stderr, "fuzz_asset_version: %s (the check read %d, the tables %d)\n", what, checked,
                 tables);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetQuiet(true);
    const fs::path& root = fuzz::ScratchFolderOf("fuzz_asset_version");
    framework::SetAppFolders({root / "data", root / "cache"});
    fs::create_directories(fs::path(framework::GameEnvironment::AssetConfigPath()).parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World world;
    static framework::AssetChecker& checker = world.CreateObject("check").Add<framework::AssetChecker>();
    const fs::path path = framework::GameEnvironment::AssetConfigPath();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    checker.Init();
    const int checked = checker.version();
    if (!checker.complete()) Fail("the check did not complete", checked, 0);

    auto& tables = framework::ZuvAssetDatabase::Instance();
    if (!tables.Load(kBuiltIn)) Fail("the package's manifest was refused", checked, 0);
    const int packaged = tables.ResourceVersion;
    tables.LoadExternal(path);
    const int version = tables.ResourceVersion;

    const bool newer = checked > packaged && checked / 100000 == packaged / 100000;
    std::error_code none;
    if (tables.HasDownloadedManifest()) {
        if (version != checked) Fail("the two read another version", checked, version);
        if (!newer) Fail("the tables took a manifest of no newer version of the release", checked, version);
        if (!fs::exists(path, none)) Fail("the manifest taken was deleted", checked, version);
    } else {
        if (newer) Fail("the tables refused a newer manifest of the release", checked, version);
        if (version != packaged) Fail("a manifest refused changed the version", checked, version);
        if (fs::exists(path, none)) Fail("a manifest refused was kept", checked, version);
    }
    return 0;
}
