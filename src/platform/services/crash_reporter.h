#pragma once
// The crash reporter. It starts only once the player agreed to the privacy
// terms. On this machine a report is a text file in the data folder's
// "crash-reports" folder; nothing is sent anywhere.

#include <filesystem>
#include <string>

namespace platform::services {

class CrashReporter {
public:
    explicit CrashReporter(const std::filesystem::path& dataFolder);
    ~CrashReporter();

    // Starts reporting under the app's identifier; with `unhandled` an
    // exception that nothing catches is written down before the program ends.
    void Start(std::string appId, bool unhandled);
    bool started() const { return started_; }
    void SetUserId(std::string maskedId) { userId_ = std::move(maskedId); }

    // Writes one report and returns its file; empty when not started or the
    // file cannot be written.
    std::filesystem::path Report(std::string_view kind, std::string_view text) const;

    const std::filesystem::path& folder() const { return folder_; }
    static constexpr const char* kFolderName = "crash-reports";

private:
    std::filesystem::path folder_;
    std::string appId_;
    std::string userId_;
    bool started_ = false;
};

}  // namespace platform::services
