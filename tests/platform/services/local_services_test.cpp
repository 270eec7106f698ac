// The desktop stand-ins: local accounts with stable ids, the age check that
// passes, sharing to the clipboard and the crash reports kept on disk.
#include "platform/services/age_check.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/login_service.h"
#include "platform/services/share.h"

#include "support/assert_value.h"
#include "support/expect_errors.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace platform::services;

struct Answer {
    AuthResult result;
    int platform;
    std::optional<AuthTable> table;
};

// Signs in once and returns the answers one poll delivers. Each call sets its own callback before
// Authorize, because the callback writes into this call's vector.
std::vector<Answer> SignIn(LocalLoginService& service, int platform) {
    std::vector<Answer> answers;
    service.SetCallback([&](int, AuthResult result, int code, const std::optional<AuthTable>& table) {
        answers.push_back({result, code, table});
    });
    service.Authorize(platform);
    EXPECT_TRUE(answers.empty()) << "the answer comes from a later poll, as from a platform";
    service.Poll();
    return answers;
}

// The id a sign-in's one successful answer carries; empty, with a failure, when it has none.
std::string SignedInId(LocalLoginService& service, int platform) {
    std::vector<Answer> answers = SignIn(service, platform);
    // ASSERT macros return without a value and can't be used in a function that returns a string,
    // hence ADD_FAILURE and an early return. The count is checked first, since front() needs an
    // element.
    if (answers.size() != 1) {
        ADD_FAILURE() << answers.size() << " answers to one sign-in";
        return {};
    }
    const Answer& answer = answers.front();
    EXPECT_EQ(answer.result, AuthResult::Success);
    if (!answer.table) {
        ADD_FAILURE() << "the answer carries no account";
        return {};
    }
    return answer.table->at("id");
}

TEST(LocalLoginTest, EachPlatformKeepsItsIdAcrossRuns) {
    test::TemporaryFolder folder("accounts");
    std::string lumo, kelvra;
    {
        // The inner block ends the first service before another opens the same folder, as a
        // restart of the game would. The id can then only come from what was stored there.
        LocalLoginService service(folder.path());
        lumo = SignedInId(service, int(LoginPlatform::Lumo));
        kelvra = SignedInId(service, int(LoginPlatform::Kelvra));
    }
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(lumo.rfind("UID_", 0), 0u) << lumo;
    EXPECT_NE(lumo, kelvra);
    LocalLoginService again(folder.path());
    EXPECT_EQ(SignedInId(again, int(LoginPlatform::Lumo)), lumo);
    auto stored = again.StoredAuthInfo(int(LoginPlatform::Kelvra));
    ASSERT_HAS_VALUE(stored);
    // The stored account holds the id under "uid", while the sign-in answer holds it under "id";
    // the two must agree.
    EXPECT_EQ(stored->at("uid"), kelvra);
}

TEST(LocalLoginTest, OnlyTheTwoWorkingPlatformsSignIn) {
    test::TemporaryFolder folder("accounts");
    LocalLoginService service(folder.path());
    EXPECT_TRUE(service.Offers(int(LoginPlatform::Lumo)));
    EXPECT_TRUE(service.IsClientValid(int(LoginPlatform::Kelvra)));
    EXPECT_FALSE(service.Offers(int(LoginPlatform::Facebook)));
    // A platform that isn't offered still answers, once and with a failure, so a caller waiting
    // for the callback isn't left hanging.
    auto answers = SignIn(service, int(LoginPlatform::Facebook));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, AuthResult::Failure);
    EXPECT_FALSE(service.StoredAuthInfo(int(LoginPlatform::Facebook)));
}

TEST(LocalLoginTest, AnUnwritableFolderFailsTheLoginInsteadOfGivingAFreshId) {
    test::TemporaryFolder folder("accounts");
    // This subfolder is never created, so the new id has nowhere to be kept.
    LocalLoginService service(folder.path() / "missing");
    test::ExpectErrors errors;
    auto answers = SignIn(service, int(LoginPlatform::Lumo));
    EXPECT_EQ(errors.messages.size(), 1u);
    // the log says why; the player gets a failure, never an id that changes every run
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, AuthResult::Failure);
}

TEST(LocalAgeCheckTest, PassesTheLocalPlayerOnceSetUp) {
    LocalAgeCheck check;
    std::vector<int> codes;
    check.SetResultCallback([&](int code, const std::string&) { codes.push_back(code); });
    check.Init({});
    check.Start("player");
    // The result arrives during Start, without a poll, and exactly once. The callback is therefore
    // set beforehand.
    EXPECT_EQ(codes, std::vector<int>{AgeCheck::kPassed});
}

TEST(ClipboardShareTest, SaysWhetherTheTextGotThere) {
    std::string clipboard;
    ClipboardShare share([&](const std::string& text) {
        clipboard = text;
        return true;
    });
    EXPECT_TRUE(share.ShareText("Come cook with me"));
    EXPECT_EQ(clipboard, "Come cook with me");
    ClipboardShare broken([](const std::string&) { return false; });
    EXPECT_FALSE(broken.ShareText("x"));
}

// A file that can't be opened reads as an empty string, which then fails the searches made in it.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CrashReporterTest, WritesReportsOnlyOnceStartedEachToItsOwnFile) {
    test::TemporaryFolder folder("crash");
    CrashReporter reporter(folder.path());
    // An empty path is how Report says that it wrote nothing.
    EXPECT_TRUE(reporter.Report("error", "before consent").empty()) << "nothing is kept before consent";
    reporter.Start("app-7", false);
    reporter.SetUserId("UI..(12)");
    auto first = reporter.Report("error", "the griddle broke");
    auto second = reporter.Report("error", "and again");
    ASSERT_FALSE(first.empty());
    // Two reports made back to back must not share a name, or the second would overwrite or extend
    // the first.
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), folder.path() / CrashReporter::kFolderName);
    std::string text = Contents(first);
    EXPECT_NE(text.find("app: app-7"), std::string::npos) << text;
    // The user id is written as given, dots and brackets included.
    EXPECT_NE(text.find("player: UI..(12)"), std::string::npos) << text;
    EXPECT_NE(text.find("the griddle broke"), std::string::npos) << text;
}

TEST(CrashReporterTest, AnExceptionNobodyCatchesIsWrittenDown) {
    test::TemporaryFolder folder("crash");
    // The statement runs in a child process, where the exception leaves the thread function and
    // ends the process through std::terminate. The folder belongs to the parent, so the report can
    // still be read after the child has died. The empty pattern accepts whatever the child prints.
    EXPECT_DEATH(
        {
            CrashReporter reporter(folder.path());
            reporter.Start("app", true);
            std::thread([] { throw std::runtime_error("out of dough"); }).join();
        },
        "");
    auto reports = folder.path() / CrashReporter::kFolderName;
    // Both assertions guard what follows: the directory iterator throws on a missing folder, and
    // an end iterator must not be dereferenced.
    ASSERT_TRUE(std::filesystem::exists(reports));
    std::filesystem::directory_iterator file(reports);
    ASSERT_NE(file, std::filesystem::directory_iterator());
    EXPECT_NE(Contents(file->path()).find("out of dough"), std::string::npos);
}

}  // namespace
