/*
 * Writes ints, floats and strings through a PrefStore and reads them back, from the same store and
 * from one opened later on the same folder. Store and Read choose the typed call by the
 * alternative an entry holds, so one table serves both the round trip and the deletion tests.
 * Inner blocks close a store before the next one opens, so that later reads depend on what reached
 * the disk. The remaining tests cover fallbacks, SQL text in keys, file modes and a refused NaN.
 */
#include "engine/prefs/pref_store.h"

#include "engine/prefs/pref_fixture.h"
#include "support/expect_errors.h"

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <limits>
#include <variant>

namespace {

using engine::PrefStore;
using Value = std::variant<int, float, std::string>;

// A key with the value to store under it; the alternative the variant holds decides which setter
// and getter are used.
struct Stored {
    std::string key;
    Value value;
};

// Limits and odd cases of each type. The deletion test relies on "half" and "zero" being here, and
// no value may equal a fallback used in Read. The text with a nul gives its length, 3, or it would
// stop after the a.
const Stored kValues[] = {
    {"zero", 0},
    {"User_Coin_Count", 1000},
    {"lowest", INT_MIN},
    {"highest", INT_MAX},
    {"half", 0.5f},
    {"tiny", 1e-30f},
    {"negative", -1234.5f},
    {"infinite", std::numeric_limits<float>::infinity()},
    {"empty", std::string()},
    {"name", std::string("Lantern Lane 灯笼巷 ✓")},
    {"with nul", std::string("a\0b", 3)},
    {"long", std::string(100000, 'x')},
    {"", std::string("the empty key is a key like any other")},
};

void Store(PrefStore& store, const Stored& entry) {
    auto status = std::visit(
        [&](auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branches not taken are dropped at compile time, so each type has a single
            // return. The entry is const, which is why T is decayed before it is compared.
            if constexpr (std::is_same_v<T, int>) return store.SetInt(entry.key, v);
            if constexpr (std::is_same_v<T, float>) return store.SetFloat(entry.key, v);
            if constexpr (std::is_same_v<T, std::string>) return store.SetString(entry.key, v);
        },
        entry.value);
    EXPECT_TRUE(status.ok()) << status.error;
}

// Reads with the getter of the type that was stored. A missing entry gives 7 or "fallback", which
// no entry in kValues holds, so it can't pass for a match.
Value Read(const PrefStore& store, const Stored& entry) {
    return std::visit(
        [&](auto& v) -> Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) return store.GetInt(entry.key, 7);
            if constexpr (std::is_same_v<T, float>) return store.GetFloat(entry.key, 7);
            if constexpr (std::is_same_v<T, std::string>) return store.GetString(entry.key, "fallback");
        },
        entry.value);
}

using PrefStoreTest = test::PrefFolder;

TEST_F(PrefStoreTest, EveryTypeRoundTripsAndSurvivesReopening) {
    {
        PrefStore store(folder);
        ASSERT_TRUE(store.usable()) << store.openError();
        for (auto& entry : kValues) Store(store, entry);
        // Reading starts only when the whole table is written, so a key that overwrote another's
        // entry would show.
        for (auto& entry : kValues) EXPECT_EQ(Read(store, entry), entry.value) << entry.key;
    }
    PrefStore reopened(folder);
    EXPECT_TRUE(reopened.setAside().empty());
    for (auto& entry : kValues) EXPECT_EQ(Read(reopened, entry), entry.value) << entry.key;
}

TEST_F(PrefStoreTest, ReadsGiveTheFallbackForAbsentKeysAndOtherTypes) {
    PrefStore store(folder);
    EXPECT_EQ(store.GetInt("absent", -1), -1);
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("absent", "p1"), "p1");

    ASSERT_TRUE(store.SetInt("count", 5).ok());
    // No conversion takes place: the int 5 does not come back as 5.0 or as "5".
    EXPECT_EQ(store.GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("count", "none"), "none");

    // Writing another type replaces the entry, type and all.
    ASSERT_TRUE(store.SetString("count", "five").ok());
    EXPECT_EQ(store.GetInt("count", 9), 9);
    EXPECT_EQ(store.GetString("count"), "five");
    // Keys are exact and case-sensitive.
    EXPECT_FALSE(store.HasKey("Count"));
    EXPECT_FALSE(store.HasKey("count "));
}

