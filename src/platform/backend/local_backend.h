#pragma once
// The backend the game plays against when the settings name none: it runs in
// the game's own process behind the web-request interface and opens no port.
// It speaks the same protocol as a remote backend, so the backend client does
// not know the difference. It keeps each player's save in the data folder,
// answers the configuration with the device's time and with the login reward,
// the wheel, the mystery box, the video revive and both festival stores on, and
// makes its pass phrases at random on its first run.

#include "platform/backend/phrase_table.h"
#include "platform/web/web_request.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform::backend {

class LocalBackend {
public:
    // Where the game's requests to it go; both tries use the same one.
    static constexpr const char* kOrigin = "local://backend";
    static constexpr const char* kFolderName = "local-backend";

    using Clock = std::function<std::int64_t()>;  // seconds since 1970
    static Clock DeviceClock();

    // Opens its folder inside the data folder, and on the first run makes it and
    // its pass phrases (readable by the player alone). Throws StartupError
    // naming the file at fault.
    static std::unique_ptr<LocalBackend> Open(const std::filesystem::path& dataFolder,
                                              Clock now = DeviceClock());

    const PhraseTable& phrases() const { return phrases_; }
    // Answers one request; the web client's handler.
    web::Response Answer(const web::Request& request);

    // The configuration text it serves at the given time.
    static std::string Configuration(std::int64_t now);

private:
    LocalBackend(std::filesystem::path folder, PhraseTable phrases, Clock now)
        : folder_(std::move(folder)), phrases_(std::move(phrases)), now_(std::move(now)) {}
    web::Response AnswerRead(const std::string& query);
    web::Response AnswerPost(const std::vector<web::FormField>& form);
    std::filesystem::path SaveFile(const std::string& userId) const;

    std::filesystem::path folder_;
    PhraseTable phrases_;
    Clock now_;
};

}  // namespace platform::backend
