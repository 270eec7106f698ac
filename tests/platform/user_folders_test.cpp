/*
 * Runs the two folder lookups, DefaultDataDir and DefaultSettingsFile, against fake environments
 * in place of the process's own variables. A table covers HOME alone, HOME with the XDG variables,
 * unusable XDG values and no HOME at all; the other test leaves no usable folder and expects a
 * StartupError from both lookups.
 */
#include "platform/user_folders.h"
#include "platform/startup_error.h"

#include "platform/fake_environment.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::map<std::string, std::string> env;
    std::string dataDir, settingsFile;
};

TEST(UserFolders, FollowTheDesktopConvention) {
    const Case cases[] = {
        {{{"HOME", "/home/a"}},
         "/home/a/.local/share/lantern-lane",
         "/home/a/.config/lantern-lane/settings.ini"},
        {{{"HOME", "/home/a"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}},
         "/d/lantern-lane",
         "/c/lantern-lane/settings.ini"},
        // Empty and relative values are not folders: HOME serves instead.
        {{{"HOME", "/home/a"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "rel/conf"}},
         "/home/a/.local/share/lantern-lane",
         "/home/a/.config/lantern-lane/settings.ini"},
        {{{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}},
         "/d/lantern-lane",
         "/c/lantern-lane/settings.ini"},
    };
    for (const auto& c : cases) {
        // A new environment for each row, so no variable carries over from the row before.
        auto env = test::FakeEnvironment(c.env);
        EXPECT_EQ(platform::DefaultDataDir(env), c.dataDir);
        EXPECT_EQ(platform::DefaultSettingsFile(env), c.settingsFile);
    }
}

TEST(UserFolders, WithoutHomeTheErrorNamesTheOption) {
    // A relative HOME counts as no HOME, and with neither XDG variable set nothing is left to fall
    // back on.
    auto env = test::FakeEnvironment({{"HOME", "relative"}});
    try {
        platform::DefaultDataDir(env);
        FAIL() << "no folder to use";
    } catch (const platform::StartupError& e) {
        EXPECT_STREQ(e.what(), "neither XDG_DATA_HOME nor HOME names a folder; give --data-dir instead");
    }
    EXPECT_THROW(platform::DefaultSettingsFile(env), platform::StartupError);
}

}  // namespace
