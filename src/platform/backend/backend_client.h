#pragma once
// The game's side of its four exchanges with the backend: reading the
// configuration, fetching a player's cloud save, uploading it and deleting the
// account. Each is tried on the origin and once more on the retry origin. Every
// payload is encrypted under the pass phrase whose name travels with the
// request; the backend holds the same table.
//
// A result is a success only when its answer can be used. A configuration or a
// save that does not decrypt fails like a lost connection, so that nobody
// starts the game clock from nothing or uploads over a save it could not read.
// Only an empty answer, or the encrypted empty text, means "no save".

#include "platform/backend/backend_settings.h"
#include "platform/backend/phrase_table.h"
#include "platform/web/web_request.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform::backend {

struct BackendResult {
    bool ok = false;
    std::string text;   // the configuration text or the save string; an empty save means none
    long status = 0;    // of the last try; 0 when no answer came
    std::string error;  // of the last try
    bool serverError() const { return status >= 500; }
};

struct BackendTimeouts {
    std::chrono::milliseconds read{3000};
    std::chrono::milliseconds readRetry{5000};
    std::chrono::milliseconds post{9000};  // both tries
};

class BackendClient {
public:
    using Done = std::function<void(const BackendResult&)>;
    // The stored pass-phrase name, read whenever a request is built.
    using NameSource = std::function<std::string()>;

    BackendClient(web::WebClient& web, Endpoints endpoints, PhraseTable phrases, NameSource storedName,
                  int version, BackendTimeouts timeouts = {});
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // Each reports once, from a later Poll of the web client, and not at all
    // once this client is gone. A user id that RefuseUserId turns down reports
    // a failure at once and sends nothing.
    void ReadConfiguration(Done done);
    void FetchSave(const std::string& userId, Done done);
    void UploadSave(const std::string& userId, std::string_view saveText, Done done);
    void DeleteAccount(const std::string& userId, Done done);

    // The name the next request carries: the stored one, or the table's last
    // when the stored one is unknown.
    std::string CurrentName() const;

    // The backend's base address, and the second one that serves every request's one retry.
    const std::string& GetServerUrl() const { return endpoints_.origin; }
    const std::string& GetServerUrlForRetry() const { return endpoints_.retryOrigin; }

    // What a deletion request carries, encrypted, in place of a save.
    static constexpr const char* kDeleteWord = "Delete";

private:
    struct Read;
    struct Post;
    void SendRead(const std::shared_ptr<Read>& read, int attempt);
    void SendPost(const std::shared_ptr<Post>& post, int attempt);
    void StartPost(const std::string& userId, std::string_view plain, Done done);

    web::WebClient& web_;
    Endpoints endpoints_;
    PhraseTable phrases_;
    NameSource storedName_;
    int version_;
    BackendTimeouts timeouts_;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace platform::backend
