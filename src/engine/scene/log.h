#pragma once
// The engine's log: info, warning and error lines to standard error and to any
// extra sinks. Errors are counted so that a test can fail on an unexpected one.

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

// Number of errors written since start or since the last reset.
int ErrorCount();
void ResetErrorCount();

// Silences standard error (a test that provokes errors on purpose); sinks still run.
void SetQuiet(bool quiet);

// Keeps a sink installed while it lives.
class SinkScope {
public:
    explicit SinkScope(Sink sink);
    ~SinkScope();
    SinkScope(const SinkScope&) = delete;
    SinkScope& operator=(const SinkScope&) = delete;

private:
    int id_;
};

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
