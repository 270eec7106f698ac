/*
 * Runs queued tasks one after another on a thread of its own. start() launches Procedure, which
 * applies the priority, calls run() and runAction, then executes tasks until the list is empty or
 * abort() has set its flag. state_ guards the flags and thread handles, the task list has its own
 * lock, and a third mutex serves wait and notify.
 */
#include "framework/core/proxy_thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace framework {

void TaskList::add(std::shared_ptr<ITask> task) {
    if (!task) return;
    std::lock_guard guard(lock_);
    taskVector.push_back(std::move(task));
    size_ = int(taskVector.size());
}

void TaskList::remove(const std::shared_ptr<ITask>& task) {
    if (!task) return;
    std::lock_guard guard(lock_);
    auto it = std::find(taskVector.begin(), taskVector.end(), task);
    if (it != taskVector.end()) taskVector.erase(it);
    size_ = int(taskVector.size());
}

void TaskList::clear() {
    std::lock_guard guard(lock_);
    taskVector.clear();
    size_ = 0;
}

int TaskList::count() const {
    std::lock_guard guard(lock_);
    return size_;
}

bool TaskList::execute() {
    std::shared_ptr<ITask> task;
    {
        std::lock_guard guard(lock_);
        if (size_ < 1) return false;
        // The copy keeps the task alive while it runs unlocked, even if another thread removes it
        // from the list meanwhile.
        task = taskVector.front();
    }
    if (task) task->run();
    std::lock_guard guard(lock_);
    // Searched for again, since the list may have changed during the run. A task that added itself
    // again is in the list twice; only the first entry goes, so it runs once more.
    auto it = std::find(taskVector.begin(), taskVector.end(), task);
    if (it != taskVector.end()) taskVector.erase(it);
    size_ = int(taskVector.size());
    return true;
}

ProxyThread::~ProxyThread() {
    ProxyThread::abort();
    std::lock_guard guard(state_);
    for (auto& old : retired_) {
        if (old->joinable() && old->get_id() != std::this_thread::get_id()) old->join();
        if (old->joinable()) old->detach();
    }
}

namespace {

void ApplyPriority(int priority) {
    // On Linux niceness belongs to the single thread, so its kernel id is passed. A negative value
    // changes nothing.
    if (priority >= 0) setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), priority);
}

}  // namespace

void ProxyThread::setPriority(int priority) {
    std::lock_guard guard(state_);
    threadPriority = priority;
    // Applied by the thread itself when it starts; a running thread keeps its own.
}

void ProxyThread::start() {
    std::lock_guard guard(state_);
    if (thread_) return;
    active_ = true;
    aborting_ = false;
    thread_ = std::make_unique<std::thread>([this] { Procedure(); });
    threadId_ = thread_->get_id();
}

void ProxyThread::Procedure() {
    int priority;
    {
        // start() holds this lock until handle and id are stored, so run() and the tasks already
        // see the right ThreadID().
        std::lock_guard guard(state_);
        priority = threadPriority;
    }
    ApplyPriority(priority);
    run();
    if (runAction) runAction();
    while (true) {
        {
            std::lock_guard guard(state_);
            if (aborting_) break;
        }
        if (!taskList.execute()) break;
    }
    // Retires the handle so that start() can make a new thread; if abort() took it first, active_
    // is already false and nothing happens.
    stop();
}

void ProxyThread::Retire() {
    if (thread_) retired_.push_back(std::move(thread_));
}

void ProxyThread::stop() {
    std::lock_guard guard(state_);
    if (!active_) return;
    active_ = false;
    Retire();
}

void ProxyThread::abort() {
    std::unique_ptr<std::thread> running;
    {
        std::lock_guard guard(state_);
        aborting_ = true;
        if (active_) {
            active_ = false;
            running = std::move(thread_);
        }
    }
    if (!running) return;
    // A thread cannot join itself, and destroying a joinable handle ends the process, so the
    // handle is kept; Procedure leaves its loop once the current work returns.
    if (running->get_id() == std::this_thread::get_id()) {
        std::lock_guard guard(state_);
        retired_.push_back(std::move(running));
        return;
    }
    // Joined without the lock, which the thread itself needs in order to finish.
    running->join();
}

void ProxyThread::wait() {
    std::unique_lock lock(signalLock_);
    // The flag lets a notify that came before the wait count, and filters out spurious wake-ups.
    // Several notifies before one wait merge into one.
    signal_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
}

bool ProxyThread::wait(int milliseconds) {
    std::unique_lock lock(signalLock_);
    bool got = signal_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return signalled_; });
    if (got) signalled_ = false;
    return got;
}

void ProxyThread::notify() {
    {
        std::lock_guard guard(signalLock_);
        signalled_ = true;
    }
    signal_.notify_one();
}

bool ProxyThread::isActive() const {
    std::lock_guard guard(state_);
    return active_;
}

std::thread::id ProxyThread::ThreadID() const {
    std::lock_guard guard(state_);
    return threadId_;
}

}  // namespace framework
