#include "platform/web/curl_web_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/payload_cipher.h"

#include "platform/backend/backend_exchange.h"
#include "platform/backend/test_phrases.h"
#include "platform/web/poll_until.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace platform::backend;
using platform::web::Bytes;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// An HTTP server on 127.0.0.1 running in its own thread for one test.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // One request per connection: a kept-alive one would hold the server's stop for seconds.
        server_->set_keep_alive_max_count(1);
    }
    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    httplib::Server& server() { return *server_; }
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(1ms);
    }
    std::string Origin(const char* scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}", scheme, port_);
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// A backend that speaks the game's protocol, or misbehaves as told.
class FakeBackend {
public:
    enum class Mode { Normal, Status500, Status503, Garbage, Slow, Huge };
    std::atomic<Mode> mode = Mode::Normal;
    std::string configuration = "time|1700000000,dailyReward|true,pt|p3";

    FakeBackend() {
        server_.server().Get("/", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response, [&] { return Read(request.target); });
        });
        server_.server().Post("/", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response, [&] { return Keep(request); });
        });
        server_.Start();
    }
    std::string Origin() const { return server_.Origin(); }

    std::mutex lock;  // guards what follows
    std::map<std::string, std::string> saves;
    std::vector<std::string> targets;
    std::string dataFileName, dataType;

private:
    template <class Normal>
    void Answer(const httplib::Request& request, httplib::Response& response, Normal normal) {
        {
            std::lock_guard guard(lock);
            targets.push_back(request.method + " " + request.target);
        }
        switch (mode.load()) {
            case Mode::Normal: {
                auto [status, body] = normal();
                response.status = status;
                response.set_content(AsText(body), "application/octet-stream");
                return;
            }
            case Mode::Status500: response.status = 500; return;
            case Mode::Status503: response.status = 503; return;
            case Mode::Garbage:
                response.set_content(std::string(48, '\x5a'), "application/octet-stream");
                return;
            case Mode::Slow: std::this_thread::sleep_for(600ms); return;
            case Mode::Huge: response.set_content(std::string(9 << 20, 'x'), "text/plain"); return;
        }
    }

    std::pair<int, Bytes> Read(const std::string& target) {
        auto parts = Split(target.substr(2), '&');
        const std::string* phrase = phrases_.Find(parts.at(1));
        if (parts.size() != 3 || !phrase || parts[2] != "314") return {400, {}};
        if (parts[0] == "config") return {200, EncryptPayload(configuration, *phrase)};
        std::lock_guard guard(lock);
        auto found = saves.find(httplib::detail::decode_url(parts[0], false));
        if (found == saves.end()) return {200, {}};
        return {200, EncryptPayload(found->second, *phrase)};
    }

    std::pair<int, Bytes> Keep(const httplib::Request& request) {
        if (!request.has_file("id") || !request.has_file("key") || !request.has_file("data"))
            return {400, {}};
        auto data = request.get_file_value("data");
        const std::string* phrase = phrases_.Find(request.get_file_value("key").content);
        if (!phrase) return {400, {}};
        auto plain = DecryptPayload(platform::web::ToBytes(data.content), *phrase);
        if (!plain) return {400, {}};
        std::lock_guard guard(lock);
        dataFileName = data.filename;
        dataType = data.content_type;
        std::string id = request.get_file_value("id").content;
        if (*plain == BackendClient::kDeleteWord)
            saves.erase(id);
        else
            saves[id] = *plain;
        return {200, {}};
    }

    PhraseTable phrases_ = test::TestPhrases();
    LoopbackServer server_;
};

// An origin where nothing listens: a port taken and given back at once.
std::string AbsentOrigin() {
    httplib::Server probe;
    int port = probe.bind_to_any_port("127.0.0.1");
    probe.stop();
    return fmt::format("http://127.0.0.1:{}", port);
}

