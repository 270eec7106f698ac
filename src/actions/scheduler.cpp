/*
 * Runs one frame of scheduled work: update() scales the time step, calls the update targets by
 * priority, advances the timers target by target, and then removes the update entries marked for
 * deletion. The code it calls may schedule or unschedule anything, so removal during a pass is
 * deferred: update entries are marked, and the timer entry being stepped is kept until its loop
 * ends. A CCTimer measures its own time and asks the scheduler to drop it once its firings are
 * used up. Targets are raw pointers and are not owned, so each must be unscheduled before it is
 * destroyed.
 */
#include "actions/scheduler.h"

#include "actions/node.h"

#include "engine/scene/log.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <typeinfo>

namespace actions {

// ---- CCTimer ----

CCTimer::CCTimer(CCScheduler* scheduler, ICCSelectorProtocol* target, Selector s)
    : selector(std::move(s)), _scheduler(scheduler), m_pTarget(target) {}

// Leaves m_uRepeat at 0 and m_bRunForever false, so such a timer asks to be unscheduled after its
// first firing.
CCTimer::CCTimer(CCScheduler* scheduler, ICCSelectorProtocol* target, Selector s, float seconds)
    : OriginalInterval(seconds),
      Interval(seconds),
      selector(std::move(s)),
      _scheduler(scheduler),
      m_pTarget(target) {}

// A delay of 0 or less leaves m_bUseDelay false, and the first firing then waits for one interval
// instead.
CCTimer::CCTimer(CCScheduler* scheduler, ICCSelectorProtocol* target, Selector s, float seconds,
                 uint32_t repeat, float delay)
    : OriginalInterval(seconds),
      Interval(seconds),
      selector(std::move(s)),
      _scheduler(scheduler),
      m_pTarget(target),
      m_bRunForever(repeat == CCScheduler::kCCRepeatForever),
      m_fDelay(delay),
      m_uRepeat(repeat),
      m_bUseDelay(delay > 0) {}

void CCTimer::ExecuteSelector() {
    if (!selector) return;
    // A timer's call-back must not stop the scheduler: the timer keeps its schedule, and the log
    // says which one failed.
    auto failed = [this](std::string_view what) {
        // Targets need not be nodes. For other kinds the cast gives null and the message goes
        // without a name.
        auto* node = dynamic_cast<CCNode*>(m_pTarget);
        std::string named = node && !node->Name().empty() ? " of node \"" + node->Name() + "\"" : "";
        engine::log::Error("{}{} (interval {} s, run {} times before) failed in its call-back: {}",
                           ToString(), named, OriginalInterval, m_uTimesExecuted, what);
    };
    try {
        // Passes all the time since the last firing, not the nominal interval. Update resets
        // m_fElapsed only afterwards, because the call-back needs the full value.
        selector(m_fElapsed);
    } catch (const std::exception& e) {
        failed(e.what());
    } catch (...) {
        failed("an exception of unknown type");
    }
}

// Built on the first call and then kept. typeid on the dereferenced target gives its dynamic type,
// so the target must still exist at that first call; the spelling of the name depends on the
// compiler.
std::string CCTimer::ToString() {
    if (stringDesc.empty())
        stringDesc = std::string("Timer[") + (m_pTarget ? typeid(*m_pTarget).name() : "") + "]";
    return stringDesc;
}

void CCTimer::Update(float dt) {
    // -1 marks a timer that has not started. This first update discards its dt, so the part of the
    // frame before the timer was scheduled does not count towards the interval.
    if (m_fElapsed == -1) {
        m_fElapsed = 0;
        m_uTimesExecuted = 0;
        return;
    }
    m_fElapsed += dt;
    if (m_bRunForever && !m_bUseDelay) {
        if (m_fElapsed >= Interval) {
            ExecuteSelector();
            // Shortens the next wait by the overshoot so that the average rate holds: with an
            // interval of 1 and 1.2 s elapsed, the next wait is 1 - 0.2 = 0.8.
            Interval = OriginalInterval - (m_fElapsed - Interval);
            m_fElapsed = 0;
            // An overshoot longer than the interval is dropped: 2.5 s against 1 would give -0.5,
            // so the wait returns to 1 and the missed firings are not made up. This also keeps an
            // interval of 0 at 0, firing once per update.
            if (Interval < 0) Interval = OriginalInterval;
        }
        return;
    }
    if (m_bUseDelay) {
        if (m_fElapsed >= m_fDelay) {
            ExecuteSelector();
            m_bUseDelay = false;
            // Time beyond the delay counts towards the first interval: a delay of 0.5 reached at
            // 0.6 leaves 0.1.
            m_fElapsed -= m_fDelay;
            ++m_uTimesExecuted;
        }
    } else if (m_fElapsed >= Interval) {
        ExecuteSelector();
        // The same correction, but here a negative wait stays. After 2.5 s against an interval of
        // 1 it is -0.5, so the next update fires at once and the timer catches up.
        Interval = OriginalInterval - (m_fElapsed - Interval);
        m_fElapsed = 0;
        ++m_uTimesExecuted;
    }
    // The first firing is not a repeat, hence the strict comparison: with m_uRepeat 2 the counts 1
    // and 2 continue and 3 ends the timer. This can drop the scheduler's reference to this object,
    // which survives because update() holds its own.
    if (!m_bRunForever && m_uTimesExecuted > m_uRepeat && _scheduler)
        _scheduler->UnscheduleSelector(selector, m_pTarget);
}

// ---- CCScheduler ----

namespace {

std::mutex& TimerTableLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

// Linear search by address, null when the target has no timers. The pointer stays good until
// DeleteTimerEntry removes that entry.
CCScheduler::HashTimeEntry* CCScheduler::TimerEntry(ICCSelectorProtocol* target) const {
    for (auto& entry : m_pHashForTimers) {
        if (entry->Target == target) return entry.get();
    }
    return nullptr;
}

// Destroys the entry and its hold on the timers. Must not run on the entry update() is stepping
// through, because that loop still reads it; callers compare with m_pCurrentTarget first.
void CCScheduler::DeleteTimerEntry(ICCSelectorProtocol* target) {
    auto it = std::find_if(m_pHashForTimers.begin(), m_pHashForTimers.end(),
                           [target](auto& e) { return e->Target == target; });
    if (it == m_pHashForTimers.end()) return;
    (*it)->Timers.clear();
    (*it)->Target = nullptr;
    m_pHashForTimers.erase(it);
}

Selector CCScheduler::ScheduleSelector(const Selector& selector, ICCSelectorProtocol* target, float interval,
                                       uint32_t repeat, float delay, bool paused) {
    std::lock_guard lock(TimerTableLock());
    HashTimeEntry* entry = TimerEntry(target);
    if (!entry) {
        // Entries are allocated one by one, so their addresses survive when the vector grows.
        // update() relies on this while a call-back schedules timers for a new target.
        m_pHashForTimers.push_back(std::make_unique<HashTimeEntry>());
        entry = m_pHashForTimers.back().get();
        entry->Target = target;
        // Applies only to a new entry. A target that already has timers keeps its current paused
        // state.
        entry->Paused = paused;
    }
    auto timers = entry->Timers;
    for (auto& timer : timers) {
        if (timer->selector == selector) {
            timer->Interval = interval;
            return {};
        }
    }
    entry->Timers.push_back(std::make_shared<CCTimer>(this, target, selector, interval, repeat, delay));
    return selector;
}

void CCScheduler::ScheduleUpdateForTarget(ICCSelectorProtocol* target, int priority, bool paused) {
    if (auto it = m_pHashForUpdates.find(target); it != m_pHashForUpdates.end()) {
        // The target was scheduled before, perhaps unscheduled earlier in this same pass. Clearing
        // the mark keeps the entry, with the priority and paused state it already has.
        it->second.Entry->MarkedForDeletion = false;
        return;
    }
    ListEntry entry{false, paused, priority, target};
    UpdateList* list = priority == 0  ? &m_pUpdates0List
                       : priority < 0 ? &m_pUpdatesNegList
                                      : &m_pUpdatesPosList;
    UpdateList::iterator at;
    if (priority == 0) {
        at = list->insert(list->end(), entry);
    } else {
        // Inserting before the first greater priority keeps the list sorted and equal priorities
        // in order of arrival: a new 3 in 1, 3, 3, 7 goes just before the 7.
        auto before =
            std::find_if(list->begin(), list->end(), [priority](auto& e) { return e.Priority > priority; });
        at = list->insert(before, entry);
    }
    // Storing the iterator is sound because std::list iterators stay valid until their own element
    // is erased.
    m_pHashForUpdates[target] = {list, at};
}

void CCScheduler::UnscheduleSelector(const Selector& selector, ICCSelectorProtocol* target) {
    if (!selector || !target) return;
    HashTimeEntry* entry = TimerEntry(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->Timers.size(); ++i) {
        if (!(entry->Timers[i]->selector == selector)) continue;
        if (entry->Timers[i].get() == entry->CurrentTimer) entry->CurrentTimerSalvaged = true;
        entry->Timers.erase(entry->Timers.begin() + std::ptrdiff_t(i));
        // Removing a timer at or before the running one shifts the rest down. If timer 2 removes
        // itself, the index drops to 1 and the loop's increment brings it back to 2, now the next
        // timer; without this, one timer would be skipped.
        if (entry->TimerIndex >= int(i)) --entry->TimerIndex;
        if (entry->Timers.empty()) {
            // update() still uses this entry, so only a flag is set and update() deletes the entry
            // after its loop.
            if (entry == m_pCurrentTarget) {
                m_bCurrentTargetSalvaged = true;
            } else {
                DeleteTimerEntry(target);
            }
        }
        return;
    }
}

void CCScheduler::RemoveUpdate(ICCSelectorProtocol* target) {
    auto it = m_pHashForUpdates.find(target);
    if (it == m_pHashForUpdates.end()) return;
    // The list element goes first because its iterator is stored in the hash entry, which the next
    // line destroys.
    it->second.List->erase(it->second.Entry);
    m_pHashForUpdates.erase(it);
}

void CCScheduler::UnscheduleUpdateForTarget(ICCSelectorProtocol* target) {
    if (!target) return;
    auto it = m_pHashForUpdates.find(target);
    if (it == m_pHashForUpdates.end()) return;
    // Erasing during a pass could remove the very element that update() is about to visit. The
    // mark makes update() skip the target and erase it in its final sweep.
    if (m_bUpdateHashLocked) {
        it->second.Entry->MarkedForDeletion = true;
    } else {
        RemoveUpdate(target);
    }
}

void CCScheduler::UnscheduleAllForTarget(ICCSelectorProtocol* target) {
    if (!target) return;
    if (HashTimeEntry* entry = TimerEntry(target)) {
        for (auto& timer : entry->Timers) {
            if (timer.get() == entry->CurrentTimer) entry->CurrentTimerSalvaged = true;
        }
        entry->Timers.clear();
        // As in UnscheduleSelector, the entry being stepped only loses its timers. The loop in
        // update() then sees an empty list and ends.
        if (entry == m_pCurrentTarget) {
            m_bCurrentTargetSalvaged = true;
        } else {
            DeleteTimerEntry(target);
        }
    }
    UnscheduleUpdateForTarget(target);
}

// Calls f on the entries with at least the given priority. With -3 that is the negatives from -3
// up, all zeros and all positives; with 5 only positives from 5 up. The snapshot holds pointers
// into the lists, so f must not erase entries.
template <class F>
void CCScheduler::ForEachUpdateAtLeast(int minPriority, F f) {
    auto visit = [&f](UpdateList& list, auto keep) {
        std::vector<ListEntry*> snapshot;
        for (auto& e : list) snapshot.push_back(&e);
        for (auto* e : snapshot) {
            if (keep(*e)) f(*e);
        }
    };
    if (minPriority < 0)
        visit(m_pUpdatesNegList, [minPriority](const ListEntry& e) { return e.Priority >= minPriority; });
    if (minPriority <= 0) visit(m_pUpdates0List, [](const ListEntry&) { return true; });
    visit(m_pUpdatesPosList, [minPriority](const ListEntry& e) { return e.Priority >= minPriority; });
}

// Timers carry no priority, so all of them go whatever the minimum; it filters only the update
// targets. Targets are collected first because unscheduling erases from the containers being
// walked.
void CCScheduler::UnscheduleAllWithMinPriority(int minPriority) {
    std::vector<ICCSelectorProtocol*> timerTargets;
    timerTargets.reserve(m_pHashForTimers.size());
    for (auto& entry : m_pHashForTimers) timerTargets.push_back(entry->Target);
    for (auto* target : timerTargets) UnscheduleAllForTarget(target);
    std::vector<ICCSelectorProtocol*> updateTargets;
    ForEachUpdateAtLeast(minPriority, [&updateTargets](ListEntry& e) { updateTargets.push_back(e.Target); });
    for (auto* target : updateTargets) UnscheduleUpdateForTarget(target);
}

void CCScheduler::PauseTarget(ICCSelectorProtocol* target) {
    if (HashTimeEntry* entry = TimerEntry(target)) entry->Paused = true;
    if (auto it = m_pHashForUpdates.find(target); it != m_pHashForUpdates.end())
        it->second.Entry->Paused = true;
}

void CCScheduler::ResumeTarget(ICCSelectorProtocol* target) {
    if (HashTimeEntry* entry = TimerEntry(target)) entry->Paused = false;
    if (auto it = m_pHashForUpdates.find(target); it != m_pHashForUpdates.end())
        it->second.Entry->Paused = false;
}

// The timer entry answers first and the update entry only when there are no timers. A target that
// is not scheduled counts as not paused.
bool CCScheduler::IsTargetPaused(ICCSelectorProtocol* target) const {
    if (HashTimeEntry* entry = TimerEntry(target)) return entry->Paused;
    if (auto it = m_pHashForUpdates.find(target); it != m_pHashForUpdates.end())
        return it->second.Entry->Paused;
    return false;
}

// Pauses all timers, whatever the minimum, and the update targets that reach it. A target with
// both can appear twice in the result, which does no harm because resuming only clears flags. The
// pointers are raw, so a target destroyed in between must not reach ResumeTargets.
std::vector<ICCSelectorProtocol*> CCScheduler::PauseAllTargetsWithMinPriority(int minPriority) {
    std::vector<ICCSelectorProtocol*> paused;
    for (auto& entry : m_pHashForTimers) {
        entry->Paused = true;
        paused.push_back(entry->Target);
    }
    ForEachUpdateAtLeast(minPriority, [&paused](ListEntry& e) {
        e.Paused = true;
        paused.push_back(e.Target);
    });
    return paused;
}

void CCScheduler::ResumeTargets(const std::vector<ICCSelectorProtocol*>& targets) {
    for (auto* target : targets) ResumeTarget(target);
}

// Without handlers an exception leaves update() and ends the pass. With handlers, those derived
// from std::exception are reported and the pass goes on; other types still escape.
void CCScheduler::Guarded(const std::function<void()>& call) {
    if (OnUnhandledException.empty()) {
        call();
        return;
    }
    try {
        call();
    } catch (const std::exception& e) {
        for (auto& handler : OnUnhandledException) handler(e);
    }
}

void CCScheduler::update(float dt) {
    m_bUpdateHashLocked = true;
    // Restores the state on each way out, exceptions included. If the lock stayed set, later
    // unschedule calls outside a pass would only mark entries instead of removing them.
    struct Unlock {
        CCScheduler& s;
        ~Unlock() {
            s.m_bUpdateHashLocked = false;
            s.m_pCurrentTarget = nullptr;
        }
    } unlock{*this};
    // Scales update targets and timers alike: at TimeScale 2 a frame of 0.1 s counts as 0.2. At 0
    // the targets are still called, with dt 0.
    if (TimeScale != 1.0f) dt *= TimeScale;

    for (UpdateList* list : {&m_pUpdatesNegList, &m_pUpdates0List, &m_pUpdatesPosList}) {
        for (auto it = list->begin(); it != list->end();) {
            auto current = it++;  // the call may mark or add entries
            if (current->Paused || current->MarkedForDeletion) continue;
            ICCSelectorProtocol* target = current->Target;
            Guarded([target, dt] { target->Update(dt); });
        }
    }

    // Call-backs can add or delete timer entries, which would upset a walk over the vector itself.
    // The loop therefore walks a copy of the targets and looks each up again; one that has gone is
    // skipped, and one added now waits for the next pass.
    scratchTargets_.clear();
    for (auto& entry : m_pHashForTimers) scratchTargets_.push_back(entry->Target);
    for (ICCSelectorProtocol* key : scratchTargets_) {
        if (!key) continue;
        HashTimeEntry* entry = TimerEntry(key);
        if (!entry) continue;
        m_pCurrentTarget = entry;
        m_bCurrentTargetSalvaged = false;
        // Read once per target, so a target paused by one of its own timers still has its
        // remaining timers run in this pass.
        if (entry->Paused) continue;
        for (entry->TimerIndex = 0; entry->TimerIndex < int(entry->Timers.size()); ++entry->TimerIndex) {
            auto timer = entry->Timers[entry->TimerIndex];  // kept alive while it runs
            entry->CurrentTimer = timer.get();
            entry->CurrentTimerSalvaged = false;
            Guarded([&timer, dt] { timer->Update(dt); });
            entry->CurrentTimer = nullptr;
        }
        // The empty check matters: a call-back may remove the last timer and then schedule
        // another, and the entry must then stay.
        if (m_bCurrentTargetSalvaged && entry->Timers.empty()) DeleteTimerEntry(key);
    }
    m_pCurrentTarget = nullptr;

    // Runs only after the timers, since they too can unschedule update targets. If an exception
    // ends the pass early, marked entries are still skipped and a later pass removes them.
    for (UpdateList* list : {&m_pUpdatesNegList, &m_pUpdates0List, &m_pUpdatesPosList}) {
        for (auto it = list->begin(); it != list->end();) {
            auto current = it++;
            if (current->MarkedForDeletion) {
                // The hash entry goes first because its key is read from the list element, which
                // the next line frees.
                m_pHashForUpdates.erase(current->Target);
                list->erase(current);
            }
        }
    }
}

}  // namespace actions
