/*
 * Runs a small settings class through start, save and restart against a key-value store, and
 * checks what is stored, what a new version number resets and what a mistyped value or a missing
 * store does. The settings are static variables, so they outlast a test, and StartProgram puts the
 * defaults back before it loads. A test that imitates a second run saves, calls OpenStore and then
 * StartProgram, so what it reads afterwards can only have come from the store.
 */
#include "framework/config/setting_base.h"
#include "framework/support/app_fixture.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

class TestSetting : public SettingBase<TestSetting> {
public:
    static constexpr std::string_view kTypeName = "TestSetting";
    static inline int SettingVersion = 0;
    static inline int Count = 0;
    static inline bool Music = true;
    static inline float Volume = 0.5f;
    static inline std::string Name;
    static inline int Decided = -1;
    static inline int Remote = 0;

    static std::vector<SettingField> Fields() {
        // Each row pairs a name with the address of a static variable. The stored key is the type
        // name, a dot and this name, as in "TestSetting.Count".
        return {{"SettingVersion", &SettingVersion},
                {"Count", &Count},
                {"Music", &Music},
                {"Volume", &Volume},
                {"Name", &Name},
                {"Decided", &Decided, VersionSync},
                {"Remote", &Remote, NetworkSync}};
    }
    // The defaults of a program of `version`, read again from the store as at its start.
    static void StartProgram(int version) {
        // The defaults must be assigned before Initialize, because a field without a usable stored
        // value keeps what its variable holds at that point.
        SettingVersion = version;
        Count = 0, Music = true, Volume = 0.5f, Name = "", Decided = -1, Remote = 0;
        ForgetLoaded();
        Initialize();
    }
};

class Settings : public test::AppFolder {};

TEST_F(Settings, TheFirstRunStoresEveryDefaultButNetworkFields) {
    TestSetting::StartProgram(0);
    // The fallback -9 is no field's default, so an absent key shows up as -9 and fails the check.
    EXPECT_EQ(store->GetInt("TestSetting.SettingVersion", -9), 0);
    EXPECT_EQ(store->GetInt("TestSetting.Count", -9), 0);
    EXPECT_EQ(store->GetInt("TestSetting.Music", -9), 1);
    EXPECT_EQ(store->GetFloat("TestSetting.Volume", -9), 0.5f);
    EXPECT_TRUE(store->HasKey("TestSetting.Name"));
    EXPECT_EQ(store->GetInt("TestSetting.Decided", -9), -1);
    EXPECT_FALSE(store->HasKey("TestSetting.Remote"));
}

TEST_F(Settings, ALaterRunOfTheSameVersionReadsEveryStoredValue) {
    TestSetting::StartProgram(0);
    TestSetting::Count = 7, TestSetting::Music = false, TestSetting::Volume = 0.25f;
    TestSetting::Name = "lane", TestSetting::Decided = 1, TestSetting::Remote = 5;
    ASSERT_TRUE(TestSetting::Save());
    OpenStore();
    TestSetting::StartProgram(0);
    EXPECT_EQ(TestSetting::Count, 7);
    EXPECT_FALSE(TestSetting::Music);
    EXPECT_EQ(TestSetting::Volume, 0.25f);
    EXPECT_EQ(TestSetting::Name, "lane");
    EXPECT_EQ(TestSetting::Decided, 1);
    EXPECT_EQ(TestSetting::Remote, 0);  // never stored
}

TEST_F(Settings, ANewVersionResetsOnlyVersionBoundFieldsAndStoresTheReset) {
    TestSetting::StartProgram(0);
    TestSetting::Count = 7, TestSetting::Decided = 1;
    ASSERT_TRUE(TestSetting::Save());
    OpenStore();
    // The stored version is 0 and the program's is 1. Count carries no flag and keeps 7, while
    // Decided is marked VersionSync and returns to -1. No Save follows, so the store checks below
    // show that the start itself writes the reset.
    TestSetting::StartProgram(1);
    EXPECT_EQ(TestSetting::Count, 7);
    EXPECT_EQ(TestSetting::Decided, -1);
    EXPECT_EQ(store->GetInt("TestSetting.Decided"), -1);
    EXPECT_EQ(store->GetInt("TestSetting.SettingVersion"), 1);
}

TEST_F(Settings, BooleansReadAnyNonZeroAsTrueAndWriteOneOrZero) {
    // With version 0 already stored, this start counts as a later run of that version, so the
    // stored 2 is read instead of being replaced by the default.
    ASSERT_TRUE(store->SetInt("TestSetting.SettingVersion", 0));
    ASSERT_TRUE(store->SetInt("TestSetting.Music", 2));
    TestSetting::StartProgram(0);
    EXPECT_TRUE(TestSetting::Music);
    ASSERT_TRUE(TestSetting::Save());
    EXPECT_EQ(store->GetInt("TestSetting.Music"), 1);
}

TEST_F(Settings, AStoredValueOfAnotherTypeLeavesTheDefault) {
    ASSERT_TRUE(store->SetInt("TestSetting.SettingVersion", 0));
    ASSERT_TRUE(store->SetString("TestSetting.Count", "seven"));
    TestSetting::StartProgram(0);
    EXPECT_EQ(TestSetting::Count, 0);
}

TEST_F(Settings, WithoutAStoreDefaultsStayAndSavingSaysSo) {
    framework::SetPreferences(nullptr);
    TestSetting::StartProgram(0);
    EXPECT_EQ(TestSetting::Count, 0);
    EXPECT_FALSE(TestSetting::Save());
}

}  // namespace
}  // namespace framework