class CurlBackendTest : public testing::Test {
protected:
    BackendClient Client(const std::string& origin, const std::string& retryOrigin) {
        return BackendClient(web, {origin, retryOrigin}, test::TestPhrases(),
                             [] { return std::string("p1"); }, 314,
                             {.read = 150ms, .readRetry = 250ms, .post = 250ms});
    }
    BackendResult Config(BackendClient& client) {
        return test::Exchange(web, [&](auto done) { client.ReadConfiguration(done); });
    }
    BackendResult Fetch(BackendClient& client, const std::string& id) {
        return test::Exchange(web, [&](auto done) { client.FetchSave(id, done); });
    }
    BackendResult Upload(BackendClient& client, const std::string& id, const std::string& save) {
        return test::Exchange(web, [&](auto done) { client.UploadSave(id, save, done); });
    }
    BackendResult Delete(BackendClient& client, const std::string& id) {
        return test::Exchange(web, [&](auto done) { client.DeleteAccount(id, done); });
    }

    platform::web::CurlWebClient web;
    FakeBackend backend;
};

TEST_F(CurlBackendTest, ExchangesWithABackendOverHttp) {
    auto client = Client(backend.Origin(), backend.Origin());
    auto config = Config(client);
    ASSERT_TRUE(config.ok) << config.error;
    EXPECT_EQ(config.text, backend.configuration);

    const std::string id = "fb 42&x", save = "12i1500i2i1i0i3i2ia101ia云a";
    auto fresh = Fetch(client, id);
    EXPECT_TRUE(fresh.ok);
    EXPECT_EQ(fresh.text, "");
    ASSERT_TRUE(Upload(client, id, save).ok);
    EXPECT_EQ(Fetch(client, id).text, save);
    ASSERT_TRUE(Delete(client, id).ok);
    EXPECT_EQ(Fetch(client, id).text, "");

    std::lock_guard guard(backend.lock);
    EXPECT_TRUE(backend.saves.empty());
    EXPECT_EQ(backend.dataFileName, "data");
    EXPECT_EQ(backend.dataType, "application/octet-stream");
    const std::vector<std::string> expected = {
        "GET /?config&p1&314",     "GET /?fb%2042%26x&p1&314", "POST /", "GET /?fb%2042%26x&p1&314", "POST /",
        "GET /?fb%2042%26x&p1&314"};
    EXPECT_EQ(backend.targets, expected);
}

TEST_F(CurlBackendTest, TheRetryOriginServesWhenTheOriginFails) {
    for (const auto& origin : {AbsentOrigin(), std::string("https://127.0.0.1:1")}) {
        auto client = Client(origin, backend.Origin());
        EXPECT_TRUE(Config(client).ok);
        EXPECT_TRUE(Upload(client, "fb_1", "0i1ia").ok);
        EXPECT_EQ(Fetch(client, "fb_1").text, "0i1ia");
        EXPECT_TRUE(Delete(client, "fb_1").ok);
    }
    // An origin that answers with an error or with what does not decrypt counts as failed too.
    FakeBackend broken;
    for (auto mode : {FakeBackend::Mode::Status500, FakeBackend::Mode::Garbage}) {
        broken.mode = mode;
        auto client = Client(broken.Origin(), backend.Origin());
        EXPECT_TRUE(Config(client).ok);
        EXPECT_TRUE(Fetch(client, "fb_1").ok);
    }
    std::lock_guard guard(backend.lock);
    EXPECT_EQ(backend.targets.size(), 12u);
}

