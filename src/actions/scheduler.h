#pragma once
// The scheduler runs per-frame update targets, ordered by priority, and
// timers: a call-back fired at an interval, a number of times or for ever,
// optionally after a delay. A timer's first update only starts it; each
// firing passes the time accumulated since the last one.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace actions {

class CCScheduler;

class ICCSelectorProtocol {
public:
    virtual ~ICCSelectorProtocol() = default;
    virtual void Update(float dt) = 0;
};

// A call-back taking the seconds since its last firing. Two selectors are
// equal when they are copies of one another: scheduling the same selector
// again changes the timer it already has.
class Selector {
public:
    Selector() = default;
    explicit Selector(std::function<void(float)> callback)
        : callback_(std::make_shared<std::function<void(float)>>(std::move(callback))) {}
    explicit operator bool() const { return callback_ && *callback_; }
    void operator()(float elapsed) const {
        if (*this) (*callback_)(elapsed);
    }
    friend bool operator==(const Selector& a, const Selector& b) { return a.callback_ == b.callback_; }

private:
    std::shared_ptr<std::function<void(float)>> callback_;
};

class CCTimer : public ICCSelectorProtocol {
public:
    CCTimer() = default;
    CCTimer(CCScheduler* scheduler, ICCSelectorProtocol* target, Selector selector);
    CCTimer(CCScheduler* scheduler, ICCSelectorProtocol* target, Selector selector, float seconds);
    CCTimer(CCScheduler* scheduler, ICCSelectorProtocol* target, Selector selector, float seconds,
            uint32_t repeat, float delay);

    void Update(float dt) override;
    // Calls the selector with the elapsed time; an exception it throws is logged with the timer's
    // name and goes no further.
    void ExecuteSelector();
    std::string ToString();

    float OriginalInterval = 0;
    float Interval = 0;
    Selector selector;

private:
    CCScheduler* _scheduler = nullptr;
    ICCSelectorProtocol* m_pTarget = nullptr;
    bool m_bRunForever = false;
    float m_fDelay = 0;
    uint32_t m_uRepeat = 0;
    float m_fElapsed = -1;
    bool m_bUseDelay = false;
    std::string stringDesc;
    uint32_t m_uTimesExecuted = 0;
};

class CCScheduler {
public:
    static constexpr uint32_t kCCRepeatForever = 4294967295u;
    static constexpr int kCCPrioritySystem = INT32_MIN;
    static constexpr int kCCPriorityNonSystemMin = INT32_MIN + 1;

    float TimeScale = 1;
    // When it has handlers, exceptions of update targets and timers go to it and the pass goes on.
    std::vector<std::function<void(const std::exception&)>> OnUnhandledException;

    // Returns the selector, or an empty one when the target's timer for it only took the new interval.
    Selector ScheduleSelector(const Selector& selector, ICCSelectorProtocol* target, float interval,
                              uint32_t repeat, float delay, bool paused);
    void ScheduleUpdateForTarget(ICCSelectorProtocol* target, int priority, bool paused);
    void UnscheduleSelector(const Selector& selector, ICCSelectorProtocol* target);
    void UnscheduleUpdateForTarget(ICCSelectorProtocol* target);
    void UnscheduleAllForTarget(ICCSelectorProtocol* target);
    void UnscheduleAll() { UnscheduleAllWithMinPriority(INT32_MIN); }
    void UnscheduleAllWithMinPriority(int minPriority);
    void PauseTarget(ICCSelectorProtocol* target);
    void ResumeTarget(ICCSelectorProtocol* target);
    bool IsTargetPaused(ICCSelectorProtocol* target) const;
    std::vector<ICCSelectorProtocol*> PauseAllTargets() { return PauseAllTargetsWithMinPriority(INT32_MIN); }
    std::vector<ICCSelectorProtocol*> PauseAllTargetsWithMinPriority(int minPriority);
    void ResumeTargets(const std::vector<ICCSelectorProtocol*>& targets);
    void update(float dt);

private:
    struct HashTimeEntry {
        CCTimer* CurrentTimer = nullptr;
        bool CurrentTimerSalvaged = false;
        bool Paused = false;
        ICCSelectorProtocol* Target = nullptr;
        int TimerIndex = 0;
        std::vector<std::shared_ptr<CCTimer>> Timers;
    };
    struct ListEntry {
        bool MarkedForDeletion = false;
        bool Paused = false;
        int Priority = 0;
        ICCSelectorProtocol* Target = nullptr;
    };
    using UpdateList = std::list<ListEntry>;
    struct HashUpdateEntry {
        UpdateList* List = nullptr;
        UpdateList::iterator Entry;
    };

    HashTimeEntry* TimerEntry(ICCSelectorProtocol* target) const;
    void DeleteTimerEntry(ICCSelectorProtocol* target);
    void RemoveUpdate(ICCSelectorProtocol* target);
    void Guarded(const std::function<void()>& call);
    template <class F>
    void ForEachUpdateAtLeast(int minPriority, F f);

    // Timer entries in the order their targets were first scheduled.
    std::vector<std::unique_ptr<HashTimeEntry>> m_pHashForTimers;
    std::unordered_map<ICCSelectorProtocol*, HashUpdateEntry> m_pHashForUpdates;
    UpdateList m_pUpdates0List, m_pUpdatesNegList, m_pUpdatesPosList;
    HashTimeEntry* m_pCurrentTarget = nullptr;
    bool m_bCurrentTargetSalvaged = false;
    bool m_bUpdateHashLocked = false;
    std::vector<ICCSelectorProtocol*> scratchTargets_;
};

}  // namespace actions
