#include "engine/scene/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::background {
namespace {

// Two, so that a scene's pictures are ready while it loads without taking
// every core of a small machine from the main thread.
constexpr int kThreads = 2;

class Workers {
public:
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            jobs_.clear();
        }
        ready_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            // Started on first use: a program that posts nothing runs no threads.
            while (threads_.size() < kThreads) threads_.emplace_back([this] { Work(); });
            jobs_.push_back(std::move(job));
        }
        ready_.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

Workers& workers() {
    static Workers instance;
    return instance;
}

}  // namespace

void Post(std::function<void()> job) { workers().Post(std::move(job)); }

}  // namespace engine::background
