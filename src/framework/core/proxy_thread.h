#pragma once
// A worker thread that works through a locked list of tasks and ends when the
// list is empty. Tasks added after it has emptied the list wait for the next
// start.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace framework {

class ITask {
public:
    virtual ~ITask() = default;
    virtual void run() = 0;
};

class TaskList {
public:
    // A null task is ignored.
    void add(std::shared_ptr<ITask> task);
    // Removes the first occurrence.
    void remove(const std::shared_ptr<ITask>& task);
    void clear();
    int count() const;
    // Runs the first task outside the lock, then removes it; false when the list was empty.
    bool execute();

private:
    mutable std::mutex lock_;
    std::vector<std::shared_ptr<ITask>> taskVector;
    int size_ = 0;
};

class ProxyThread {
public:
    ProxyThread() = default;
    virtual ~ProxyThread();
    ProxyThread(const ProxyThread&) = delete;
    ProxyThread& operator=(const ProxyThread&) = delete;

    // A niceness for the thread, applied where the platform allows; -1 keeps its default.
    virtual void setPriority(int priority);
    // Starts the thread unless one is running.
    virtual void start();
    // Ends the thread as soon as its current task is done, and waits for that.
    virtual void abort();
    // Marks the proxy inactive; a running thread still finishes the list.
    virtual void stop();
    // Blocks until notified (or for at most `milliseconds`); true when notified.
    virtual void wait();
    virtual bool wait(int milliseconds);
    virtual void notify();
    // Runs first on the thread; empty here.
    virtual void run() {}

    TaskList& getTaskList() { return taskList; }
    bool isActive() const;
    std::thread::id ThreadID() const;

    int TagID = 0;
    std::string TagName;
    std::function<void()> runAction;  // run once on the thread, after run()

private:
    void Procedure();
    void Retire();  // keeps the current thread to be joined later

    mutable std::mutex state_;
    bool active_ = false;
    bool aborting_ = false;
    std::unique_ptr<std::thread> thread_;
    std::vector<std::unique_ptr<std::thread>> retired_;  // forgotten, still to be joined
    std::thread::id threadId_;
    int threadPriority = -1;
    TaskList taskList;

    std::mutex signalLock_;
    std::condition_variable signal_;
    bool signalled_ = false;  // auto-reset: one waiter takes it
};

}  // namespace framework
