#pragma once
// Opens queued pop-ups one at a time: each opens a frame after the previous
// one was disposed, and the completion callbacks run once the queue is done.
// While DelayShow is on, pushed pop-ups wait in a queue of their own.

#include "engine/scene/component.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace framework::ui {

class PopLayout;

class PopLayoutStackMgr : public engine::Component {
    COMPONENT(PopLayoutStackMgr, engine::Component)

public:
    using Factory = std::function<std::shared_ptr<PopLayout>()>;

    void PushPopLayout(Factory factory, std::function<void()> callback);
    // A pop of class T made with its default constructor and shown.
    template <class T>
    void PushPopLayout(std::function<void()> callback) {
        PushPopLayout(
            [] {
                auto pop = std::make_shared<T>();
                pop->show();
                return std::shared_ptr<PopLayout>(pop);
            },
            std::move(callback));
    }

    bool DelayShow() const { return delayShow_; }
    void SetDelayShow(bool delay);
    bool IsShowing() const { return showing_; }
    size_t StackCount() const { return queue_.size(); }
    void Clear();
    void DoCallback();

private:
    void RequestOpening();
    engine::Routine Open();
    void PopClosed();

    std::deque<Factory> queue_;
    std::vector<std::function<void()>> completion_;
    std::deque<Factory> delayedQueue_;
    std::vector<std::function<void()>> delayedCompletion_;
    bool showing_ = false;
    bool waitShowing_ = false;
    bool delayShow_ = false;
};

}  // namespace framework::ui
