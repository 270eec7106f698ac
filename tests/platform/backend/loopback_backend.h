/*
 * Runs an HTTP server in the test's own process and answers GET and POST on "/" as the game's
 * backend would. Every request goes first into the log of targets, then the current mode picks
 * between the real work and a staged failure. The real work reads or keeps saves in a map of plain
 * text, with encryption and decryption at the edge, under a phrase the request names. Handlers run
 * on the server's threads while the test runs on its own, so the map, the log and the upload
 * details share one mutex and the mode is atomic.
 */
#pragma once
// A backend on 127.0.0.1 for tests: it speaks the game's protocol in a thread
// of its own, keeps the saves it is sent, and misbehaves when told (server
// errors, garbage, slowness, a late answer, a huge body).

#include "platform/backend/backend_client.h"
#include "platform/backend/payload_cipher.h"
#include "platform/web/web_request.h"

#include "platform/backend/test_phrases.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

using namespace std::chrono_literals;
using platform::backend::BackendClient;
using platform::backend::DecryptPayload;
using platform::backend::EncryptPayload;
using platform::backend::PhraseTable;
using platform::web::Bytes;

// Gives one part more than there are separators, so empty parts are kept: "a&&b" gives "a", "",
// "b", and an empty text gives one empty part.
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

inline std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// An HTTP server on 127.0.0.1 running in its own thread for one test.
class LoopbackServer {
public:
    // Takes the server by pointer so that a derived one, such as httplib's SSLServer, can be
    // passed in; Origin then needs the matching scheme.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // One request per connection: a kept-alive one would hold the server's stop for seconds.
        server_->set_keep_alive_max_count(1);
    }
    // Stopping makes the listen call return, which lets the join finish. The thread is not
    // joinable if Start was not called, and destroying a thread still joinable would end the
    // process.
    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    // Handlers are registered through this before Start, while no other thread uses the server.
    httplib::Server& server() { return *server_; }
    // Binds on the calling thread so that the port is known before the server thread exists, then
    // waits until the server reports it is running, so a request sent right after Start finds it.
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
    // Slow gives nothing back after a pause; Late gives the normal answer after it.
    enum class Mode { Normal, Status500, Status503, Garbage, Slow, Late, Huge };
    // Atomic because the test switches it while server threads read it. A request reads it once,
    // after it has been logged.
    std::atomic<Mode> mode = Mode::Normal;
    // Read without the lock, so change it only while no request is under way.
    std::string configuration = "time|1700000000,dailyReward|true,pt|p3";

    FakeBackend() {
        // The work is passed as a callable, so it runs only in the modes that want it: a POST
        // under Status500 is logged but its save is not kept.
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
            // The guard ends with this block. Read and Keep take the same mutex again, which would
            // deadlock if it were still held, and the pauses below would block a test that looks
            // at the saves.
            std::lock_guard guard(lock);
            targets.push_back(request.method + " " + request.target);
        }
        switch (mode.load()) {
            // The work is done after the pause, so a late POST changes the saves only then, even
            // if the client has given up waiting.
            case Mode::Late: std::this_thread::sleep_for(kPause); [[fallthrough]];
            case Mode::Normal: {
                auto [status, body] = normal();
                response.status = status;
                response.set_content(AsText(body), "application/octet-stream");
                return;
            }
            case Mode::Status500: response.status = 500; return;
            case Mode::Status503: response.status = 503; return;
            case Mode::Garbage:
                // 48 bytes is three whole cipher blocks, so the length alone does not give the
                // garbage away.
                response.set_content(std::string(48, '\x5a'), "application/octet-stream");
                return;
            case Mode::Slow: std::this_thread::sleep_for(kPause); return;
            // 9 << 20 is 9437184 bytes, or 9 MiB.
            case Mode::Huge: response.set_content(std::string(9 << 20, 'x'), "text/plain"); return;
        }
    }

    // Expects a target of the form "/?what&phrase name&314" and drops the leading "/?". The first
    // part is either the word config or the URL-encoded id of a save.
    std::pair<int, Bytes> Read(const std::string& target) {
        auto parts = Split(target.substr(2), '&');
        const std::string* phrase = phrases_.Find(parts.at(1));
        if (parts.size() != 3 || !phrase || parts[2] != "314") return {400, {}};
        if (parts[0] == "config") return {200, EncryptPayload(configuration, *phrase)};
        std::lock_guard guard(lock);
        // Decoded only after the split, so an encoded "&" (%26) inside an id does not cut it in
        // two. The false leaves a plus sign as it is.
        auto found = saves.find(httplib::detail::decode_url(parts[0], false));
        // An unknown id is no error: it gives 200 with an empty body. A stored empty save differs
        // from that, since it encrypts to one block of 16 bytes.
        if (found == saves.end()) return {200, {}};
        return {200, EncryptPayload(found->second, *phrase)};
    }

    // Takes a multipart form whose key field holds the name of a phrase, not the phrase itself.
    // Any refusal returns 400 before the shared state is touched.
    std::pair<int, Bytes> Keep(const httplib::Request& request) {
        if (!request.has_file("id") || !request.has_file("key") || !request.has_file("data"))
            return {400, {}};
        auto data = request.get_file_value("data");
        const std::string* phrase = phrases_.Find(request.get_file_value("key").content);
        if (!phrase) return {400, {}};
        auto plain = DecryptPayload(platform::web::ToBytes(data.content), *phrase);
        if (!plain) return {400, {}};
        // Held to the end, so a test that takes the lock sees the file name, the type and the save
        // of the same upload.
        std::lock_guard guard(lock);
        dataFileName = data.filename;
        dataType = data.content_type;
        std::string id = request.get_file_value("id").content;
        // Deletion arrives as an ordinary encrypted payload whose plain text is the delete word.
        // Erasing an id that is not there does nothing.
        if (*plain == BackendClient::kDeleteWord)
            saves.erase(id);
        else
            saves[id] = *plain;
        return {200, {}};
    }

    static constexpr auto kPause = 600ms;
    // A client must use the same table, or the names agree but the phrases do not: p28 here is
    // "test-phrase-00000028".
    PhraseTable phrases_ = test::TestPhrases();
    // Declared last so that it is destroyed first: its destructor joins the server thread while
    // the mutex, the saves and the phrases that the handlers use still exist.
    LoopbackServer server_;
};

// An origin where nothing listens: a port taken and given back at once.
inline std::string AbsentOrigin() {
    httplib::Server probe;
    int port = probe.bind_to_any_port("127.0.0.1");
    probe.stop();
    return fmt::format("http://127.0.0.1:{}", port);
}

}  // namespace test
