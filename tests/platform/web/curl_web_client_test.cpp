/*
 * Exercises the curl web client against local servers, first through BackendClient and then by
 * calling Send directly. The fixture's helpers turn each asynchronous backend call into a
 * BackendResult: test::Exchange supplies the callback and a lambda starts the call with it.
 * FakeBackend records what arrives, and its mode picks how it answers. Responses are completed
 * only inside Poll, so a test that calls Send itself has to poll before it reads the outcome.
 */
#include "platform/web/curl_web_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/payload_cipher.h"

#include "platform/backend/backend_exchange.h"
#include "platform/backend/loopback_backend.h"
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
#include <utility>

namespace {

using namespace std::chrono_literals;
using namespace platform::backend;
using platform::web::Bytes;
using test::AbsentOrigin;
using test::FakeBackend;
using test::LoopbackServer;

class CurlBackendTest : public testing::Test {
protected:
    // Short time-outs, so that an absent origin is given up quickly.
    static constexpr BackendTimeouts kQuick{.read = 150ms, .readRetry = 250ms, .post = 250ms};
    // Time-outs that a loaded machine never reaches, where a retry would change what the server sees.
    static constexpr BackendTimeouts kPatient{.read = 10s, .readRetry = 10s, .post = 10s};

    // Fixes the phrase name p1 and the number 314, which come back as the tail of every GET target
    // the tests expect, as in /?config&p1&314.
    BackendClient Client(const std::string& origin, const std::string& retryOrigin,
                         BackendTimeouts timeouts = kQuick) {
        return BackendClient(
            web, {origin, retryOrigin}, test::TestPhrases(), [] { return std::string("p1"); }, 314, timeouts);
    }
    BackendResult Config(BackendClient& client) {
        return test::Exchange(web, [&](auto done) { client.ReadConfiguration(std::move(done)); });
    }
    BackendResult Fetch(BackendClient& client, const std::string& id) {
        return test::Exchange(web, [&](auto done) { client.FetchSave(id, std::move(done)); });
    }
    BackendResult Upload(BackendClient& client, const std::string& id, const std::string& save) {
        return test::Exchange(web, [&](auto done) { client.UploadSave(id, save, std::move(done)); });
    }
    BackendResult Delete(BackendClient& client, const std::string& id) {
        return test::Exchange(web, [&](auto done) { client.DeleteAccount(id, std::move(done)); });
    }

    // gtest builds a new fixture for each test, so the backend's recorded targets and saves start
    // over every time.
    platform::web::CurlWebClient web;
    FakeBackend backend;
};

TEST_F(CurlBackendTest, ExchangesWithABackendOverHttp) {
    // Both origins are the same backend, so a single retry would show up as a seventh target in
    // the list below.
    auto client = Client(backend.Origin(), backend.Origin(), kPatient);
    auto config = Config(client);
    ASSERT_TRUE(config.ok) << config.error;
    EXPECT_EQ(config.text, backend.configuration);

    // The id needs escaping in the query: its space becomes %20 and its & becomes %26, as a bare &
    // would end the id early. The save holds a letter outside ASCII to show that its bytes survive
    // the trip both ways.
    const std::string id = "fb 42&x", save = "12i1500i2i1i0i3i2ia101ia云a";
    // A player without a save is a success with empty text, not a failure; after the delete the
    // same answer must come back.
    auto fresh = Fetch(client, id);
    EXPECT_TRUE(fresh.ok);
    EXPECT_EQ(fresh.text, "");
    ASSERT_TRUE(Upload(client, id, save).ok);
    EXPECT_EQ(Fetch(client, id).text, save);
    ASSERT_TRUE(Delete(client, id).ok);
    EXPECT_EQ(Fetch(client, id).text, "");

    // The server side writes these records while it handles requests, so they are read under its
    // lock.
    std::lock_guard guard(backend.lock);
    EXPECT_TRUE(backend.saves.empty());
    EXPECT_EQ(backend.dataFileName, "data");
    EXPECT_EQ(backend.dataType, "application/octet-stream");
    // Six exchanges, six targets in order: configuration, fetch, upload, fetch, delete, fetch.
    // Upload and delete both show as a plain POST /, so their ids stay out of the target.
    const std::vector<std::string> expected = {
        "GET /?config&p1&314",     "GET /?fb%2042%26x&p1&314", "POST /", "GET /?fb%2042%26x&p1&314", "POST /",
        "GET /?fb%2042%26x&p1&314"};
    EXPECT_EQ(backend.targets, expected);
}

TEST_F(CurlBackendTest, TheRetryOriginServesWhenTheOriginFails) {
    // One origin of each kind fails here, the second one over https, and either has to lead to the
    // retry origin for reads and posts alike.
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
    // Two dead origins with four exchanges each make 8, two broken modes with two reads each make
    // 4. A total of 12 shows that each exchange reached the retry origin once.
    EXPECT_EQ(backend.targets.size(), 12u);
}

// Both origins fail: every exchange says so, with what the game needs to choose
// between retry and offline play, and the save the backend holds stays.
TEST_F(CurlBackendTest, FailuresOnBothOriginsAreReportedAsFailures) {
    auto client = Client(backend.Origin(), backend.Origin());
    ASSERT_TRUE(Upload(client, "fb_1", "kept").ok);
    // Status 0 means that no usable HTTP answer was had. Garbage keeps its 200, since the server
    // did answer, but with a body that does not decrypt; only the 5xx rows count as server errors.
    struct Case {
        long status;
        FakeBackend::Mode mode;
        bool serverError;
    };
    const Case cases[] = {
        {500, FakeBackend::Mode::Status500, true}, {503, FakeBackend::Mode::Status503, true},
        {200, FakeBackend::Mode::Garbage, false},  {0, FakeBackend::Mode::Slow, false},
        {0, FakeBackend::Mode::Huge, false},
    };
    for (const auto& c : cases) {
        backend.mode = c.mode;
        // The list runs all three exchanges before the first check. The id fb_new has no save, so
        // it shows that a failure is not mistaken for the empty success a new player gets.
        for (const auto& result : {Config(client), Fetch(client, "fb_1"), Fetch(client, "fb_new")}) {
            EXPECT_FALSE(result.ok) << int(c.mode);
            EXPECT_EQ(result.status, c.status) << int(c.mode);
            EXPECT_EQ(result.serverError(), c.serverError) << int(c.mode);
            EXPECT_FALSE(result.error.empty());
        }
        // Posts are left out for Garbage and Huge, so this test makes no claim about them in those
        // modes.
        if (c.mode != FakeBackend::Mode::Garbage && c.mode != FakeBackend::Mode::Huge) {
            EXPECT_FALSE(Upload(client, "fb_1", "lost").ok) << int(c.mode);
            EXPECT_FALSE(Delete(client, "fb_1").ok) << int(c.mode);
        }
    }
    // With no server at either origin there is no status to go by: a failure, but not a server
    // error.
    auto away = Client(AbsentOrigin(), AbsentOrigin());
    auto refused = Config(away);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.serverError());