TEST_F(PrefStoreTest, DeletesOneKeyOrAllAndTheDeletionLasts) {
    {
        PrefStore store(folder);
        for (auto& entry : kValues) Store(store, entry);
        EXPECT_TRUE(store.HasKey("half"));
        ASSERT_TRUE(store.DeleteKey("half").ok());
        // Deleting a key that was never there counts as success.
        ASSERT_TRUE(store.DeleteKey("never written").ok());
        EXPECT_FALSE(store.HasKey("half"));
        EXPECT_EQ(store.GetFloat("half", 3), 3);
        EXPECT_TRUE(store.HasKey("zero"));
    }
    {
        PrefStore store(folder);
        EXPECT_FALSE(store.HasKey("half"));
        EXPECT_TRUE(store.HasKey("zero"));
        ASSERT_TRUE(store.DeleteAll().ok());
        ASSERT_TRUE(store.Save().ok());
    }
    PrefStore store(folder);
    for (auto& entry : kValues) EXPECT_FALSE(store.HasKey(entry.key)) << entry.key;
    // Emptying the store must leave it fit for new writes.
    EXPECT_TRUE(store.SetInt("after reset", 1).ok());
}

TEST_F(PrefStoreTest, KeysAndValuesAreNeverTakenAsSql) {
    // Put straight into a statement, the quote in these strings would close the literal and the
    // rest would run as SQL. Each one serves as key and as value.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    const std::string quoted = "it's \"quoted\" ; DELETE FROM prefs; '";
    {
        PrefStore store(folder);
        ASSERT_TRUE(store.SetInt("safe", 1).ok());
        ASSERT_TRUE(store.SetString(nasty, quoted).ok());
        ASSERT_TRUE(store.SetString(quoted, nasty).ok());
        ASSERT_TRUE(store.SetInt("%", 2).ok());
        EXPECT_FALSE(store.HasKey("s%"));  // matched exactly, not as a pattern
        EXPECT_FALSE(store.HasKey("_afe"));
        // As part of a condition this text would hold for every row and delete them all; the four
        // reads after reopening show that nothing went.
        ASSERT_TRUE(store.DeleteKey("' OR '1'='1").ok());
    }
    PrefStore store(folder);
    EXPECT_EQ(store.GetString(nasty), quoted);
    EXPECT_EQ(store.GetString(quoted), nasty);
    EXPECT_EQ(store.GetInt("safe"), 1);
    EXPECT_EQ(store.GetInt("%"), 2);
}

TEST_F(PrefStoreTest, FileAndJournalsAreReadableByTheOwnerOnly) {
    // With no umask the mode seen is the one the store itself asked for. The umask belongs to the
    // whole process, so the old one is put back at the end.
    mode_t previous = umask(0);  // the mode must not depend on the player's umask
    auto modeOf = [](const std::filesystem::path& path) {
        struct stat info{};
        EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
        // The mask drops the file type: a regular file's 0100600 becomes 0600.
        return info.st_mode & 0777;
    };
    {
        PrefStore store(folder);
        ASSERT_TRUE(store.SetInt("a", 1).ok());
        EXPECT_EQ(modeOf(file), 0600u);
        // Checked while the store is open, since SQLite removes the log when the last connection
        // closes.
        EXPECT_EQ(modeOf(file.string() + "-wal"), 0600u);
    }
    // A file left wider by anything else is narrowed when opened.
    chmod(file.c_str(), 0644);
    PrefStore store(folder);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(store.GetInt("a"), 1);
    umask(previous);
}

TEST_F(PrefStoreTest, ANaNIsRefusedAndTheOldValueKept) {
    PrefStore store(folder);
    ASSERT_TRUE(store.SetFloat("volume", 0.8f).ok());
    test::ExpectErrors errors;
    // SQLite would keep a NaN as NULL, not as a number. The refusal has to come before the 0.8 is
    // touched, and its text has to name the key.
    auto status = store.SetFloat("volume", std::nanf(""));
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error.find("'volume'"), std::string::npos) << status.error;
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(store.GetFloat("volume"), 0.8f);
}

}  // namespace
