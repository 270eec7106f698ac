/*
 * Writes crash reports as text files in a folder under the game's data. A reporter can also take
 * over the process's terminate handler, which reports the exception in flight and then goes on to
 * the handler it replaced. Reports are written only after Start.
 */
#include "platform/services/crash_reporter.h"

#include "engine/scene/log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>

namespace platform::services {
namespace {

// The reporter that the terminate handler writes through.
std::atomic<const CrashReporter*> gUnhandledReporter{nullptr};
std::atomic<int> gReportCount{0};  // keeps two reports of one millisecond apart
std::terminate_handler gPreviousHandler = nullptr;

void WriteUnhandled() {
    if (const CrashReporter* reporter = gUnhandledReporter.load()) {
        std::string what = "no exception";
        // Terminate can also be called with no exception in flight; the pointer is then null and
        // the default text stays.
        if (auto current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
                what = "an exception of unknown type";
            }
        }
        reporter->Report("unhandled", what);
    }
    if (gPreviousHandler) gPreviousHandler();
    std::abort();
}

}  // namespace

CrashReporter::CrashReporter(const std::filesystem::path& dataFolder) : folder_(dataFolder / kFolderName) {}

CrashReporter::~CrashReporter() {
    // A copy, because a failed exchange overwrites it. Only the reporter still registered puts the
    // old handler back.
    const CrashReporter* self = this;
    if (gUnhandledReporter.compare_exchange_strong(self, nullptr)) std::set_terminate(gPreviousHandler);
}

void CrashReporter::Start(std::string appId, bool unhandled) {
    appId_ = std::move(appId);
    started_ = true;
    // The handler is installed only when no reporter was registered. A later reporter just takes
    // the first one's place; setting the handler again would save WriteUnhandled as its own
    // previous handler, and it would call itself without end.
    if (unhandled && !gUnhandledReporter.exchange(this))
        gPreviousHandler = std::set_terminate(WriteUnhandled);
}

std::filesystem::path CrashReporter::Report(std::string_view kind, std::string_view text) const {
    if (!started_) return {};
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    auto now = std::chrono::system_clock::now();
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::filesystem::path file = folder_ / fmt::format("{}-{}-{}.txt", stamp, gReportCount++, kind);
    std::ofstream out(file);
    out << fmt::format("kind: {}\ntime: {:%Y-%m-%d %H:%M:%S} UTC\napp: {}\nplayer: {}\n\n{}\n", kind,
                       std::chrono::floor<std::chrono::seconds>(now), appId_.empty() ? "-" : appId_,
                       userId_.empty() ? "-" : userId_, text);
    // The stream buffers, so a missing folder or full disk is sure to show only after the flush.
    if (!out.flush()) {
        engine::log::Warning("could not write the crash report {}", file.string());
        return {};
    }
    return file;
}

}  // namespace platform::services