// Both origins fail: every exchange says so, with what the game needs to choose
// between retry and offline play, and the save the backend holds stays.
TEST_F(CurlBackendTest, FailuresOnBothOriginsAreReportedAsFailures) {
    auto client = Client(backend.Origin(), backend.Origin());
    ASSERT_TRUE(Upload(client, "fb_1", "kept").ok);
    struct Case {
        FakeBackend::Mode mode;
        long status;
        bool serverError;
    };
    const Case cases[] = {
        {FakeBackend::Mode::Status500, 500, true}, {FakeBackend::Mode::Status503, 503, true},
        {FakeBackend::Mode::Garbage, 200, false},  {FakeBackend::Mode::Slow, 0, false},
        {FakeBackend::Mode::Huge, 0, false},
    };
    for (const auto& c : cases) {
        backend.mode = c.mode;
        for (auto result : {Config(client), Fetch(client, "fb_1"), Fetch(client, "fb_new")}) {
            EXPECT_FALSE(result.ok) << int(c.mode);
            EXPECT_EQ(result.status, c.status) << int(c.mode);
            EXPECT_EQ(result.serverError(), c.serverError) << int(c.mode);
            EXPECT_FALSE(result.error.empty());
        }
        if (c.mode != FakeBackend::Mode::Garbage && c.mode != FakeBackend::Mode::Huge) {
            EXPECT_FALSE(Upload(client, "fb_1", "lost").ok) << int(c.mode);
            EXPECT_FALSE(Delete(client, "fb_1").ok) << int(c.mode);
        }
    }
    auto away = Client(AbsentOrigin(), AbsentOrigin());
    auto refused = Config(away);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.serverError());

    backend.mode = FakeBackend::Mode::Normal;
    EXPECT_EQ(Fetch(client, "fb_1").text, "kept");
}

TEST_F(CurlBackendTest, ATimeOutEndsTheRequestWithoutBlockingAFrame) {
    backend.mode = FakeBackend::Mode::Slow;
    auto response = web.Send({.method = platform::web::Method::Get,
                              .url = backend.Origin() + "/?config&p1&314",
                              .form = {},
                              .timeout = 200ms});
    auto start = std::chrono::steady_clock::now();
    auto longestPoll = 0us;
    ASSERT_TRUE(test::PollUntil(web, [&] {
        auto before = std::chrono::steady_clock::now();
        web.Poll();
        longestPoll = std::max(longestPoll, std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::steady_clock::now() - before));
        return response->done();
    }));
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(response->outcome, platform::web::Outcome::TimedOut);
    EXPECT_EQ(response->error, "no answer within 200 ms");
    EXPECT_GE(took, 190ms);
    EXPECT_LT(took, 550ms);
    EXPECT_LT(longestPoll, 50ms);
    EXPECT_EQ(web.pending(), 0u);
}

TEST(CurlWebClient, RefusesPlainHttpToOtherMachinesBeforeConnecting) {
    platform::web::CurlWebClient web;
    bool called = false;
    auto response = web.Send({.method = platform::web::Method::Get,
                              .url = "http://play.example.invalid/?config&p1&1",
                              .form = {},
                              .timeout = 1s},
                             [&](const platform::web::Response&) { called = true; });
    EXPECT_FALSE(response->done());  // reported in a poll, as every answer is
    web.Poll();
    EXPECT_TRUE(called);
    EXPECT_EQ(response->outcome, platform::web::Outcome::ConnectionError);
    EXPECT_EQ(response->error,
              "plain http is allowed only to this machine, not to play.example.invalid; use https");
}

TEST(CurlWebClient, RefusesAServerWhoseCertificateItCannotVerify) {
    test::TemporaryFolder folder("tls");
    auto cert = (folder.path() / "cert.pem").string(), key = (folder.path() / "key.pem").string();
    auto command = fmt::format(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout {} -out {} 2>/dev/null",
        key, cert);
    ASSERT_EQ(std::system(command.c_str()), 0);
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    std::atomic<int> served = 0;
    server.server().Get("/", [&](const httplib::Request&, httplib::Response& response) {
        ++served;
        response.set_content("secret", "text/plain");
    });
    server.Start();

    platform::web::CurlWebClient web;
    auto response = web.Send({.method = platform::web::Method::Get,
                              .url = server.Origin("https") + "/?config&p1&1",
                              .form = {},
                              .timeout = 3s});
    ASSERT_TRUE(test::PollUntil(web, [&] { return response->done(); }));
    EXPECT_EQ(response->outcome, platform::web::Outcome::ConnectionError);
    EXPECT_NE(response->error.find("certificate"), std::string::npos) << response->error;
    EXPECT_EQ(served, 0);
}

}  // namespace
