/*
 * Checks the built window icon and what Window::Open does with good and bad ones. The icon from
 * the build's share folder is decoded and sampled at a few pixels; windows are then opened on
 * SDL's offscreen driver while a SinkScope collects the log lines. A bad icon must cost a warning
 * and not the window, and the good one must cause neither warning nor error.
 */
#include "platform/share_folder.h"
#include "platform/window.h"

#include "engine/render/png.h"
#include "engine/scene/log.h"

#include "support/assert_value.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

fs::path BuiltIcon() { return platform::WindowIconFile(LL_GAME_SHARE_DIR); }

const uint8_t* PixelAt(const engine::PngPicture& picture, int x, int y) {
    // Four bytes per pixel, rows without padding: at width 32, pixel (1, 2) starts at (2 * 32 + 1)
    // * 4 = 260. The position must lie inside the picture, and the pointer is good only while the
    // picture is.
    return &picture.rgba[(size_t(y) * size_t(picture.width) + size_t(x)) * 4];
}

TEST(WindowIcon, TheBuiltIconIsASquareRedLantern) {
    auto icon = engine::ReadPng(BuiltIcon().string());
    ASSERT_HAS_VALUE(icon) << BuiltIcon();
    EXPECT_EQ(icon->width, icon->height);
    EXPECT_GE(icon->width, 32);
    // An assertion, because the pixel reads below index straight into this buffer.
    ASSERT_EQ(icon->rgba.size(), size_t(icon->width) * size_t(icon->height) * 4);

    // Red paper in the middle, in straight colour; clear corners around it.
    const uint8_t* middle = PixelAt(*icon, icon->width / 2 - icon->width / 8, icon->height / 2);
    // The sample lies an eighth of the width left of the centre: x = 24, y = 32 in a 64 pixel
    // icon.
    EXPECT_EQ(middle[3], 255);
    EXPECT_GT(middle[0], 180);
    EXPECT_LT(middle[1], 110);
    EXPECT_LT(middle[2], 110);
    EXPECT_EQ(PixelAt(*icon, 0, 0)[3], 0);
    EXPECT_EQ(PixelAt(*icon, icon->width - 1, icon->height - 1)[3], 0);
}

TEST(WindowIcon, AnUnreadableIconIsAWarningAndTheWindowStillOpens) {
    // The last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    test::TemporaryFolder folder("window-icon");
    std::ifstream built(BuiltIcon(), std::ios::binary);
    std::string png{std::istreambuf_iterator<char>(built), {}};
    // The last case keeps the first 100 bytes, which is a cut only if the file is longer.
    ASSERT_GT(png.size(), 100u);

    struct Case {
        const char* name;
        std::string bytes;  // empty: no file at all
    };
    for (const Case& c : {Case{"missing.png", ""}, Case{"text.png", "not a picture\n"},
                          Case{"cut.png", png.substr(0, 100)}}) {
        SCOPED_TRACE(c.name);
        fs::path path = folder.path() / c.name;
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the window reads it.
        if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;

        std::vector<std::pair<engine::log::Level, std::string>> lines;
        // The sink holds a reference to lines, which is declared first and so outlives it.
        engine::log::SinkScope keep([&lines](engine::log::Level level, std::string_view text) {
            lines.emplace_back(level, std::string(text));
        });
        auto window = platform::Window::Open({.size = glm::ivec2(320, 180), .icon = path});
        ASSERT_TRUE(window);
        ASSERT_FALSE(lines.empty());
        // The warning about the icon has to be the first line logged, and it must give the path.
        EXPECT_EQ(lines.front().first, engine::log::Level::Warning);
        EXPECT_NE(lines.front().second.find(path.string()), std::string::npos) << lines.front().second;
    }
}

TEST(WindowIcon, TheBuiltIconGoesOnTheWindowWithoutAWord) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The count runs on across tests, so only its change is checked.
    int before = engine::log::ErrorCount();
    std::vector<std::string> warnings;
    engine::log::SinkScope keep([&warnings](engine::log::Level level, std::string_view text) {
        if (level != engine::log::Level::Info) warnings.emplace_back(text);
    });
    auto window = platform::Window::Open({.size = glm::ivec2(320, 180), .icon = BuiltIcon()});
    ASSERT_TRUE(window);
    // front() is evaluated only when the check fails, which is when there is a warning to show.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(engine::log::ErrorCount(), before);
}

}  // namespace
