/*
 * Sends reads and posts to the backend, encrypting what goes up and decrypting what comes down
 * under a phrase chosen by the stored name. Reads go out as GET requests through SendRead, uploads
 * and account deletions as form posts through StartPost and SendPost. A first try that fails is
 * followed by one more at the retry address, and the caller hears only the final result. If the
 * client is destroyed before the answer arrives, the caller's Done is not called.
 */
#include "platform/backend/backend_client.h"

#include "platform/backend/payload_cipher.h"
#include "platform/backend/user_id.h"
#include "platform/web/url.h"

#include <fmt/format.h>

#include <utility>

namespace platform::backend {

// Shared by both tries, so the callback lives on from the first request to the second.
struct BackendClient::Read {
    std::string head;  // "config", or the encoded user id
    // For a save, an empty body is a success with no text: the user has none stored. For the
    // configuration it is an error.
    bool emptyMeansNone = false;
    Done done;
};

struct BackendClient::Post {
    std::vector<web::FormField> form;  // the same on both tries
    Done done;
};

namespace {

BackendResult Unanswered(const web::Response& response) {
    return {.ok = false, .text = {}, .status = response.status, .error = response.error};
}

BackendResult DecodeRead(const web::Response& response, const std::string& name, const std::string& phrase,
                         bool emptyMeansNone) {
    BackendResult result = Unanswered(response);
    if (!response.ok()) return result;
    if (response.body.empty() && emptyMeansNone) {
        result.ok = true;
        return result;
    }
    auto text = DecryptPayload(response.body, phrase);
    if (!text) {
        // The message carries the name of the phrase, not the phrase itself.
        result.error = response.body.empty() ? "the answer is empty"
                                             : fmt::format("the answer does not decrypt under {}", name);
        return result;
    }
    result.ok = true;
    result.text = std::move(*text);
    return result;
}

}  // namespace

BackendClient::BackendClient(web::WebClient& web, Endpoints endpoints, PhraseTable phrases,
                             NameSource storedName, int version, BackendTimeouts timeouts)
    : web_(web),
      endpoints_(std::move(endpoints)),
      phrases_(std::move(phrases)),
      storedName_(std::move(storedName)),
      version_(version),
      timeouts_(timeouts) {}

BackendClient::~BackendClient() = default;

// Asked anew for each read try and each new post, so a changed stored name takes effect without a
// new client. Callers dereference Find on the result, so Resolve must give a name the table holds.
std::string BackendClient::CurrentName() const { return phrases_.Resolve(storedName_()); }

void BackendClient::ReadConfiguration(Done done) {
    SendRead(std::make_shared<Read>(Read{.head = "config", .emptyMeansNone = false, .done = std::move(done)}),
             0);
}

void BackendClient::FetchSave(const std::string& userId, Done done) {
    // A refused id is answered inside this call, with status 0 and no request sent.
    if (auto why = RefuseUserId(userId)) return done({.ok = false, .text = {}, .status = 0, .error = *why});
    SendRead(std::make_shared<Read>(
                 Read{.head = web::PercentEncode(userId), .emptyMeansNone = true, .done = std::move(done)}),
             0);
}

void BackendClient::UploadSave(const std::string& userId, std::string_view saveText, Done done) {
    StartPost(userId, saveText, std::move(done));
}

void BackendClient::DeleteAccount(const std::string& userId, Done done) {
    // A deletion is an upload whose data is the delete word in place of a save, encrypted the same
    // way.
    StartPost(userId, kDeleteWord, std::move(done));
}

void BackendClient::SendRead(const std::shared_ptr<Read>& read, int attempt) {
    std::string name = CurrentName();
    const auto& origin = attempt == 0 ? GetServerUrl() : GetServerUrlForRetry();
    web::Request request{.method = web::Method::Get,
                         .url = fmt::format("{}/?{}&{}&{}", origin, read->head, name, version_),
                         .form = {},
                         .timeout = attempt == 0 ? timeouts_.read : timeouts_.readRetry};
    std::weak_ptr<int> alive = alive_;
    // The name is captured so that the answer is decrypted under the one this request sent, even
    // if the stored name changes meanwhile.
    web_.Send(std::move(request), [this, alive, read, attempt, name](const web::Response& response) {
        if (alive.expired()) return;
        BackendResult result = DecodeRead(response, name, *phrases_.Find(name), read->emptyMeansNone);
        // An answer that arrives but does not decrypt counts as a failure too, and so earns the
        // second try.
        if (result.ok || attempt > 0) return read->done(result);
        SendRead(read, attempt + 1);
    });
}

void BackendClient::StartPost(const std::string& userId, std::string_view plain, Done done) {
    if (auto why = RefuseUserId(userId)) return done({.ok = false, .text = {}, .status = 0, .error = *why});
    std::string name = CurrentName();
    auto post = std::make_shared<Post>();
    // The key field names the phrase the data was encrypted under, so the two are made together
    // once and a retry sends the same pair.
    post->form = {web::TextField("id", userId), web::TextField("key", name),
                  web::FileField("data", EncryptPayload(plain, *phrases_.Find(name)))};
    post->done = std::move(done);
    SendPost(post, 0);
}

void BackendClient::SendPost(const std::shared_ptr<Post>& post, int attempt) {
    web::Request request{.method = web::Method::Post,
                         .url = attempt == 0 ? GetServerUrl() : GetServerUrlForRetry(),
                         .form = post->form,
                         .timeout = timeouts_.post};
    std::weak_ptr<int> alive = alive_;
    web_.Send(std::move(request), [this, alive, post, attempt](const web::Response& response) {
        // Tested before any member is touched, since the answer can come after the client is gone.
        if (alive.expired()) return;
        if (response.ok() || attempt > 0)
            return post->done(
                {.ok = response.ok(), .text = {}, .status = response.status, .error = response.error});
        SendPost(post, attempt + 1);
    });
}

}  // namespace platform::backend
