#include "framework/assets/resource_update_config.h"
#include "framework/support/app_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace framework::GameUpdate {
namespace {

// Lines joined by `eol`, the way the description's producer may write them.
std::string Lines(std::initializer_list<std::string_view> lines, std::string_view eol = "\n") {
    std::string text;
    for (auto line : lines) (text += line) += eol;
    return text;
}

std::string OlderLayout(std::string_view eol = "\n") {
    return Lines(
        {"ResPkgMinVer = 100001", "ResPkgMaxVer = 100020", "FullResPkgUrl = http://cdn.invalid/full.pkg",
         "FullResPkgCRC = 1a2b3c4d", "FullResPkgSize = 5000", "[100003 -100004]",
         "IncResPkgUrl = http://cdn.invalid/3-4.pkg", "IncResPkgCRC = 0000abcd", "IncResPkgSize = 40",
         "[100004-100005]", "IncResPkgUrl = http://cdn.invalid/4-5.pkg", "IncResPkgCRC = 0000abce",
         "IncResPkgSize = 50"},
        eol);
}

TEST(ResourceUpdateConfig, ReadsTheFullPackageAndEachIncrementalOne) {
    for (std::string_view eol : {"\n", "\r\n"}) {
        ResourceUpdateConfig config;
        config.Parse(OlderLayout(eol));
        SCOPED_TRACE(testing::Message() << "line end " << testing::PrintToString(std::string(eol)));
        EXPECT_EQ(config.MinVersion, 100001);
        EXPECT_EQ(config.MaxVersion, 100020);
        EXPECT_EQ(config.FullResourceUrl, "http://cdn.invalid/full.pkg");  // no CR left on a CR LF line
        EXPECT_EQ(config.FullResourceCrc, "1a2b3c4d");
        ASSERT_EQ(config.IncConfigList.size(), 2u);
        EXPECT_EQ(config.IncConfigList[1].Url, "http://cdn.invalid/4-5.pkg");
        EXPECT_EQ(config.GetDownloadSize(100004), 50);
        EXPECT_EQ(config.GetDownloadSize(100009), 5000);  // no step from there: the whole package
        EXPECT_EQ(config.FindIncConfig(100009), nullptr);
    }
}

TEST(ResourceUpdateConfig, EntriesThatDoNotFitAreLeftOut) {
    auto text = OlderLayout();
    struct Case {
        std::string from, to;
        size_t incremental;
        int min;
    };
    const Case cases[] = {
        {"IncResPkgCRC = 0000abcd", "IncResPkgCRC = 000abcd", 1, 100001},    // 7-character checksum
        {"IncResPkgCRC = 0000abcd", "IncResPkgCRC = 00000abcd", 1, 100001},  // 9 characters
        {"[100003 -100004]", "[100003 - 100004]", 1, 100001},                // a blank after "-"
        {"IncResPkgSize = 40", "IncResPkgSize = 99999999999", 0, 100001},    // beyond 32 bits: adding stops
        {"ResPkgMaxVer = 100020", "ResPkgMaxVer = 99999999999", 0, 100001},  // the parse stops there
        {"FullResPkgUrl = http", "FullResPkgUrl = ftp", 0, kNoVersion},      // not an address
    };
    for (const Case& c : cases) {
        std::string changed = text;
        changed.replace(changed.find(c.from), c.from.size(), c.to);
        ResourceUpdateConfig config;
        config.Parse(changed);
        EXPECT_EQ(config.IncConfigList.size(), c.incremental) << c.to;
        EXPECT_EQ(config.MinVersion, c.min) << c.to;
    }
    ResourceUpdateConfig stopped;
    stopped.Parse(text);
    stopped.Parse("ResPkgMaxVer = 99999999999");
    EXPECT_EQ(stopped.MaxVersion, kNoVersion);  // a new parse starts from nothing
    EXPECT_TRUE(stopped.IncConfigList.empty());
}

std::string NewerLayout() {
    return Lines(
        {"[314]", "ResPkgMinVer = 100001", "ResPkgMaxVer = 100020",
         "FullResPkgUrl = http://cdn.invalid/314.pkg", "FullResPkgCRC = aaaaaaaa", "FullResPkgSize = 7000",
         "[315 ]", "ResPkgMinVer = 100001", "ResPkgMaxVer = 100030",
         "FullResPkgUrl = http://cdn.invalid/315.pkg", "FullResPkgCRC = bbbbbbbb", "FullResPkgSize = 8000",
         "[100003-100004]", "BaseGameVer = 315", "IncResPkgUrl = http://cdn.invalid/315-3-4.pkg",
         "IncResPkgCRC = cccccccc", "IncResPkgSize = 60"},
        "\r\n");
}

// Serves every game version of the same hundred.
class SameSeries : public ResourceUpdateConfigNew {
protected:
    bool compareGameVerion(int packageVersion, int gameVersion) const override {
        return packageVersion / 100 == gameVersion / 100;
    }
};

TEST(ResourceUpdateConfigNew, PicksPackagesByGameVersion) {
    ResourceUpdateConfigNew config;
    config.Parse(NewerLayout());
    ASSERT_EQ(config.fullConfigList.size(), 2u);
    ASSERT_EQ(config.IncConfigList.size(), 1u);
    EXPECT_EQ(config.IncConfigList[0].BaseGameVersion, 315);
    EXPECT_EQ(config.IncConfigList[0].Url, "http://cdn.invalid/315-3-4.pkg");
    EXPECT_EQ(config.GetDownloadSize(315, 100003), 60);
    EXPECT_EQ(config.GetDownloadSize(315, 100004), 8000);
    EXPECT_EQ(config.GetDownloadSize(314, 100003), 7000);
    EXPECT_EQ(config.GetDownloadSize(400, 100003), 0);
    EXPECT_EQ(config.FindFullConfig(400), nullptr);

    SameSeries wide;
    wide.Parse(NewerLayout());
    EXPECT_EQ(wide.FindFullConfig(399)->BaseGameVersion, 314);  // the first that serves it

    ResourceUpdateConfigNew noFull;
    noFull.Parse(NewerLayout().substr(NewerLayout().find("[100003")));
    EXPECT_TRUE(noFull.IncConfigList.empty());  // without a full package nothing more is read
}

class ResourceUpdateFile : public test::AppFolder {};

TEST_F(ResourceUpdateFile, SavesTheTextAsParsedAndLoadsItBack) {
    ResourceUpdateConfigNew config;
    config.Parse(NewerLayout());
    auto path = root / "update.txt";
    ASSERT_TRUE(config.Save(path));

    ResourceUpdateConfigNew loaded;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.fullConfigList.size(), 2u);
    ASSERT_TRUE(loaded.Save(root / "again.txt"));
    std::ifstream again(root / "again.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), NewerLayout());

    EXPECT_TRUE(loaded.Load(root / "missing.txt"));  // nothing there: nothing changes
    EXPECT_EQ(loaded.fullConfigList.size(), 2u);

    ResourceUpdateConfig older;
    older.Parse(OlderLayout());
    older.Clear();
    ASSERT_TRUE(older.Save(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

}  // namespace
}  // namespace framework::GameUpdate
