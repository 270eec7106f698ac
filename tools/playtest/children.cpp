#include "children.h"

#include "child_process.h"

#include <cstdio>
#include <deque>

namespace playtest {
namespace {

void Finish(Session& session, const Json& label, ChildProcess& child) {
    std::string text = child.ReadAll();
    int status = child.Wait();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.empty()) {
        Json line = label;
        line["error"] = "the process printed nothing";
        session.Print(line);
    } else {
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
