/*
 * Checks the argument list made for a new process and the waiting for its end.
 */
#include "engine/process/spawn_arguments.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

TEST(SpawnArguments, PointIntoTheStringsAndEndInANull) {
    const std::vector<std::string> args{"sox", "in.wav", ""};
    std::vector<char*> argv = engine::process::ArgumentVector(args);
    ASSERT_EQ(argv.size(), 4u);
    // Pointers are compared, not text: nothing is copied, so the strings must outlive argv.
    for (size_t i = 0; i < args.size(); ++i) EXPECT_EQ(argv[i], args[i].c_str());
    EXPECT_EQ(argv.back(), nullptr);
}

TEST(SpawnArguments, WaitGivesTheChildsStatusAndFailsForAStranger) {
    pid_t child = fork();
    // _exit keeps the child from going on with the remaining tests.
    if (child == 0) _exit(3);
    int status = engine::process::WaitForChild(child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    status = engine::process::WaitForChild(getpid());
    // Taken as a status, -1 does not count as a normal exit.
    EXPECT_EQ(status, -1) << "not a child: a failure, never a clean exit";
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
