/*
 * Runs the backend client against the local backend inside one process, with phrases and saves in
 * a temporary folder. A request goes from BackendClient to LocalWebClient, whose handler passes it
 * to LocalBackend::Answer, and test::Exchange polls until the result comes back. Calling Open()
 * again stands for the next run of the game over the same folder. Tests that need malformed
 * requests call Answer directly, and the last test covers how ConnectBackend chooses between a
 * local and a remote backend.
 */
#include "platform/backend/local_backend.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_connection.h"
#include "platform/backend/payload_cipher.h"
#include "platform/startup_error.h"
#include "platform/web/local_web_client.h"

#include "platform/backend/backend_exchange.h"
#include "support/expect_errors.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace platform::backend;
using platform::web::Bytes;

constexpr std::int64_t kNow = 1700000000;
const std::string kSave =
    "12i1500i2i1i0i3i2ia101i201ia101v3i102v2i201v1ia114v2i122v1ia502v3v1ia0a8a101v35ia1000a1a2025a";

// Keeps just the permission bits, without the file type. The struct starts zeroed, so a failed
// stat yields 0, which matches neither 0600 nor 0700.
int Mode(const fs::path& path) {
    struct stat info{};
    stat(path.c_str(), &info);
    return int(info.st_mode & 0777);
}

// The game's client against the local backend, exactly as the game wires them.
class LocalBackendTest : public testing::Test {
protected:
    void Open() {
        // The old client was built on the old web client, so it goes before that one is replaced
        // below.
        client.reset();
        backend = LocalBackend::Open(data.path(), [] { return kNow; });
        web = std::make_unique<platform::web::LocalWebClient>(
            [this](const platform::web::Request& request) { return backend->Answer(request); });
        // Both endpoints are the same origin, so a retry reaches the same backend again. The name
        // is read through this, so a test can switch storedName between exchanges without
        // reopening.
        client = std::make_unique<BackendClient>(
            *web, Endpoints{LocalBackend::kOrigin, LocalBackend::kOrigin}, backend->phrases(),
            [this] { return storedName; }, 314);
    }
    void SetUp() override { Open(); }

    BackendResult Fetch(const std::string& id) {
        return test::Exchange(*web, [&](auto done) { client->FetchSave(id, std::move(done)); });
    }
    BackendResult Upload(const std::string& id, const std::string& save) {
        return test::Exchange(*web, [&](auto done) { client->UploadSave(id, save, std::move(done)); });
    }
    BackendResult Delete(const std::string& id) {
        return test::Exchange(*web, [&](auto done) { client->DeleteAccount(id, std::move(done)); });
    }

    // Members are destroyed in reverse order: client, web, backend, and the folder last, so
    // nothing outlives what it was built on.
    test::TemporaryFolder data{"local-backend"};
    std::string storedName = "p1";
    std::unique_ptr<LocalBackend> backend;
    std::unique_ptr<platform::web::LocalWebClient> web;
    std::unique_ptr<BackendClient> client;
};

TEST_F(LocalBackendTest, ServesTheDevicesTimeAndTurnsTheFeaturesOn) {
    for (std::string name : {"p1", "p17"}) {
        storedName = name;
        auto result = test::Exchange(*web, [&](auto done) { client->ReadConfiguration(std::move(done)); });
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(
            result.text,
            "time|1700000000,dailyReward|true,zhuanPanOpen|true,smbx|5,adRevive|1000000|3,n1|true,n2|true");
    }
}

