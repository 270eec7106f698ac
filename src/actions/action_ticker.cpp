#include "actions/action_ticker.h"

#include "actions/action_manager.h"
#include "actions/scheduler.h"
#include "engine/scene/world.h"

namespace actions {

namespace {

// Deliberately never destroyed: nodes that outlive the run still reach them.
CCActionManager*& ManagerSlot() {
    static CCActionManager* manager = nullptr;
    return manager;
}

CCScheduler*& SchedulerSlot() {
    static CCScheduler* scheduler = nullptr;
    return scheduler;
}

}  // namespace

CCActionManager* ZuvActionBehaviour::GetActionManagerInstance() {
    auto*& manager = ManagerSlot();
    if (!manager) manager = new CCActionManager();
    return manager;
}

CCScheduler* ZuvActionBehaviour::GetSchedulerInstance() {
    auto*& scheduler = SchedulerSlot();
    if (!scheduler) scheduler = new CCScheduler();
    return scheduler;
}

ZuvActionBehaviour::CallQueue& ZuvActionBehaviour::NextUpdateActions() {
    static CallQueue queue;
    return queue;
}

ZuvActionBehaviour::CallQueue& ZuvActionBehaviour::LateUpdateActions() {
    static CallQueue queue;
    return queue;
}

void ZuvActionBehaviour::AddLateCall(engine::Ref<engine::Tracked> target, std::function<void()> act) {
    LateUpdateActions().cache.push_back({std::move(target), std::move(act)});
}

void ZuvActionBehaviour::AddNextCall(engine::Ref<engine::Tracked> target, std::function<void()> act) {
    NextUpdateActions().cache.push_back({std::move(target), std::move(act)});
}

void ZuvActionBehaviour::Clear() {
    if (auto* manager = ManagerSlot()) manager->RemoveAllActions();
    if (auto* scheduler = SchedulerSlot()) scheduler->UnscheduleAll();
}

void ZuvActionBehaviour::CallQueue::Drain() {
    if (!cache.empty()) {
        running.insert(running.end(), std::make_move_iterator(cache.begin()),
                       std::make_move_iterator(cache.end()));
        cache.clear();
    }
    if (running.empty()) return;
    // Swapped out so that entries queued from a call go to the cache untouched;
    // a call that throws is logged and the rest still run.
    std::vector<ActionItem> batch;
    batch.swap(running);
    for (auto& item : batch) {
        if (item.target.IsStale() || !item.action) continue;
        engine::World::Guard("a deferred action call", item.action);
    }
    batch.clear();
    if (running.empty()) running.swap(batch);  // keeps the capacity
}

void ZuvActionBehaviour::Update() {
    NoteNewActions();
    float dt = float(world().clock().deltaTime);
    GetActionManagerInstance()->Update(dt);
    GetSchedulerInstance()->update(dt);
    NextUpdateActions().Drain();
    NoteNewActions();
}

void ZuvActionBehaviour::LateUpdate() {
    LateUpdateActions().Drain();
    NoteNewActions();
}

// Actions that began since the last look are motion the window's frame loop should show at the
// game's own rate at once.
void ZuvActionBehaviour::NoteNewActions() {
    uint64_t added = GetActionManagerInstance()->actionsAdded();
    if (added != actionsSeen_) world().clock().motionStarted = true;
    actionsSeen_ = added;
}

DEFINE_COMPONENT(ZuvActionBehaviour);

}  // namespace actions
