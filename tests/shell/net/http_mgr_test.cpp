// The cloud-save road against a real HTTP server on loopback: after a login
// the save is fetched and either restored or uploaded over; uploads and
// deletions go out, also through the retry origin; and neither a server
// error, a time-out nor a garbage body loses any progress or overwrites the
// server's copy.

#include "shell/net/http_mgr.h"

#include "playerdata/data/cloud_save.h"
#include "playerdata/data/user_defaults.h"
#include "shell/login/cloud_save_link.h"

#include "platform/backend/loopback_backend.h"
#include "platform/web/curl_web_client.h"
#include "playerdata/data/player_data_fixture.h"
#include "support/assert_value.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using gamecore::LevelNumber;
using gamecore::LevelState;
using playerdata::UserDefaults;
using shell::HttpMgr;
using Mode = test::FakeBackend::Mode;

constexpr const char* kId = "kv0123";

// Joins the real web client and HttpMgr to a fake server. The members are built in order, the
// server and web client first and the manager in the world last; the client itself is made by
// Connect in the constructor's body.
class HttpMgrTest : public test::PlayerData {
protected:
    HttpMgrTest() { Connect(backend.Origin(), backend.Origin()); }
    // HttpMgr is left with a plain pointer to the client, so it is cleared before the member is
    // destroyed.
    ~HttpMgrTest() override { HttpMgr::UseClient(nullptr); }