TEST_F(LocalBackendTest, KeepsSavesAcrossRunsUntilTheAccountIsDeleted) {
    auto fresh = Fetch("fb_1001");
    EXPECT_TRUE(fresh.ok);
    EXPECT_EQ(fresh.text, "");  // a new player: no save, and no failure
    EXPECT_EQ(fresh.status, 200);

    ASSERT_TRUE(Upload("fb_1001", kSave).ok);
    // This id holds characters that have a meaning in a query or a path, plus non-ASCII ones; it
    // must neither collide with fb_1001 nor lose its save.
    ASSERT_TRUE(Upload("玩家&id=2/../x", "0i1000ia101ia").ok);
    Open();  // the next run of the game
    EXPECT_EQ(Fetch("fb_1001").text, kSave);
    EXPECT_EQ(Fetch("玩家&id=2/../x").text, "0i1000ia101ia");

    storedName = "p9";  // a later exchange under another name reads the same save
    EXPECT_EQ(Fetch("fb_1001").text, kSave);

    ASSERT_TRUE(Delete("fb_1001").ok);
    auto deleted = Fetch("fb_1001");
    EXPECT_TRUE(deleted.ok);
    EXPECT_EQ(deleted.text, "");
    EXPECT_EQ(Fetch("玩家&id=2/../x").text, "0i1000ia101ia");
    // Deleting an account that has no save counts as success.
    EXPECT_TRUE(Delete("never-saved").ok);
}

TEST_F(LocalBackendTest, KeepsItsPhrasesAndSavesFromOtherUsers) {
    ASSERT_TRUE(Upload("fb_1001", kSave).ok);
    auto folder = data.path() / LocalBackend::kFolderName;
    EXPECT_EQ(Mode(folder), 0700);
    EXPECT_EQ(Mode(folder / "phrases.ini"), 0600);
    int saves = 0;
    for (const auto& entry : fs::directory_iterator(folder / "saves")) {
        EXPECT_EQ(Mode(entry.path()), 0600);
        EXPECT_EQ(entry.path().filename().string().find("fb_1001"), std::string::npos);
        ++saves;
    }
    // Also proves that the loop above ran; with an empty folder its checks would pass unseen.
    EXPECT_EQ(saves, 1);

    auto first = backend->phrases().phrases();
    Open();
    EXPECT_EQ(backend->phrases().phrases(), first);  // made once, on the first run
    test::TemporaryFolder other{"local-backend"};
    // A second folder gets phrases of its own, so they belong to the folder and are not one
    // built-in set.
    EXPECT_NE(LocalBackend::Open(other.path())->phrases().phrases(), first);
}

TEST_F(LocalBackendTest, RefusedIdsSendNothing) {
    // The explicit length 4 keeps the NUL in the last id; without it the string would stop at
    // "nul".
    for (const std::string& id :
         {std::string(), std::string("config"), std::string("two\nlines"), std::string("nul\0", 4)}) {
        for (const auto& result : {Fetch(id), Upload(id, kSave), Delete(id)}) {
            EXPECT_FALSE(result.ok);
            // Zero rather than an HTTP code, since a refused id never gets as far as an answer
            // from the backend.
            EXPECT_EQ(result.status, 0);
            EXPECT_FALSE(result.error.empty());
        }
        EXPECT_EQ(web->pending(), 0u);
    }
}

TEST_F(LocalBackendTest, AnUploadItCannotReadKeepsTheSaveItHas) {
    ASSERT_TRUE(Upload("fb_1001", kSave).ok);
    auto post = [&](std::vector<platform::web::FormField> form) {
        return backend->Answer({.method = platform::web::Method::Post,
                                .url = LocalBackend::kOrigin,
                                .form = std::move(form),
                                .timeout = {}});
    };
    const std::string& p1 = *backend->phrases().Find("p1");
    using platform::web::FileField;
    using platform::web::TextField;
    // Each form spoils one thing: bytes that are no encrypted payload, a payload made with p1 but
    // labelled p2, a key beyond p28, no data at all, and the refused id config.
    const std::vector<platform::web::FormField> bad[] = {
        {TextField("id", "fb_1001"), TextField("key", "p1"), FileField("data", Bytes(32, 7))},
        {TextField("id", "fb_1001"), TextField("key", "p2"), FileField("data", EncryptPayload("x", p1))},
        {TextField("id", "fb_1001"), TextField("key", "p99"), FileField("data", EncryptPayload("x", p1))},
        {TextField("id", "fb_1001"), TextField("key", "p1")},
        {TextField("id", "config"), TextField("key", "p1"), FileField("data", EncryptPayload("x", p1))},
    };
    for (const auto& form : bad) EXPECT_EQ(post(form).status, 400);
    // By URL rules %10 is the escape for a control character, so fb%1001 does not spell a plain
    // id; p0 lies just below the first phrase, p1.
    for (const char* url : {"local://backend/?fb_1001&p1", "local://backend/?fb_1001&p1&v3",
                            "local://backend/?fb%1001&p1&314", "local://backend/?fb_1001&p0&314"}) {
        auto answer =
            backend->Answer({.method = platform::web::Method::Get, .url = url, .form = {}, .timeout = {}});
        EXPECT_EQ(answer.status, 400) << url;
    }
    EXPECT_EQ(Fetch("fb_1001").text, kSave);
}

