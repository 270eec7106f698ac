/*
 * Appends entries to one file that stays open from construction to Shutdown, and flushes after
 * each write so that an entry does not wait in the stream's buffer.
 */
#include "framework/assets/gl_logger.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <system_error>

namespace framework {

GLLogger::GLLogger(const std::filesystem::path& filePath, std::function<double()> now)
    : now_(std::move(now)) {
    std::error_code error;
    std::filesystem::create_directories(filePath.parent_path(), error);
    auto size = std::filesystem::file_size(filePath, error);
    // The size is tested at opening only, so a single run can grow past the limit. A missing file
    // gives an error here and is then created by trunc.
    bool keep = !error && size <= kMaxKeptBytes;
    _outputStream.open(filePath, std::ios::binary | (keep ? std::ios::app : std::ios::trunc));
}

void GLLogger::WriteLog(std::string_view text) {
    auto seconds = static_cast<std::time_t>(std::floor(now_ ? now_() : 0));
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    SaveLogToFile(fmt::format("{} {}\n", stamp, text));
}

void GLLogger::SaveLogToFile(std::string_view line) {
    if (_shutdowned || !_outputStream) return;
    _outputStream << line << '\n';
    _outputStream.flush();
}

void GLLogger::Shutdown() {
    _outputStream.close();
    _shutdowned = true;
}

}  // namespace framework
