/*
 * Puts a PrefStore through what can go wrong around it: a process killed while writing, a file
 * that is damaged or of another kind, missing write permission, and a disk that takes no more. The
 * kill tests fork a child that writes without end and reports through a pipe; the permission and
 * disk tests run in a child that hands back a text, empty on success. Except for the folder that
 * could not be written, each test then opens a store again on the same folder, since what counts
 * is what a later start finds.
 */
#include "engine/prefs/pref_store.h"

#include "engine/prefs/pref_fixture.h"
#include "support/expect_errors.h"

#include <limits>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::PrefStore;
using PrefStoreFailures = test::PrefFolder;

// Counts the warnings logged while it lives.
struct Warnings {
    // Declared before the sink, so it is built first and destroyed last: the sink's callback
    // writes into it through this.
    std::vector<std::string> messages;
    engine::log::SinkScope sink{[this](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning) messages.emplace_back(text);
    }};
};

TEST_F(PrefStoreFailures, NoAcknowledgedWriteIsLostWhenTheProcessIsKilled) {
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    pid_t child = fork();
    if (child == 0) {
        close(acks[0]);
        PrefStore store(folder);
        for (int i = 0;; ++i) {
            bool ok = store.SetInt("n" + std::to_string(i), i).ok() &&
                      store.SetString("s" + std::to_string(i), std::string(size_t(i % 300), 'v')).ok() &&
                      store.SetInt("last", i).ok();
            // The round's number goes out only after its three writes reported success, so each
            // number the parent reads is a promise the store has to keep.
            if (!ok || write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(acks[1]);
    // Let the child run long enough for the log to wrap its first checkpoints.
    int acknowledged = -1;
    // A short read ends the loop too: if the child fails and exits, the pipe closes and the checks
    // below report it instead of hanging.
    while (acknowledged < 3000 && read(acks[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged) {
    }
    kill(child, SIGKILL);
    // Numbers sent before the kill may still wait in the pipe. Reading them out raises the bar to
    // the last round acknowledged; the final read gives 0 and leaves the variable as it was.
    while (read(acks[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged) {
    }
    close(acks[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
    ASSERT_GE(acknowledged, 3000);

    PrefStore store(folder);
    EXPECT_TRUE(store.setAside().empty());
    // More than was acknowledged is fine: the kill can fall after a round was stored and before
    // its number was sent.
    EXPECT_GE(store.GetInt("last", -1), acknowledged);
    int missing = 0;
    for (int i = 0; i <= acknowledged; ++i) {
        // The fallbacks can't be mistaken for stored values: no round is -1, and no string of v's
        // reads "absent". A lost round adds up to 2 to the count.
        missing += store.GetInt("n" + std::to_string(i), -1) != i;
        missing += store.GetString("s" + std::to_string(i), "absent") != std::string(size_t(i % 300), 'v');
    }
    EXPECT_EQ(missing, 0) << "of " << acknowledged + 1 << " acknowledged rounds";
}

// A purchase writes two keys together: after a kill both or neither are there.
TEST_F(PrefStoreFailures, WritesMadeTogetherLandTogetherOrNotAtAll) {
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    pid_t child = fork();
    if (child == 0) {
        close(acks[0]);
        PrefStore store(folder);
        for (int i = 1;; ++i) {
            auto paid = store.WriteTogether([&] {
                // Each round keeps coins + grade at 100000, so a torn pair shows: grade 250 has to
                // come with coins 99750.
                if (auto status = store.SetInt("coins", 100000 - i); !status) return status;
                return store.SetInt("grade", i);
            });
            // Only the first round is acknowledged. The parent closes its read end after that, and
            // another write would end the child by SIGPIPE before the intended kill.
            if (!paid || (i == 1 && write(acks[1], &i, sizeof i) != sizeof i)) _exit(1);
        }
    }
    close(acks[1]);
    // However slow the machine, the kill falls among purchases, after the first.
    int first = 0;
    ASSERT_EQ(read(acks[0], &first, sizeof first), ssize_t(sizeof first));
    close(acks[0]);
    usleep(100000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";

    PrefStore store(folder);
    // The grade reached differs from run to run, so it is read back and the coins are checked
    // against it.
    int grade = store.GetInt("grade", 0);
    EXPECT_GT(grade, 0);
    EXPECT_EQ(store.GetInt("coins", 100000), 100000 - grade);

    // A failed write inside takes back the ones before it.
    test::ExpectErrors errors;
    auto failed = store.WriteTogether([&] {
        if (auto written = store.SetInt("coins", 7); !written) return written;
        // The NaN is refused, and returning that failure from the callback is what makes
        // WriteTogether take back the 7 already written to coins.
        return store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    });
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(store.GetInt("coins", 0), 100000 - grade);
}

// One way to spoil the store's file. The name becomes part of the test's name, and apply is a
// plain function pointer, so its lambdas can't capture anything.
struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

// Writes about 80,000 bytes of values, enough to take the file well past the 8192 bytes TornPages
// asks for. A failed ASSERT leaves just this helper, not the test that called it.
void WriteSomePrefs(const std::filesystem::path& folder) {
    PrefStore store(folder);
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(store.SetString("key" + std::to_string(i), std::string(200, 'a')).ok());
    // The damage is done to the main file's bytes, so the values are saved and the store closed
    // before anyone reads them.
    ASSERT_TRUE(store.Save().ok());
}

const Damage kDamages[] = {
    {"NotADatabase",
     [](const std::filesystem::path& file) { test::WriteFile(file, "coins=1000\nenergy=5\n"); }},
    {"TornPages",
     [](const std::filesystem::path& file) {
         WriteSomePrefs(file.parent_path());
         std::string bytes = test::ReadFile(file);
         ASSERT_GT(bytes.size(), 8192u);
         // Every seventh byte from 4096 on is overwritten. The start of the file still names it an
         // SQLite database, so the damage lies behind a header that looks right.
         for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = char(i * 31);  // header page intact
         test::WriteFile(file, bytes);
     }},
    {"SomeoneElsesTable",
     [](const std::filesystem::path& file) {
         // In the second round the files of the first round's store are there. An old log must not
         // be left beside the new database; removing a file that does not exist is no error.
         for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
         // A sound database whose prefs table has other columns: nothing is corrupt, yet it is not
         // a table the store can use.
         EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, age INT)", nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
     }},
    {"UnknownSchemaFormat",
     [](const std::filesystem::path& file) {
         WriteSomePrefs(file.parent_path());
         std::string bytes = test::ReadFile(file);
         ASSERT_GT(bytes.size(), 100u);
         // The explicit length keeps the zero bytes, which would otherwise end the string at once.
         // Read as a big-endian number the four bytes give 65619, far above 4.
         bytes.replace(44, 4, std::string("\0\x01\0\x53", 4));  // the schema format, 1 to 4 when sound
         test::WriteFile(file, bytes);
     }},
    {"NewerWriteFormat",
     [](const std::filesystem::path& file) {
         WriteSomePrefs(file.parent_path());
         std::string bytes = test::ReadFile(file);
         ASSERT_GT(bytes.size(), 100u);
         bytes[18] = '\x27';  // the format for writing, 1 or 2 when this library may write the file
         test::WriteFile(file, bytes);
     }},
};

class DamagedPrefs : public test::PrefFolder, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPrefs, AreSetAsideNeverOverwrittenAndReported) {
    std::vector<std::string> damagedBytes;
    // The second round damages the store that replaced the first damaged file. Its copy has to get
    // the next number, or it would overwrite the one set aside before.
    for (int round = 1; round <= 2; ++round) {
        GetParam().apply(file);
        // Read before the store opens, so the later comparison is with the file as the store found
        // it.
        damagedBytes.push_back(test::ReadFile(file));
        Warnings warnings;
        PrefStore store(folder);
        ASSERT_TRUE(store.usable()) << store.openError();
        auto expected = file.string() + ".damaged-" + std::to_string(round);
        EXPECT_EQ(store.setAside(), expected);
        ASSERT_EQ(warnings.messages.size(), 1u);
        EXPECT_NE(warnings.messages[0].find(expected), std::string::npos) << warnings.messages[0];
        EXPECT_FALSE(store.HasKey("key1"));
        // A value written after the setting aside shows that the replacement takes writes; the
        // second round's 2 is looked for at the end.
        EXPECT_TRUE(store.SetInt("fresh", round).ok());
    }
    // Both damaged files are kept exactly as they were found.
    EXPECT_TRUE(test::ReadFile(file.string() + ".damaged-1") == damagedBytes[0]);
    EXPECT_TRUE(test::ReadFile(file.string() + ".damaged-2") == damagedBytes[1]);
    PrefStore store(folder);
    // A third opening meets a sound file, so nothing more is set aside.
    EXPECT_TRUE(store.setAside().empty());
    EXPECT_EQ(store.GetInt("fresh"), 2);
}

// The names serve as test names, so they have to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPrefs, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreFailures, AReadOnlyFolderFailsEveryWriteAndSaysWhy) {
    // The checks return a text because an EXPECT that fails in the forked child is recorded in the
    // child's memory and lost with it.
    std::string report = test::RunUnprivileged(folder, [&]() -> std::string {
        // Mode 0500 lets the owner list and enter the folder but create nothing in it, so no
        // database file can come to be.
        chmod(folder.c_str(), 0500);
        test::ExpectErrors errors;
        PrefStore store(folder);
        if (store.usable()) return "opened a store that cannot be created";
        if (store.openError().find(folder.string()) == std::string::npos)
            return "unclear: " + store.openError();
        // The chain goes on only while each call fails, so a correct run tries all three. Together
        // with the failed opening they make up the four errors expected below; the read that falls
        // back adds none.
        if (store.SetInt("coins", 5).ok() || store.DeleteAll().ok() || store.Save().ok())
            return "a write succeeded";
        if (store.GetInt("coins", 3) != 3) return "a read gave no fallback";
        return errors.messages.size() == 4 ? "" : "errors logged: " + std::to_string(errors.messages.size());
    });
    EXPECT_EQ(report, "");
}

TEST_F(PrefStoreFailures, AStoreMadeReadOnlyKeepsItsValuesAndFailsWrites) {
    {
        // The block closes this store before the fork: an SQLite connection must not be carried
        // into a child process.
        PrefStore store(folder);
        ASSERT_TRUE(store.SetInt("coins", 1000).ok());
    }
    std::string report = test::RunUnprivileged(folder, [&]() -> std::string {
        chmod(file.c_str(), 0400);
        chmod(folder.c_str(), 0500);
        test::ExpectErrors errors;
        PrefStore store(folder);
        if (store.SetInt("coins", 1).ok()) return "a write succeeded";
        return errors.messages.empty() ? "nothing was logged" : "";
    });
    EXPECT_EQ(report, "");
    // The modes the child set outlast it, and a test not run as root needs them back before it can
    // open the store for writing.
    chmod(folder.c_str(), 0700);
    chmod(file.c_str(), 0600);
    PrefStore store(folder);
    EXPECT_TRUE(store.setAside().empty());
    EXPECT_EQ(store.GetInt("coins"), 1000);
}

// The limit binds just the process that sets it, so the child takes it along when it exits and the
// parent reopens the store freely. It applies to files and not to pipes, so the report still gets
// through.
TEST_F(PrefStoreFailures, AFullDiskFailsTheWriteAndLosesNothingElse) {
    std::string report = test::RunUnprivileged(folder, [&]() -> std::string {
        PrefStore store(folder);
        if (!store.SetInt("coins", 1000).ok()) return "the first write failed";
        // No file may grow past its present size: the disk is full.
        signal(SIGXFSZ, SIG_IGN);
        struct stat info{};
        stat((file.string() + "-wal").c_str(), &info);
        // With the limit at the log's present size the log can't grow, and the megabyte written
        // below has no room.
        rlimit limit{rlim_t(info.st_size), rlim_t(info.st_size)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "cannot limit the file size";
        test::ExpectErrors errors;
        auto status = store.SetString("story", std::string(1 << 20, 's'));
        if (status.ok()) return "a write to a full disk succeeded";
        // The error has to name the key, so that a log tells which write was lost.
        if (status.error.find("'story'") == std::string::npos) return "unclear: " + status.error;
        if (store.GetInt("coins") != 1000) return "the earlier value is gone";
        return errors.messages.size() == 1 ? "" : "errors logged: " + std::to_string(errors.messages.size());
    });
    EXPECT_EQ(report, "");
    PrefStore store(folder);
    EXPECT_TRUE(store.setAside().empty());
    EXPECT_EQ(store.GetInt("coins"), 1000);
    EXPECT_FALSE(store.HasKey("story"));
}

}  // namespace