    void Connect(const std::string& origin, const std::string& retryOrigin) {
        // emplace destroys the previous client, so HttpMgr must let go of it first.
        HttpMgr::UseClient(nullptr);
        // The time-outs are short so that a failing request ends within a test: a read and its
        // retry take at most about 200 + 300 = 500 ms.
        client.emplace(
            web, platform::backend::Endpoints{origin, retryOrigin}, test::TestPhrases(),
            [] { return std::string("p1"); }, 314,
            platform::backend::BackendTimeouts{.read = 200ms, .readRetry = 300ms, .post = 300ms});
        HttpMgr::UseClient(&*client);
    }
    void LogIn() {
        data.SetLoginType(playerdata::LoginType::Kelvra);
        data.SetLoginUserID(kId);
    }
    // Steps the world and the web client until `done`, as the frame loop would.
    template <class Done>
    bool RunUntil(Done done) {
        // 400 turns of at least 2 ms allow 0.8 seconds or more, enough for a read that times out
        // on both origins. If the condition is never met, the result is false and the test does
        // not hang.
        for (int i = 0; i < 400 && !done(); ++i) {
            web.Poll();
            world.Step(1.0 / 60);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    // The fetch and what follows it, to its end, then any upload it started.
    void RestoreOrPost() {
        bool done = false;
        shell::login::RestoreOrPost([&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        Settle();
    }
    // Takes the HttpMgr method to call and waits for its callback. An empty result means that no
    // answer came, which is different from an answer of false.
    std::optional<bool> Ask(void (HttpMgr::*call)(bool, HttpMgr::Answer), bool force) {
        std::optional<bool> answer;
        (http->*call)(force, [&](bool ok) { answer = ok; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    }
    // Lets requests already sent come back.
    void Settle() {
        // Waits at least 150 ms without a condition, so that an upload that should not have
        // happened has time to reach the server and be noticed.
        for (int i = 0; i < 30; ++i) {
            web.Poll();
            world.Step(1.0 / 60);
            std::this_thread::sleep_for(5ms);
        }
    }
    std::optional<std::string> ServerSave() {
        // The server's maps are shared with the code that serves its requests, so they are read
        // and changed under its lock.
        std::lock_guard guard(backend.lock);
        auto found = backend.saves.find(kId);
        return found == backend.saves.end() ? std::nullopt : std::optional(found->second);
    }
    int Posts() {
        std::lock_guard guard(backend.lock);
        return int(std::count_if(backend.targets.begin(), backend.targets.end(),
                                 [](const std::string& t) { return t.starts_with("POST"); }));
    }

    test::FakeBackend backend;
    platform::web::CurlWebClient web;
    std::optional<platform::backend::BackendClient> client;
    engine::World world;
    HttpMgr* http = &world.CreateObject("HttpMgr").Add<HttpMgr>();
};

TEST_F(HttpMgrTest, ANewPlayersProgressIsUploadedAndAnAheadServerCopyIsRestored) {
    LogIn();
    // One level with two stars gives the device some progress to upload; the server holds nothing
    // for this player yet.
    data.ForceSetLevelState(LevelNumber{101}, LevelState::Star2);
    RestoreOrPost();
    std::optional<std::string> stored = ServerSave();
    ASSERT_HAS_VALUE(stored) << "an empty answer means no save: the device uploads";
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Checked_Server_Process));
    std::string error;
    auto uploaded = playerdata::ReadCloudSave(*stored, error);
    ASSERT_TRUE(uploaded) << error;

    // Another device got further; this one has lost its stars.
    {
        std::lock_guard guard(backend.lock);
        // The part 101v3 is the state 3 expected back below, better than what the device is about
        // to have.
        backend.saves[kId] = "1i2i3i4i5i6i7ia101ia101v3i102v1iaaa0a99a";
    }
    data.ForceSetLevelState(LevelNumber{101}, LevelState::Open);
    // The first half of the test has already uploaded, so the count is compared with this value
    // and not with 0.
    int postsBefore = Posts();
    RestoreOrPost();
    EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 3);
    EXPECT_EQ(Posts(), postsBefore) << "a restore uploads nothing";
}

TEST_F(HttpMgrTest, AFailedOrUnreadableFetchComparesRestoresAndUploadsNothing) {
    LogIn();
    // Uploads are refused until this flag is set. Setting it here makes sure that the failed
    // fetch, and not the missing flag, is what holds the upload back.
    UserDefaults::SetBool(UserDefaults::Is_Checked_Server_Process, true);
    const std::string serverCopy = "1i2i3i4i5i6i7ia101ia101v3iaaa0a99a";
    struct Case {
        const char* what;
        Mode mode;
        std::string stored;  // what the server holds for the player
    };
    const Case cases[] = {
        {"server errors on both origins", Mode::Status500, serverCopy},
        {"a body that does not decrypt", Mode::Garbage, serverCopy},
        {"no answer within the time-out", Mode::Slow, serverCopy},
        {"a save that decrypts but is no save", Mode::Normal, "not a save at all"},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard guard(backend.lock);
            backend.saves[kId] = c.stored;
        }
        // The device has 1 star and the server's copy 3, so a mistaken restore would show as 3 and
        // a mistaken upload as a changed copy.
        data.ForceSetLevelState(LevelNumber{101}, LevelState::Star1);
        backend.mode = c.mode;
        int postsBefore = Posts();
        RestoreOrPost();
        // Back to normal once the requests have ended, so that the next case starts from a working
        // server.
        backend.mode = Mode::Normal;
        EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 1) << c.what;
        EXPECT_EQ(Posts(), postsBefore) << c.what << ": nothing is uploaded over the server's copy";
        EXPECT_EQ(ServerSave(), c.stored) << c.what;
    }
}

TEST_F(HttpMgrTest, UploadsWaitForAComparisonAndTheIntervalAndUseTheRetryOrigin) {
    EXPECT_EQ(Ask(&HttpMgr::TrySaveUserDataToServer, true), false) << "a guest uploads nothing";
    LogIn();
    // Force was given here too: it skips the interval but not the need for a comparison.
    EXPECT_EQ(Ask(&HttpMgr::TrySaveUserDataToServer, true), false) << "never compared with the server";
    EXPECT_FALSE(ServerSave());

    UserDefaults::SetBool(UserDefaults::Is_Checked_Server_Process, true);
    EXPECT_EQ(Ask(&HttpMgr::TrySaveUserDataToServer, false), false) << "within the first interval";
    EXPECT_EQ(Ask(&HttpMgr::TrySaveUserDataToServer, true), true);
    ASSERT_TRUE(ServerSave());
    // The forced upload counts as the latest one, so the wait begins again from there.
    EXPECT_EQ(Ask(&HttpMgr::TrySaveUserDataToServer, false), false) << "the forced upload restarted it";

    // The first origin is gone: the retry origin takes the upload.
    {
        std::lock_guard guard(backend.lock);
        // The earlier save is removed, so that finding one below proves that the retry origin
        // received the upload.
        backend.saves.clear();
    }
    // Nothing answers at the first origin; the second is the same fake server as before.
    Connect(test::AbsentOrigin(), backend.Origin());
    EXPECT_EQ(Ask(&HttpMgr::TrySaveUserDataToServer, true), true);
    EXPECT_TRUE(ServerSave());

    backend.mode = Mode::Status503;
    EXPECT_EQ(Ask(&HttpMgr::TrySaveUserDataToServer, true), false) << "a server error is no success";
}

TEST_F(HttpMgrTest, AnAccountIsDeletedOnlyWhenTheServerSaysSo) {
    std::optional<bool> answer;
    auto remove = [&] {
        // Clears the previous answer; otherwise RunUntil would end at once and report the old
        // result.
        answer.reset();
        shell::login::DeleteAccount([&](bool ok) { answer = ok; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    };
    EXPECT_EQ(remove(), false) << "a guest has no account";
    LogIn();
    {
        std::lock_guard guard(backend.lock);
        backend.saves[kId] = "1i2i3i4i5i6i7ia";
    }
    backend.mode = Mode::Status500;
    // The server refused, so the caller is told false and the save is still there; the deletion
    // can be tried again, as it is below.
    EXPECT_EQ(remove(), false);
    EXPECT_TRUE(ServerSave());
    backend.mode = Mode::Normal;
    EXPECT_EQ(remove(), true);
    EXPECT_FALSE(ServerSave());
}

}  // namespace
