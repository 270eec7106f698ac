// playtest bench over the build's own bundles, shortened: every figure is
// printed once, with its unit and a value that can be true. Not a timing test:
// the targets are for the release build on a quiet machine.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using Json = nlohmann::json;

TEST(PlaytestBench, PrintsEveryFigureOnceWithItsUnitAndAPlausibleValue) {
    const char* share = std::getenv("LL_SHARE_DIR");
    ASSERT_NE(share, nullptr) << "the test runner sets LL_SHARE_DIR to the built bundles";
    std::string command = "LL_SHARE_DIR='" + std::string(share) +
                          "' '" PLAYTEST_PATH
                          "' bench --levels 12 --kitchen-seconds 5 --sim-seconds 10 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::map<std::string, Json> figures;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        Json line = Json::parse(buffer, nullptr, false);
        ASSERT_FALSE(line.is_discarded()) << buffer;
        ASSERT_TRUE(line.contains("name")) << line.dump();
        EXPECT_TRUE(figures.emplace(line["name"].get<std::string>(), line).second) << line.dump();
    }
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    struct Expected {
        const char* name;
        const char* unit;
        double low, high;
    };
    // Wide bounds: a figure outside them was not measured, or measured something else.
    const Expected expected[] = {
        {"first_frame_ms", "ms", 1, 120000},
        {"first_stage_ms", "ms", 1, 120000},  // the first stage's own loading, which no level's counts
        {"level_load_ms", "ms", 1, 60000},
        {"scene_change_frame_max_ms", "ms", 0.001, 60000},
        {"frame_cpu_ms", "ms", 0.001, 1000},
        {"frame_cpu_p99_ms", "ms", 0.001, 5000},
        {"frame_total_ms", "ms", 0.001, 5000},
        {"draw_calls", "calls", 1, 10000},
        {"peak_rss_mb", "MB", 10, 64000},
        {"rss_growth_mb", "MB", -64000, 64000},
        {"sim_speed", "x", 0.01, 1e6},
    };
    EXPECT_EQ(figures.size(), std::size(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(figures.count(e.name));
        const Json& figure = figures[e.name];
        EXPECT_EQ(figure["unit"], e.unit);
        double value = figure["value"].get<double>();
        EXPECT_GE(value, e.low);
        EXPECT_LE(value, e.high);
    }
    EXPECT_GE(figures["first_stage_ms"]["value"].get<double>(),
              figures["first_frame_ms"]["value"].get<double>())
        << "the first stage shows on a frame after the first";
    EXPECT_GE(figures["frame_total_ms"]["value"].get<double>(),
              figures["frame_cpu_ms"]["value"].get<double>())
        << "a finished frame includes its step";
}

}  // namespace
