/*
 * Checks the file helpers that join names to a folder, delete the files named in a list, and save
 * or read bytes, working below the fixture's `root` folder. Names that would lead outside the
 * folder are refused by the join and skipped by the removal.
 */
#include "framework/core/file_utils.h"
#include "framework/support/app_fixture.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <fstream>

namespace framework {
namespace {

class Files : public test::AppFolder {
protected:
    // An ofstream does not create folders, so the parents are made first. The temporary stream
    // closes at the end of its statement, so the file is on disk when this returns.
    void Touch(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
};

TEST_F(Files, NamesFromDataMustStayInsideTheirFolder) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // The two dots in "a..b" are part of a name and not a step upwards. "a/../../up" goes down one
    // level and up two, so it ends above the folder and is refused.
    const Case cases[] = {{"a/b.bundle", true}, {"./a", true},         {"a..b", true}, {"/etc/passwd", false},
                          {"../up", false},     {"a/../../up", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(FileUtils::SafeJoin(root, c.name).has_value(), c.accepted) << c.name;
}

TEST_F(Files, TheRemovalListDeletesOnlyInsideItsFolder) {
    auto dest = root / "bundles";
    Touch(dest / "old.bundle");
    Touch(dest / "keep.bundle");
    Touch(root / "outside.txt");
    // The first line names a file in the folder. The other two both point at outside.txt, one by
    // stepping up and one by its absolute path, and each accounts for one of the two errors
    // expected below.
    std::ofstream(root / "remove.txt") << "old.bundle\n../outside.txt\n"
                                       << (root / "outside.txt").string() << "\n";
    test::ExpectErrors errors;
    FileUtils::removeFileList(root / "remove.txt", dest);
    EXPECT_FALSE(FileUtils::Exists(dest / "old.bundle"));
    EXPECT_TRUE(FileUtils::Exists(dest / "keep.bundle"));
    EXPECT_TRUE(FileUtils::Exists(root / "outside.txt"));
    EXPECT_TRUE(FileUtils::Exists(root / "remove.txt"));
    EXPECT_EQ(errors.messages.size(), 2u);
}

TEST_F(Files, SavingWritesDeletesOrReportsAFailure) {
    auto file = root / "save.bin";
    std::vector<uint8_t> bytes = {1, 2, 3};
    EXPECT_TRUE(FileUtils::SaveFile(file, std::span<const uint8_t>(bytes)));
    EXPECT_EQ(FileUtils::getDataFromFile(file), bytes);
    // Saving no data at all means deleting the file. Reading it afterwards gives nullopt, which is
    // distinct from the empty vector of an empty file.
    EXPECT_TRUE(FileUtils::SaveFile(file, std::nullopt));
    EXPECT_FALSE(FileUtils::Exists(file));
    EXPECT_EQ(FileUtils::getDataFromFile(file), std::nullopt);
    test::ExpectErrors errors;
    // Missing parent folders are not created here, so the save fails and is reported once.
    EXPECT_FALSE(FileUtils::SaveFile(root / "no" / "folder" / "f", std::span<const uint8_t>(bytes)));
    EXPECT_EQ(errors.messages.size(), 1u);
}

}  // namespace
}  // namespace framework
