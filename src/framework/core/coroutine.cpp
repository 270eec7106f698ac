/*
 * Drives nested routines from a stack, with Advance as the one stepping loop behind both ways of
 * running. Run drops the reason Advance stopped and relies on being called again, while Stepping
 * turns that reason into a wait for the engine. Both work on the same stack and flags, so they
 * share their progress.
 */
#include "framework/core/coroutine.h"

#include "engine/scene/world.h"

namespace framework {

std::shared_ptr<Coroutine> Coroutine::StartCoroutine(engine::Routine routine, ErrorHandler onError) {
    engine::SteppedRoutine stepped(std::move(routine));
    if (!stepped) return nullptr;
    return std::shared_ptr<Coroutine>(new Coroutine(std::move(stepped), std::move(onError)));
}

Coroutine::Coroutine(engine::SteppedRoutine routine, ErrorHandler onError) : onError_(std::move(onError)) {
    enumerators_.push_back(std::move(routine));
}

void Coroutine::Run() { Advance(false); }

void Coroutine::RunUntilIsFinished() {
    // A suspended machine would never finish: stop asking.
    while (!finished_ && !IsSuspended) Run();
}

// The routine owns a share of the machine, which therefore stays alive while the engine steps it,
// even if the caller drops its pointer.
engine::Routine Coroutine::EnumerableRun() { return Stepping(shared_from_this()); }

engine::Routine Coroutine::Stepping(std::shared_ptr<Coroutine> self) {
    while (true) {
        Stop stop = self->Advance(true);
        if (stop == Stop::Finished || stop == Stop::Suspended) co_return;
        if (stop == Stop::NextFrame) {
            co_await engine::NextFrame();
        } else {
            co_await engine::WaitAwaiter{self->enumerators_.back().wait()};
        }
    }
}

Coroutine::Stop Coroutine::Advance(bool stopAtEngineWaits) {
    while (!finished_) {
        if (IsSuspended) return Stop::Suspended;
        if (enumerators_.empty()) {
            finished_ = true;
            break;
        }
        try {
            enumerators_.back().Step();
        } catch (...) {
            // Set before the handler runs, so a handler that looks at the machine already finds
            // the exception.
            LastException = std::current_exception();
            if (onError_) onError_({LastException});
            throw;
        }
        if (enumerators_.back().done()) {
            enumerators_.pop_back();
            finished_ = enumerators_.empty();
            continue;
        }
        if (auto inner = enumerators_.back().TakeInner()) {
            enumerators_.push_back(std::move(*inner));
            continue;
        }
        const engine::WaitCondition& wait = enumerators_.back().wait();
        // A frame wait that is already due counts as a wait for the next frame: at frame 10, a
        // wait for frame 10 stops here, while one for frame 12 is passed over by Run or handed to
        // the engine.
        bool nextFrame = wait.kind == engine::WaitCondition::Kind::None ||
                         (wait.kind == engine::WaitCondition::Kind::Frames &&
                          wait.frame <= engine::World::Current().clock().frame);
        if (nextFrame) return Stop::NextFrame;
        if (stopAtEngineWaits) return Stop::EngineWait;
    }
    return Stop::Finished;
}

}  // namespace framework