TEST_F(LocalBackendTest, AMalformedPhrasesFileNamesItsLine) {
    auto file = data.path() / LocalBackend::kFolderName / "phrases.ini";
    std::ofstream(file) << "[phrases]\np1 = too-short\n";
    try {
        LocalBackend::Open(data.path());
        FAIL() << "opened with a broken phrases file";
    } catch (const platform::StartupError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ":2: p1 must be 20 characters long, not 9");
    }
}

// The log may name an exchange's trouble but never the whole id, a pass phrase or a save.
TEST_F(LocalBackendTest, NothingSecretReachesTheLog) {
    std::string log;
    engine::log::SinkScope sink([&](engine::log::Level, std::string_view text) { (log += text) += '\n'; });
    test::ExpectErrors errors;
    const std::string id = "fb_secret_4242";

    storedName = "p40";  // unknown: logged, and p28 serves
    test::Exchange(*web, [&](auto done) { client->ReadConfiguration(std::move(done)); });
    Upload(id, kSave);
    Fetch(id);
    backend->Answer({.method = platform::web::Method::Post,
                     .url = LocalBackend::kOrigin,
                     .form = {platform::web::TextField("id", id), platform::web::TextField("key", "p28"),
                              platform::web::FileField("data", Bytes(16, 1))},
                     .timeout = {}});
    Delete(id);
    auto saves = data.path() / LocalBackend::kFolderName / "saves";
    // With a plain file where the folder was, no save can be created inside it, whatever rights
    // the user running the test has.
    fs::remove_all(saves);
    std::ofstream(saves) << "in the way";
    auto failed = Upload(id, kSave);  // a write that fails is logged
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.status, 500);
    // The id is cut to its first two characters plus its length: fb_secret_4242 has 14 bytes.
    auto writes = std::count_if(errors.messages.begin(), errors.messages.end(), [](const std::string& m) {
        return m.starts_with("the local backend cannot keep the save of fb… (14 bytes)");
    });
    EXPECT_EQ(writes, 2);  // both tries

    // An empty log would satisfy the searches below without proving anything.
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find(id), std::string::npos) << log;
    // The first 12 characters, 12i1500i2i1i, are enough to catch a log line that quotes just the
    // start of the save.
    EXPECT_EQ(log.find(kSave.substr(0, 12)), std::string::npos) << log;
    for (const auto& phrase : backend->phrases().phrases())
        EXPECT_EQ(log.find(phrase), std::string::npos) << log;
}

TEST(BackendConnection, UsesTheLocalBackendUnlessTheSettingsNameOne) {
    test::TemporaryFolder folder{"connection"};
    auto local = ConnectBackend(folder.path() / "missing.ini", folder.path());
    ASSERT_TRUE(local.local);
    EXPECT_EQ(local.endpoints.origin, LocalBackend::kOrigin);
    EXPECT_EQ(local.phrases.phrases(), local.local->phrases().phrases());

    auto settings = folder.path() / "settings.ini";
    std::ofstream out(settings);
    out << "[backend]\norigin = https://play.example.net\n[phrases]\n";
    for (int i = 1; i <= 28; ++i) out << fmt::format("p{} = deploy-phrase-{:06d}\n", i, i);
    // The stream lives to the end of the test, so without this the text could still sit in its
    // buffer when the settings are read.
    out.close();
    chmod(settings.c_str(), 0600);
    auto remote = ConnectBackend(settings, folder.path());
    EXPECT_FALSE(remote.local);
    EXPECT_EQ(remote.endpoints.retryOrigin, "https://play.example.net");
    EXPECT_EQ(*remote.phrases.Find("p3"), "deploy-phrase-000003");
}

}  // namespace
