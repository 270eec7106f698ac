/*
 * Ties a scratch folder to the lifetime of one object: the constructor creates it, path() lends
 * its location and the destructor deletes the tree.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "test") {
        // mkdtemp needs the six trailing X's and overwrites them in place, so afterwards `pattern`
        // holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a folder like " << pattern;
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // The error_code overloads keep a failed clean-up from throwing out of the destructor.
        std::error_code ignored;
        // A test may have taken rights away from the folder itself, and without them its entries
        // could not be removed.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test
