/*
 * Opens queued pops one by one: a push stores a factory, a request starts a routine that waits a
 * frame and calls the front factory, and the closing pop's dispose callback either requests the
 * next or runs the completion callbacks. waitShowing_ marks the frame between request and opening
 * and showing_ the time a pop is open; while either is set, RequestOpening starts nothing.
 */
#include "framework/ui/pop_layout_stack.h"

#include "framework/ui/pop_layout.h"

namespace framework::ui {
namespace {

// The list is swapped out first, so a callback that pushes another pop adds its completion to the
// emptied member, not to the vector being walked.
void RunAll(std::vector<std::function<void()>>& callbacks) {
    std::vector<std::function<void()>> run;
    run.swap(callbacks);
    for (auto& callback : run) {
        if (callback) callback();
    }
}

}  // namespace

void PopLayoutStackMgr::PushPopLayout(Factory factory, std::function<void()> callback) {
    if (delayShow_) {
        delayedQueue_.push_back(std::move(factory));
        delayedCompletion_.push_back(std::move(callback));
        return;
    }
    completion_.push_back(std::move(callback));
    queue_.push_back(std::move(factory));
    RequestOpening();
}

void PopLayoutStackMgr::SetDelayShow(bool delay) {
    bool wasOn = delayShow_;
    delayShow_ = delay;
    if (!wasOn || delay) return;
    bool moved = !delayedQueue_.empty();
    for (auto& factory : delayedQueue_) queue_.push_back(std::move(factory));
    delayedQueue_.clear();
    for (auto& callback : delayedCompletion_) completion_.push_back(std::move(callback));
    delayedCompletion_.clear();
    if (moved) RequestOpening();
}

void PopLayoutStackMgr::RequestOpening() {
    if (waitShowing_ || showing_ || queue_.empty()) return;
    waitShowing_ = true;
    StartRoutine(Open());
}

engine::Routine PopLayoutStackMgr::Open() {
    co_await engine::NextFrame();
    waitShowing_ = false;
    if (queue_.empty()) co_return;
    Factory factory = std::move(queue_.front());
    queue_.pop_front();
    std::shared_ptr<PopLayout> pop = factory ? factory() : nullptr;
    if (pop) {
        engine::Ref<PopLayoutStackMgr> self(this);
        // The pop's own dispose callback is kept and runs first, so it still sees showing_ set;
        // the queue advances after it.
        pop->DisposeCallback = [self, before = std::move(pop->DisposeCallback)] {
            if (before) before();
            if (self) self->PopClosed();
        };
        showing_ = true;
    } else if (!queue_.empty()) {
        RequestOpening();
    } else {
        RunAll(completion_);
    }
}

void PopLayoutStackMgr::PopClosed() {
    showing_ = false;
    if (!queue_.empty()) {
        RequestOpening();
    } else {
        RunAll(completion_);
    }
}

void PopLayoutStackMgr::DoCallback() { RunAll(completion_); }

void PopLayoutStackMgr::Clear() {
    queue_.clear();
    completion_.clear();
    showing_ = false;
    waitShowing_ = false;
}

DEFINE_COMPONENT(PopLayoutStackMgr);

}  // namespace framework::ui
