/*
 * Runs up to `jobs` children side by side and prints their output in list order. Each child goes
 * to the back of a queue, and the front one is read to its end, waited for and printed before
 * another starts in its place. A bad end or a failed start fails the session, but the remaining
 * runs go on.
 */
#include "children.h"

#include "child_process.h"

#include <sys/wait.h>

#include <cstdio>
#include <deque>

namespace playtest {
namespace {

// A child killed by a signal after its last line (a crash while leaving the
// level, say) would otherwise read as a play that ended well: its last line
// says how the process ended.
void MarkCrash(std::string& text, int status) {
    // For "a\nb" the newline is at 1, so the last line starts at 2; without a newline it starts at
    // 0.
    size_t start = text.rfind('\n');
    start = start == std::string::npos ? 0 : start + 1;
    Json line = Json::parse(text.substr(start), nullptr, false);
    // A last line that is no JSON object is kept under "output".
    if (!line.is_object()) line = Json{{"output", text.substr(start)}};
    line["process_end"] = DescribeEnd(status);
    text.replace(start, std::string::npos, line.dump());
}

void Finish(Session& session, const Json& label, ChildProcess& child) {
    std::string text = child.ReadAll();
    int status = child.Wait();
    // Without this, MarkCrash would take the empty text after the final newline for the last line.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.empty()) {
        Json line = label;
        line["error"] = "the process printed nothing";
        line["process_end"] = DescribeEnd(status);
        session.Print(line);
    } else {
        if (WIFSIGNALED(status)) MarkCrash(text, status);
        std::fputs((text + "\n").c_str(), stdout);
        std::fflush(stdout);
    }
    if (!EndedWell(status)) session.Fail();
}

}  // namespace

void RunInChildren(Session& session, const std::vector<ChildRun>& runs, int jobs) {
    std::deque<std::pair<const ChildRun*, ChildProcess>> running;
    for (const ChildRun& run : runs) {
        if (running.size() >= size_t(jobs)) {
            Finish(session, running.front().first->label, running.front().second);
            running.pop_front();
        }
        auto child = ChildProcess::Start(run.arguments);
        if (!child) {
            Json line = run.label;
            line["error"] = "cannot start a process for it";
            session.Print(line);
            session.Fail();
            continue;
        }
        running.emplace_back(&run, std::move(*child));
    }
    for (auto& [run, child] : running) Finish(session, run->label, child);
}

}  // namespace playtest