    backend.mode = FakeBackend::Mode::Normal;
    // Neither an upload of "lost" nor a delete may have taken effect, not even in Slow mode, where
    // the caller merely stopped waiting.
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
    // PollUntil polls as well, between calls of this lambda; the poll in here is the one being
    // timed.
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
    // The clock started after Send, so the measured time may fall a little short of the 200 ms
    // limit. The upper bound leaves room for the sleeps between polls and for a busy machine.
    EXPECT_GE(took, 190ms);
    EXPECT_LT(took, 550ms);
    EXPECT_LT(longestPoll, 50ms);
    // The request must also have left the client, not merely been reported as timed out.
    EXPECT_EQ(web.pending(), 0u);
}

// A caller that steps time itself waits here for the answer; the answer is
// still reported by a poll, and a wait that runs out leaves the request going.
TEST_F(CurlBackendTest, AwaitAnswerWaitsForALateAnswerThatTheNextPollReports) {
    EXPECT_TRUE(web.AwaitAnswer(0ms)) << "nothing is pending";
    // The bounds below need a Late answer to take longer than 50 ms and less than 5 s.
    backend.mode = FakeBackend::Mode::Late;
    auto response = web.Send({.method = platform::web::Method::Get,
                              .url = backend.Origin() + "/?config&p1&314",
                              .form = {},
                              .timeout = 10s});
    EXPECT_FALSE(web.AwaitAnswer(50ms));
    EXPECT_FALSE(response->done());

    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(web.AwaitAnswer(10s));
    // Coming back well before the 10 s limit shows that the wait ends with the answer, not with
    // the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(response->done()) << "only a poll reports";
    web.Poll();
    ASSERT_TRUE(response->done());
    EXPECT_EQ(response->status, 200);
    const auto phrases = test::TestPhrases();
    // This request went around BackendClient, so the body is still encrypted; p1 is the phrase
    // named in the URL.
    EXPECT_EQ(DecryptPayload(response->body, *phrases.Find("p1")), backend.configuration);

    auto refused =
        web.Send({.method = platform::web::Method::Get, .url = "http://play.example.invalid/", .form = {}});
    EXPECT_TRUE(web.AwaitAnswer(0ms)) << "a refusal is ready at once";
    web.Poll();
    EXPECT_TRUE(refused->done());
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
    // Names under .invalid never resolve, so a ConnectionError alone would not prove that the URL
    // was refused before any lookup. The text does.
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
    // The handler runs on a server thread while the test reads the count, hence the atomic. The
    // route is added before Start, so no request can arrive without it.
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
    // Zero calls mean that the connection was given up before the request was handed over, so
    // nothing was exchanged with the unverified server.
    EXPECT_EQ(served, 0);
}

}  // namespace
