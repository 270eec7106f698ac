/*
 * Runs web requests on libcurl's multi interface; they advance only while Poll or AwaitAnswer is
 * being called. Send sets up a Transfer and returns a shared Response that is filled in later.
 * Poll takes out what has ended, fills that Response and calls the callback. A request that cannot
 * start takes the same path, marked as refused, so no callback runs inside Send. AwaitAnswer only
 * waits and leaves the reporting to Poll.
 */
#include "platform/web/curl_web_client.h"

#include "platform/web/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace platform::web {

// All that one request needs until it is reported. libcurl holds raw pointers to this object and
// its errorText, so it lives on the heap and must not move; transfers_ may still move the
// unique_ptr to it.
struct CurlWebClient::Transfer {
    CURL* easy = nullptr;
    curl_mime* form = nullptr;
    std::shared_ptr<Response> response = std::make_shared<Response>();
    Callback onDone;
    long timeoutMs = 0;
    Bytes body;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    std::optional<Response> refused;  // never started; reported at the next Poll

    // The easy handle must already be out of the multi handle; Poll and the client's destructor
    // see to that.
    ~Transfer() {
        if (form) curl_mime_free(form);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<CurlWebClient::Transfer*>(user);
    size_t length = size * count;
    // The limit is checked before the piece is added, so body never exceeds it; an answer of
    // exactly kMaxBodyBytes is kept.
    if (transfer.body.size() + length > kMaxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.body.insert(transfer.body.end(), data, data + length);
    return length;
}

Response Finish(CurlWebClient::Transfer& transfer, CURLcode code) {
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        return Answer(status, std::move(transfer.body));
    }
    // Tested before the other errors, since libcurl knows this case only as a write error and its
    // own text would hide the reason.
    if (transfer.bodyTooLarge)
        return Failure(Outcome::ConnectionError,
                       fmt::format("the answer is larger than {} bytes", kMaxBodyBytes));
    if (code == CURLE_OPERATION_TIMEDOUT)
        return Failure(Outcome::TimedOut, fmt::format("no answer within {} ms", transfer.timeoutMs));
    // The buffer has the more exact text but can be empty; the general text for the code then
    // stands in.
    std::string detail = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    return Failure(Outcome::ConnectionError, detail);
}

// Fills the very object that Send returned, before the callback, so both ways of learning the
// answer agree.
void Report(CurlWebClient::Transfer& transfer, Response response) {
    *transfer.response = std::move(response);
    if (transfer.onDone) transfer.onDone(*transfer.response);
}

}  // namespace

CurlWebClient::CurlWebClient() {
    static std::once_flag initialised;
    // Global setup runs once per process, however many clients are made.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl cannot make a transfer set");
}

CurlWebClient::~CurlWebClient() {
    // Handles leave the multi handle before they are cleaned up, and the multi handle goes last.
    // Refused transfers were never added to it. Requests still open are dropped without a
    // callback.
    for (auto& transfer : transfers_)
        if (!transfer->refused) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<const Response> CurlWebClient::Send(Request request, Callback onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->onDone = std::move(onDone);
    transfer->timeoutMs = long(request.timeout.count());
    // Kept apart because transfer is moved into transfers_ before either return.
    auto response = transfer->response;

    // Leaves transfer empty, so the caller must return straight after it.
    auto refuse = [&](std::string why) {
        transfer->refused = Failure(Outcome::ConnectionError, std::move(why));
        transfers_.push_back(std::move(transfer));
        return response;
    };
    if (auto why = RefuseUrl(request.url)) return refuse(*why);
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return refuse("libcurl cannot make a transfer");

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as an ordinary answer with its 3xx status. Following it would lead to
    // an address that RefuseUrl has not seen.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 to mean no time limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer->timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // Plain http is allowed because it stays on this machine; a proxy would take it off.
    if (request.url.starts_with("http:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    // Any other method goes out as a GET, libcurl's default.
    if (request.method == Method::Post) {
        transfer->form = curl_mime_init(easy);
        for (const auto& field : request.form) {
            curl_mimepart* part = curl_mime_addpart(transfer->form);
            curl_mime_name(part, field.name.c_str());
            // libcurl copies the name and the data, so the request may go away when Send returns.
            curl_mime_data(part, reinterpret_cast<const char*>(field.value.data()), field.value.size());
            if (field.isFile) {
                curl_mime_filename(part, field.name.c_str());
                curl_mime_type(part, "application/octet-stream");
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->form);
    }
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK)
        return refuse("libcurl cannot start the transfer");
    transfers_.push_back(std::move(transfer));
    return response;
}

// True means that Poll is worth calling, which includes having nothing to wait for; false means
// that the limit passed first.
bool CurlWebClient::AwaitAnswer(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kLongestSleep{100};
    auto deadline = Clock::now() + limit;
    while (true) {
        int inFlight = 0;
        for (const auto& transfer : transfers_) {
            if (transfer->refused) return true;
            ++inFlight;
        }
        if (inFlight == 0) return true;
        // A transfer that ends here leaves its message queued for Poll.
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        // transfers_ still holds those that ended but were not yet polled, so fewer running than
        // held means an answer is waiting.
        if (running < inFlight) return true;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        // Sleeps until there is network activity, at most 100 ms at a time: a limit of 250 ms with
        // no traffic gives waits of about 100, 100 and 50.
        curl_multi_poll(Multi(multi_), nullptr, 0, int(std::min(left, kLongestSleep).count()), nullptr);
    }
}

void CurlWebClient::Poll() {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);

    // Take the finished transfers out first: a callback may send new requests.
    std::vector<std::pair<std::unique_ptr<Transfer>, Response>> finished;
    auto takeOut = [&](Transfer* done, Response response) {
        auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                  [done](const auto& transfer) { return transfer.get() == done; });
        finished.emplace_back(std::move(*found), std::move(response));
        transfers_.erase(found);
    };
    for (auto& transfer : transfers_) {
        std::optional<Response>& refused = transfer->refused;
        if (!refused) continue;
        Response response = std::move(*refused);
        finished.emplace_back(std::move(transfer), std::move(response));
    }
    // The loop above left null pointers where refused transfers were; removing them only now keeps
    // its iteration valid.
    std::erase(transfers_, nullptr);

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
        // The result is read before the handle is removed, because removal makes the message
        // invalid.
        Response response = Finish(*done, message->data.result);
        curl_multi_remove_handle(Multi(multi_), message->easy_handle);
        takeOut(done, std::move(response));
    }
    // Refused requests are reported first, then the ended ones in libcurl's order. The transfers
    // are destroyed after the last callback, when finished goes out of scope.
    for (auto& [transfer, response] : finished) Report(*transfer, std::move(response));
}

}  // namespace platform::web
