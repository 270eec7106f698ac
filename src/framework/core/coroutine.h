#pragma once
// A machine that steps a routine by hand, for work that wants its own pace
// (a service that steps its loading once per frame) or that the engine should
// step with the machine's rules. It keeps a stack of the routines awaited
// inside one another and steps the top one:
//
//   - a routine that waits for the next frame ends the frame's work;
//   - a routine that awaits another pushes it, and the inner one goes on in
//     the same call; when it ends, the outer one goes on in the same call too;
//   - any other wait (seconds, frames, the end of the frame, another started
//     routine) is skipped at once by Run and honoured by EnumerableRun.
//
// To nest a machine, await its EnumerableRun. An exception leaves Run toward
// its caller; the failed routine stays on top, so the machine never reads as
// finished, and each later Run throws the same exception again.

#include "engine/scene/routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace framework {

struct CoroutineExceptionEventArgs {
    std::exception_ptr Exception;
};

class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    using ErrorHandler = std::function<void(const CoroutineExceptionEventArgs&)>;

    // A machine holding `routine`, not yet stepped; none for an empty routine.
    static std::shared_ptr<Coroutine> StartCoroutine(engine::Routine routine, ErrorHandler onError = {});
    virtual ~Coroutine() = default;

    // Takes the steps of one frame.
    virtual void Run();
    virtual void RunUntilIsFinished();
    // The stepping as an engine routine: the engine waits for what the top
    // routine waits for. Ends at once when finished or suspended, and a
    // suspended machine stepped this way stays ended when resumed.
    virtual engine::Routine EnumerableRun();

    bool IsFinished() const { return finished_; }
    bool IsSuspended = false;
    // The exception that stopped the machine, if one did; also told to the error handler.
    std::exception_ptr LastException;

protected:
    Coroutine(engine::SteppedRoutine routine, ErrorHandler onError);

private:
    enum class Stop { Finished, Suspended, NextFrame, EngineWait };
    // Steps until the frame's work is done, or until the top routine waits for
    // something only the engine can wait for.
    Stop Advance(bool stopAtEngineWaits);
    static engine::Routine Stepping(std::shared_ptr<Coroutine> self);

    std::vector<engine::SteppedRoutine> enumerators_;
    ErrorHandler onError_;
    bool finished_ = false;
};

}  // namespace framework
