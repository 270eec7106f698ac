#pragma once
// A fresh folder for each preference test, and a way to run part of a test in
// a child process: killed on purpose, or without the rights of root, who
// would otherwise write through every read-only folder.

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace test {

class PrefFolder : public testing::Test {
protected:
    PrefFolder();

private:
    TemporaryFolder temporary_{"prefs"};

protected:
    std::filesystem::path folder = temporary_.path();
    std::filesystem::path file;  // the store's database in `folder`
};

// Runs `body` in a forked child and returns the text it returns: empty when
// every check in it held. When the test runs as root, the child gives up root
// first and `folder` is handed to the unprivileged user.
std::string RunUnprivileged(const std::filesystem::path& folder, const std::function<std::string()>& body);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace test
