/*
 * Checks how a data folder is created, locked and refused, by opening real folders under a
 * temporary root and reading the lock file beside the game. The lock file holds the process number
 * of the holder, and the object that Open returns holds the lock for as long as it lives. Two
 * tests fork, because a crash and a lack of rights have to happen in a process of their own; the
 * parent then judges what the child left behind or sent back.
 */
#include "platform/data_folder.h"
#include "platform/startup_error.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
protected:
    // A missing file gives an empty string too, so an empty result means only that no holder is
    // named.
    std::string LockText(const fs::path& folder) {
        std::ifstream in(folder / platform::DataFolder::kLockName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // On success the opened folder is a temporary that is destroyed at once, so this does not keep
    // the lock. Exceptions of other types pass through and fail the test.
    std::string OpenError(const fs::path& folder) {
        try {
            platform::DataFolder::Open(folder);
        } catch (const platform::StartupError& e) {
            return e.what();
        }
        return "(opened)";
    }
    test::TemporaryFolder temporary{"data-folder"};
    // Refers into the member above, which must therefore be declared first.
    const fs::path& root = temporary.path();
};

TEST_F(DataFolderTest, IsCreatedForThePlayerAlone) {
    auto folder = root / "share" / "lantern-lane";
    // Must be kept in a variable: once it is destroyed, the lock file no longer names this
    // process.
    auto held = platform::DataFolder::Open(folder);
    for (const auto& made : {root / "share", folder}) {
        struct stat info{};
        ASSERT_EQ(stat(made.c_str(), &info), 0);
        // The mask drops the file type bits. The parent folder made on the way must be as private
        // as the folder itself.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_EQ(LockText(folder), std::to_string(getpid()) + "\n");
}

TEST_F(DataFolderTest, ASecondGameIsRefusedUntilTheFirstCloses) {
    auto folder = root / "saves";
    {
        // Both opens happen in one process, so the lock must clash there too. A plain fcntl record
        // lock belongs to the process and would let the second open through.
        auto first = platform::DataFolder::Open(folder);
        std::string error = OpenError(folder);
        EXPECT_EQ(error, "Lantern Lane is already running on the data folder " + folder.string() +
                             " (process " + std::to_string(getpid()) + "); close it first");
        // The refusal leaves the holder's name for the next one to read.
        EXPECT_EQ(LockText(folder), std::to_string(getpid()) + "\n");
    }
    EXPECT_EQ(LockText(folder), "");
    EXPECT_NO_THROW(platform::DataFolder::Open(folder));
}

TEST_F(DataFolderTest, TheLockOfAGameThatDiedIsTakenOver) {
    auto folder = root / "saves";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the folder and dies without letting go, as a crash would.
        static auto held = platform::DataFolder::Open(folder);
        // Skips destructors, the static one included, so the process number stays in the lock
        // file.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child is gone but its number is still there, so a number in the file does not by itself
    // mean that the folder is held.
    ASSERT_EQ(LockText(folder), std::to_string(child) + "\n");

    auto held = platform::DataFolder::Open(folder);
    EXPECT_EQ(LockText(folder), std::to_string(getpid()) + "\n");
}

TEST_F(DataFolderTest, AReadOnlyFolderIsReportedAsSuch) {
    auto folder = root / "saves";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Lets the ordinary user pass through the root, so that the refusal comes from the folder
    // under test.
    fs::permissions(root, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    // The superuser writes anywhere, so the check runs as an ordinary user then.
    int pipeEnds[2];
    // The child has only a copy of the parent's memory, so its error text comes back through a
    // pipe.
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // The group goes first: once the user is changed, the process may no longer change its
        // group. Exit code 3 reports a failed change to the parent.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        std::string error = OpenError(folder);
        [[maybe_unused]] auto written = write(pipeEnds[1], error.data(), error.size());
        _exit(0);
    }
    // The read below ends only when no write end is open, and the parent's own copy would keep it
    // waiting forever.
    close(pipeEnds[1]);
    std::string error;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) error.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "could not become an ordinary user";
    EXPECT_EQ(error, "the data folder " + folder.string() + " is read-only (cannot write to it)");
}

TEST_F(DataFolderTest, AFileInTheWayIsNamed) {
    std::ofstream(root / "saves") << "not a folder";
    EXPECT_EQ(OpenError(root / "saves"), "the data folder " + (root / "saves").string() + " is not a folder");
    // The path lies below a plain file, so its parent cannot be made into a folder. Only a piece
    // of the message is compared.
    std::string nested = OpenError(root / "saves" / "deeper");
    EXPECT_NE(nested.find("cannot create " + (root / "saves").string()), std::string::npos) << nested;
}

}  // namespace
