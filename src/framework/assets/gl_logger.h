#pragma once
// The launcher's own log file: one line per entry with the local time in
// front, so that a start that went wrong can be read afterwards. A file that
// has grown past 5 MiB is started afresh; writing never fails the game.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

namespace framework {

class GLLogger {
public:
    static constexpr uintmax_t kMaxKeptBytes = uintmax_t{5} * 1024 * 1024;

    // `now` gives the wall clock in seconds since 1970 (the engine's).
    GLLogger(const std::filesystem::path& filePath, std::function<double()> now);

    // "yyyy-MM-dd HH:mm:ss text", then an empty line.
    void WriteLog(std::string_view text);
    void SaveLogToFile(std::string_view line);
    void Shutdown();

private:
    std::ofstream _outputStream;
    std::function<double()> now_;
    bool _shutdowned = false;
};

}  // namespace framework
