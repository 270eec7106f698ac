/*
 * Opens the game's built asset bundles and shows the launch scene from them, first whole and then
 * damaged. The damage tests work on a copy in a temporary folder, so the built bundles stay intact
 * for the other tests. Damage must surface as one StartupError from opening the bundles or showing
 * the scene, and the last test checks the same through the real program, by its exit code and
 * error output.
 */
#include "platform/launch_scene.h"

#include "platform/share_folder.h"
#include "platform/startup_error.h"

#include "engine/anim/clip.h"
#include "engine/anim/rig.h"
#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

#include "support/expect_errors.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

fs::path BuiltBundles() { return fs::path(LL_GAME_SHARE_DIR) / "AssetBundles" / "Linux"; }

TEST(LaunchScene, TheBuiltBundlesShowTheLaunchScreen) {
    engine::World world;
    platform::GameBundles bundles(world, BuiltBundles());
    // Opening the bundles is what makes their library the world's asset source; nothing here calls
    // SetAssets.
    EXPECT_EQ(world.assets(), static_cast<engine::AssetResolver*>(&bundles.library()));
    platform::ShowLaunchScene(world, bundles);
    const auto& roots = world.activeScene().roots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NE(roots[0]->Find("play"), nullptr);
    EXPECT_NE(roots[0]->Find("logo/title"), nullptr);
}

// Rigs and clips load while the bundles are open; closed, they leave nothing
// behind for whatever opens next in the same process.
TEST(LaunchScene, TheBundlesLetRigsAndClipsLoadOnlyWhileTheyAreOpen) {
    {
        // The world is declared first so that it outlives the bundles, which were given a
        // reference to it.
        engine::World world;
        platform::GameBundles bundles(world, BuiltBundles());
        EXPECT_NE(engine::FindAssetKind(engine::Rig::kKind), nullptr);
        EXPECT_NE(engine::FindAssetKind(engine::ClipSet::kKind), nullptr);
    }
    // The lookup takes no world, so the kinds are registered for the whole process and closing the
    // bundles has to take them out again.
    EXPECT_EQ(engine::FindAssetKind(engine::Rig::kKind), nullptr);
    EXPECT_EQ(engine::FindAssetKind(engine::ClipSet::kKind), nullptr);
}

// A copy of the built bundles with one thing done to it; the error must name what was damaged.
struct Damage {
    const char* what;
    std::function<void(const fs::path& folder)> apply;
    // Text the error message must contain: the bundle or file at fault, which may be one the scene
    // needs rather than the scene's own.
    const char* named;
};

void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

// Damages the content but keeps the size, so a length check alone can't notice it. The byte is the
// tenth from the end: offset 90 in a file of 100 bytes. The file must have at least 10 bytes.
void FlipAByte(const fs::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(std::streamoff(fs::file_size(file) - 10));
    char c = 0;
    f.read(&c, 1);
    // The read moved the position on by one, and a file stream needs a seek between reading and
    // writing.
    f.seekp(std::streamoff(fs::file_size(file) - 10));
    c = char(~c);
    f.write(&c, 1);
}

TEST(LaunchScene, AMissingOrDamagedBundleIsNamedInOneError) {
    const Damage cases[] = {
        {"no manifest", [](const fs::path& f) { fs::remove(f / "AssetDatabase.manifest"); },
         "AssetDatabase.manifest"},
        {"the scene's bundle missing", [](const fs::path& f) { fs::remove(f / "scene" / "launch"); },
         "scene/launch"},
        {"the scene's bundle cut short", [](const fs::path& f) { Truncate(f / "scene" / "launch"); },
         "scene/launch"},
        {"a bundle it needs corrupt", [](const fs::path& f) { FlipAByte(f / "art" / "ui"); }, "art/ui"},
        {"a bundle it needs missing", [](const fs::path& f) { fs::remove(f / "art" / "ui"); }, "art/ui"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.what);
        // A fresh copy for each case, so damage never adds up. Declared before the world and the
        // bundles, it is removed after they are gone.
        test::TemporaryFolder temporary{"bundles"};
        fs::path folder = temporary.path() / "Linux";
        fs::copy(BuiltBundles(), folder, fs::copy_options::recursive);
        damage.apply(folder);

        engine::World world;
        test::ExpectErrors quiet;
        try {
            platform::GameBundles bundles(world, folder);
            platform::ShowLaunchScene(world, bundles);
            ADD_FAILURE() << "no error";
        } catch (const platform::StartupError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(damage.named), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(quiet.messages.empty()) << "logged besides: " << quiet.messages.front();
    }
}

TEST(LaunchScene, TheGameStopsWithOneLineWhenItsBundlesAreDamaged) {
    test::TemporaryFolder temporary{"game"};
    fs::path share = temporary.path() / "share";
    fs::create_directories(share / "AssetBundles");
    fs::copy(BuiltBundles(), share / "AssetBundles" / "Linux", fs::copy_options::recursive);
    // The rest of the share folder whole, so that the cut bundle is all the game has to say.
    fs::copy(platform::WindowIconFile(LL_GAME_SHARE_DIR), platform::WindowIconFile(share));
    Truncate(share / "AssetBundles" / "Linux" / "scene" / "launch");
    // Without a display and with offscreen video and dummy audio, the game can run on a machine
    // with no screen. LL_SHARE_DIR points it at the damaged copy, and its error output goes to a
    // file to be counted below.
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "LL_SHARE_DIR='" +
        share.string() + "' '" GAME_PATH "' --data-dir '" + (temporary.path() / "data").string() + "' 2>'" +
        (temporary.path() / "err").string() + "'";
    int status = std::system(command.c_str());
    // system() returns a wait status, not the exit code: on Linux an exit with 1 comes back as
    // 256, so it has to be unpacked.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream err(temporary.path() / "err");
    std::vector<std::string> lines;
    for (std::string line; std::getline(err, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << "the game said more than one line";
    EXPECT_NE(lines[0].find("lantern-lane: bundle scene/launch"), std::string::npos) << lines[0];
}

}  // namespace
