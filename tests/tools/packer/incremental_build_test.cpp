// The build's bundle rules: editing one sheet repacks its bundle alone.
#include "packer_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// Gives system()'s status, 0 when the command succeeded. The output is discarded, so a failed step
// shows only that status.
int Shell(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

// Runs one build tree through four builds, changing the sources between them, and tells from write
// times and manifest text what each build did.
TEST(BundleRules, EditingOrDeletingOneSourceRepacksOnlyItsBundleAndRemovedBundlesGo) {
    test::TemporaryFolder folder;
    fs::copy(test::FixtureAssets(), folder / "assets", fs::copy_options::recursive);
    // The project enables no language, so CMake looks for no compiler. The ${...} names are left
    // for CMake to expand, while LL_SOURCE_DIR and LL_PACKER are pasted in here as string
    // literals.
    test::Write(folder / "CMakeLists.txt",
                std::string("cmake_minimum_required(VERSION 3.25)\n"
                            "project(pack NONE)\n"
                            "include(") +
                    LL_SOURCE_DIR +
                    "/tools/packer/Bundles.cmake)\n"
                    "ll_pack_bundles(bundles ALL ASSETS ${CMAKE_SOURCE_DIR}/assets\n"
                    "  OUTPUT ${CMAKE_BINARY_DIR}/out WORK ${CMAKE_BINARY_DIR}/work\n"
                    "  PACKER " LL_PACKER ")\n");
    std::string dir = folder.path().string();
    ASSERT_EQ(Shell("cmake -G Ninja -S " + dir + " -B " + dir + "/build"), 0);
    ASSERT_EQ(Shell("cmake --build " + dir + "/build"), 0);
    fs::path out = folder / "build/out";
    ASSERT_TRUE(fs::exists(out / "AssetDatabase.manifest"));
    std::string manifestBefore = test::Read(out / "AssetDatabase.manifest");
    // A file that is not written again keeps its exact time, so these times show which bundles
    // were repacked.
    std::map<std::string, fs::file_time_type> before;
    for (auto name : {"kit", "ui", "menu", "audio", "data", "scene/main"})
        before[name] = fs::last_write_time(out / name);

    fs::path sheet = folder / "assets/kit/kit.svg";
    std::string text = test::Read(sheet);
    // The fixture's sheet must contain this colour: otherwise find gives npos and replace throws.
    text.replace(text.find("#ff0000"), 7, "#ff8800");
    test::Write(sheet, text);
    // The time is set ahead so that the sheet counts as newer than the outputs just built, even
    // where file times are coarse.
    fs::last_write_time(sheet, fs::file_time_type::clock::now() + std::chrono::seconds(5));
    ASSERT_EQ(Shell("cmake --build " + dir + "/build"), 0);

    for (auto& [name, time] : before) {
        if (name == "kit") {
            EXPECT_NE(fs::last_write_time(out / name), time) << name;
        } else {
            // This covers bundles that use the kit's pictures, such as ui: a change in a needed
            // bundle is no reason to repack them.
            EXPECT_EQ(fs::last_write_time(out / name), time) << name << " was repacked";
        }
    }
    EXPECT_NE(test::Read(out / "AssetDatabase.manifest"), manifestBefore) << "the kit's CRC changed";

    // A deleted source leaves no stale asset behind, though no file it
    // depends on was touched.
    auto menuTime = fs::last_write_time(out / "menu");
    // Seeing the asset listed first gives the later check for its absence a meaning.
    ASSERT_NE(test::Read(out / "AssetDatabase.manifest").find("hello,"), std::string::npos);
    fs::remove(folder / "assets/ui/hello.txt");
    ASSERT_EQ(Shell("cmake --build " + dir + "/build"), 0);
    EXPECT_EQ(test::Read(out / "AssetDatabase.manifest").find("hello,"), std::string::npos);
    EXPECT_EQ(fs::last_write_time(out / "menu"), menuTime) << "menu was repacked";

    // The folder goes with its bundle.yaml, so the whole bundle disappears rather than becoming
    // empty.
    fs::remove_all(folder / "assets/data");
    ASSERT_EQ(Shell("cmake --build " + dir + "/build"), 0);
    EXPECT_FALSE(fs::exists(out / "data")) << "a removed bundle's file goes too";
    // The newline and the bar pin the match to a line that begins with the bundle's name, so
    // "data" inside another name does not count.
    EXPECT_EQ(test::Read(out / "AssetDatabase.manifest").find("\ndata|"), std::string::npos);
}

}  // namespace
