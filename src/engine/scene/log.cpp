/*
 * Prints each message to stderr unless quiet and then hands it to the sinks whose SinkScope is
 * alive, with one mutex guarding the sink list and the quiet flag while the error count is a
 * separate atomic.
 */
#include "engine/scene/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::pair<int, Sink>> sinks;
    int nextId = 1;
    bool quiet = false;
};

State& state() {
    static State s;
    return s;
}

std::atomic<int> errors{0};

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "?";
}

}  // namespace

void Write(Level level, std::string_view text) {
    // Errors count even when quiet.
    if (level == Level::Error) ++errors;
    // The sinks are copied under the lock and called after it is released: the mutex is not
    // recursive, so a sink that itself logs would otherwise deadlock.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state().mutex);
        if (!state().quiet) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), int(text.size()), text.data());
        for (auto& [id, sink] : state().sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, text);
}

int ErrorCount() { return errors; }
void ResetErrorCount() { errors = 0; }

void SetQuiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}

SinkScope::SinkScope(Sink sink) {
    std::lock_guard lock(state().mutex);
    id_ = state().nextId++;
    state().sinks.emplace_back(id_, std::move(sink));
}

SinkScope::~SinkScope() {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().sinks, [this](auto& entry) { return entry.first == id_; });
}

}  // namespace engine::log
