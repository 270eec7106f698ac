#include "framework/config/config_file.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using framework::ConfigFile;

bool Parse(ConfigFile& config, const std::string& text) {
    std::istringstream input(text);
    return config.Load(input);
}

TEST(ConfigFile, ReadsSectionsKeysAndValuesWithoutCommentsOrBlanks) {
    ConfigFile config;
    ASSERT_TRUE(Parse(config, "# settings\n[main]\na = 1 # one\n\n[  other  ]\r\n  b=two words  \nc =\n"));
    EXPECT_EQ(config.FindValue("main", "a", "?"), "1");
    EXPECT_EQ(config.FindValue("other", "b", "?"), "two words");
    EXPECT_EQ(config.FindValue("other", "c", "?"), "");
    EXPECT_EQ(config.FindValue("other", "a", "?"), "?");
    EXPECT_EQ(config.FindValue("none", "a", "?"), "?");
}

TEST(ConfigFile, RejectsMalformedLines) {
    const char* cases[] = {
        "a = 1\n[main]\n",          // a key before any section
        "[main]\na = b = c\n",      // two "="
        "[main] # the main one\n",  // the cut header ends in a blank
        "[main]\n = 1\n",           // an empty key
        "[main]\njust words\n",     // no "="
        "[main]\n[main]\n",         // a repeated section
        "[main]\na = 1\na = 2\n",   // a repeated key
        "[]\n",                     // too short for a header
        "[ ]\n",                    // a header without a name
        "[]x]\n",                   // the same, with more after its bracket
        "[main]\n [a = b]\n",       // an indented header, which would read as a key "[a"
        "[main\n",                  // no closing bracket
    };
    for (const char* text : cases) {
        ConfigFile config;
        EXPECT_FALSE(Parse(config, text)) << text;
    }
}

class ConfigFiles : public testing::Test {
protected:
    ConfigFiles() { std::filesystem::create_directories(folder); }
    ~ConfigFiles() override { std::filesystem::remove_all(folder); }
    void WriteText(const std::string& text) { std::ofstream(file) << text; }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("config_file_test_" + std::to_string(::getpid()));
    std::string file = (folder / "dev" / "game_dev.txt").string();
};

TEST_F(ConfigFiles, AFileThatDoesNotParseIsReportedWithItsPath) {
    std::filesystem::create_directories(folder / "dev");
    WriteText("[main]\nx = 1\nk = v\nstray\n");
    ConfigFile config;
    test::ExpectErrors errors;
    EXPECT_FALSE(config.Load(file));
    EXPECT_FALSE(config.IsLoaded());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "failed to parse config: " + file);
}

TEST_F(ConfigFiles, AMissingFileGivesFalseAndEmptiesWhatWasLoaded) {
    ConfigFile config;
    config.SetString("main", "a", "1");
    EXPECT_FALSE(config.Load(file));
    EXPECT_TRUE(config.GetSectionList().empty());
}

TEST_F(ConfigFiles, WritesWhatItHoldsAndReadsItBack) {
    ConfigFile config;
    EXPECT_FALSE(config.Save());  // nothing loaded: no path to save to
    EXPECT_FALSE(config.Load(file));
    config.SetInt("numbers", "int", -12);
    config.SetUInt32("numbers", "uint", 4000000000u);
    config.SetLong("numbers", "long", -9000000000LL);
    config.SetFloat("numbers", "float", 0.25f);
    config.SetBool("flags", "off", false);
    config.SetString("flags", "name", "lantern");
    config.SetString("flags", "name", "lane");  // replaces
    ASSERT_TRUE(config.Save());

    std::ifstream written(file);
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_EQ(text.str(),
              "[numbers]\nint = -12\nuint = 4000000000\nlong = -9000000000\nfloat = 0.25\n"
              "[flags]\noff = false\nname = lane\n");

    ConfigFile reread;
    ASSERT_TRUE(reread.Load(file));
    EXPECT_EQ(reread.GetInt("numbers", "int", 0), -12);
    EXPECT_EQ(reread.GetUInt32("numbers", "uint", 0), 4000000000u);
    EXPECT_EQ(reread.GetLong("numbers", "long", 0), -9000000000LL);
    EXPECT_EQ(reread.GetFloat("numbers", "float", 0), 0.25f);
    EXPECT_FALSE(reread.GetBool("flags", "off", true));
    EXPECT_EQ(reread.GetString("flags", "name", ""), "lane");
}

TEST(ConfigFile, TypedGettersFallBackOnValuesThatDoNotParse) {
    ConfigFile config;
    ASSERT_TRUE(Parse(config, "[v]\nempty =\nword = abc\nbig = 3000000000\nneg = -1\nyes = TRUE\none = 1\n"));
    EXPECT_EQ(config.GetInt("v", "word", 7), 7);
    EXPECT_EQ(config.GetInt("v", "big", 7), 7);  // beyond 32 bits
    EXPECT_EQ(config.GetLong("v", "big", 7), 3000000000LL);
    EXPECT_EQ(config.GetUInt32("v", "neg", 7), 7u);
    EXPECT_TRUE(config.GetBool("v", "yes", false));
    EXPECT_TRUE(config.GetBool("v", "one", false));
    EXPECT_TRUE(config.GetBool("v", "word", true));
    EXPECT_EQ(config.GetFloat("v", "empty", 1.5f), 1.5f);
    EXPECT_EQ(config.GetFloat("v", "missing", 1.5f), 1.5f);
    EXPECT_THROW(config.GetFloat("v", "word", 1.5f), std::invalid_argument);
}

TEST(ConfigFile, ParsingFromBytesAddsToWhatIsHeld) {
    ConfigFile config;
    ASSERT_TRUE(Parse(config, "[a]\nx = 1\n"));
    std::string more = "[b]\ny = 2\n";
    ASSERT_TRUE(config.Load(std::as_bytes(std::span(more))));
    EXPECT_EQ(config.GetSectionList().size(), 2u);
    EXPECT_FALSE(Parse(config, "[a]\n"));  // already held
}

}  // namespace
