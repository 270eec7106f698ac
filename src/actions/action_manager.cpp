/*
 * Runs the actions of all nodes from one per-frame pass and keeps the lists consistent while
 * actions add and remove each other. Each node with actions has one element, owned by m_pTargets
 * and found through m_pTargetIndex, so both must change together. Update publishes the element it
 * is working on in m_pCurrentTarget. The removal methods compare against it and leave that element
 * for Update to delete, while other emptied elements go at once.
 */
#include "actions/action_manager.h"

#include "actions/action.h"
#include "actions/node.h"

#include <algorithm>

namespace actions {

CCActionManager::CCActionManager() { m_pTmpKeysArray.reserve(128); }

// Emptied while the members are still alive, since releasing an action may call back into the
// manager.
CCActionManager::~CCActionManager() { RemoveAllActions(); }

CCActionManager::HashElement* CCActionManager::Find(const CCNode* target) const {
    auto it = m_pTargetIndex.find(target);
    return it == m_pTargetIndex.end() ? nullptr : it->second;
}

void CCActionManager::DeleteHashElement(HashElement& element) {
    // The list is moved out first: releasing an action may end a node whose
    // destructor comes back here.
    auto actions = std::move(element.Actions);
    element.Actions.clear();
    CCNode* target = element.Target;
    element.Target = nullptr;
    // The index entry goes first, so Find cannot return an element that is about to be freed. The
    // actions moved out above are released only on return, when a call coming back for this target
    // finds nothing.
    m_pTargetIndex.erase(target);
    auto it =
        std::find_if(m_pTargets.begin(), m_pTargets.end(), [&](auto& e) { return e.get() == &element; });
    if (it != m_pTargets.end()) m_pTargets.erase(it);
}

void CCActionManager::AddAction(const std::shared_ptr<CCAction>& action, CCNode* target, bool paused) {
    if (!action || !target) return;
    HashElement* element = Find(target);
    if (!element) {
        // Each element has its own allocation, so the pointers in the index stay valid when
        // m_pTargets grows.
        m_pTargets.push_back(std::make_unique<HashElement>());
        element = m_pTargets.back().get();
        element->Paused = paused;
        element->Target = target;
        m_pTargetIndex[target] = element;
    }
    element->Actions.push_back(action);
    // Counted before the start, so an action that refuses its target is included.
    ++m_uActionsAdded;
    try {
        action->StartWithTarget(target);
    } catch (...) {
        // An action that refuses its target is not kept, or it would be
        // stepped for ever without a target to be removed from.
        auto& list = element->Actions;
        auto it = std::find(list.begin(), list.end(), action);
        if (it != list.end()) RemoveActionAtIndex(size_t(it - list.begin()), *element);
        throw;
    }
}

void CCActionManager::RemoveActionAtIndex(size_t index, HashElement& element) {
    if (index >= element.Actions.size()) return;
    // Kept alive until the bookkeeping is done.
    auto action = element.Actions[index];
    // Tells Update that the action it is stepping has left the list and must not be finished a
    // second time.
    if (action.get() == element.CurrentAction && !element.CurrentActionSalvaged)
        element.CurrentActionSalvaged = true;
    element.Actions.erase(element.Actions.begin() + std::ptrdiff_t(index));
    // Keeps a running pass from skipping an action. With four actions and index 2, removing the
    // first makes the index 1; the loop then moves on to 2, where the former fourth action now
    // sits.
    if (element.ActionIndex >= int(index)) --element.ActionIndex;
    if (element.Actions.empty()) {
        // Update still holds a pointer to the current element, so it is only flagged here and
        // deleted after its loop.
        if (&element == m_pCurrentTarget) {
            m_bCurrentTargetSalvaged = true;
        } else {
            DeleteHashElement(element);
        }
    }
}

void CCActionManager::RemoveAction(const CCAction* action) {
    // An action that was never started has no original target and is ignored without a log entry.
    if (!action || !action->OriginalTarget()) return;
    HashElement* element = Find(action->OriginalTarget());
    if (!element) {
        CCLog::Log("actions: removeAction: Target not found");
        return;
    }
    auto& list = element->Actions;
    auto it = std::find_if(list.begin(), list.end(), [action](auto& a) { return a.get() == action; });
    if (it == list.end()) {
        CCLog::Log("actions: removeAction: Action not found");
        return;
    }
    RemoveActionAtIndex(size_t(it - list.begin()), *element);
}

// Removes the oldest match at most. Untagged actions carry kInvalidTag, so passing that value
// takes the oldest untagged one.
void CCActionManager::RemoveActionByTag(int tag, CCNode* target) {
    HashElement* element = Find(target);
    if (!element) {
        CCLog::Log("actions: removeActionByTag: Target not found");
        return;
    }
    size_t limit = element->Actions.size();
    for (size_t i = 0; i < limit; ++i) {
        auto& action = element->Actions[i];
        if (action->Tag() == tag && action->OriginalTarget() == target) {
            RemoveActionAtIndex(i, *element);
            return;
        }
    }
    CCLog::Log("actions: removeActionByTag: Tag " + std::to_string(tag) + " not found");
}

std::shared_ptr<CCAction> CCActionManager::GetActionByTag(int tag, CCNode* target) const {
    HashElement* element = Find(target);
    if (!element) {
        CCLog::Log("actions: getActionByTag: Target not found");
        return nullptr;
    }
    for (auto& action : element->Actions) {
        if (action->Tag() == tag) return action;
    }
    CCLog::Log("actions: getActionByTag: Tag " + std::to_string(tag) + " not found");
    return nullptr;
}

void CCActionManager::RemoveAllActionsFromTarget(CCNode* target) {
    if (!target) return;
    HashElement* element = Find(target);
    if (!element) return;
    auto& list = element->Actions;
    if (!element->CurrentActionSalvaged &&
        std::any_of(list.begin(), list.end(), [&](auto& a) { return a.get() == element->CurrentAction; }))
        element->CurrentActionSalvaged = true;
    if (element == m_pCurrentTarget) {
        // Moved out before release, for the same reason as in DeleteHashElement.
        auto removed = std::move(list);
        list.clear();
        m_bCurrentTargetSalvaged = true;
    } else {
        DeleteHashElement(*element);
    }
}

void CCActionManager::RemoveAllActions() {
    // The nodes are collected first because each removal may erase from m_pTargets, which would
    // break a loop over it. A node whose element has gone in the meantime is skipped by the
    // lookup.
    std::vector<CCNode*> keys;
    keys.reserve(m_pTargets.size());
    for (auto& element : m_pTargets) keys.push_back(element->Target);
    for (CCNode* key : keys) RemoveAllActionsFromTarget(key);
}

int CCActionManager::NumberOfRunningActionsInTarget(CCNode* target) const {
    HashElement* element = Find(target);
    return element ? int(element->Actions.size()) : 0;
}

void CCActionManager::PauseTarget(CCNode* target) {
    if (HashElement* element = Find(target)) element->Paused = true;
}

void CCActionManager::ResumeTarget(CCNode* target) {
    if (HashElement* element = Find(target)) element->Paused = false;
}

// Nodes that were already paused are left out of the result, so handing it to ResumeTargets does
// not wake them.
std::vector<CCNode*> CCActionManager::PauseAllRunningActions() {
    std::vector<CCNode*> paused;
    for (auto& element : m_pTargets) {
        if (element->Paused) continue;
        element->Paused = true;
        paused.push_back(element->Target);
    }
    return paused;
}

void CCActionManager::ResumeTargets(const std::vector<CCNode*>& targets) {
    for (CCNode* target : targets) ResumeTarget(target);
}

void CCActionManager::Update(float dt) {
    if (m_pTargets.empty()) return;
    size_t count = m_pTargets.size();
    if (m_pTmpKeysArray.size() < count) {
        // Doubles until the pass fits: 300 nodes take 128 to 256 and then 512. Slots beyond count
        // may hold nodes from earlier passes and are not read.
        size_t slots = std::max<size_t>(m_pTmpKeysArray.size(), 128);
        while (slots < count) slots *= 2;
        m_pTmpKeysArray.resize(slots);
    }
    for (size_t i = 0; i < count; ++i) m_pTmpKeysArray[i] = m_pTargets[i]->Target;
    // An exception thrown by an action leaves the pass; the next one starts afresh.
    struct EndOfPass {
        HashElement*& current;
        ~EndOfPass() { current = nullptr; }
    } endOfPass{m_pCurrentTarget};

    for (size_t k = 0; k < count; ++k) {
        HashElement* element = Find(m_pTmpKeysArray[k]);
        if (!element) continue;  // deleted earlier in this pass
        m_pCurrentTarget = element;
        m_bCurrentTargetSalvaged = false;
        // Checked once per pass, so a node paused by one of its own actions still has the rest of
        // its list stepped in this frame.
        if (element->Paused) continue;

        // The size is read again on every turn because a step may add or remove actions on this
        // node. A node that gets its first action during the pass is not in the snapshot and waits
        // for the next frame.
        for (element->ActionIndex = 0; element->ActionIndex < int(element->Actions.size());
             ++element->ActionIndex) {
            // Held here so that an action removed during its own step lives to its end.
            std::shared_ptr<CCAction> action = element->Actions[size_t(element->ActionIndex)];
            element->CurrentAction = action.get();
            if (!action) continue;
            element->CurrentActionSalvaged = false;
            action->Step(dt);
            // An action removed during its own step is neither asked whether it is done nor
            // stopped here.
            if (!element->CurrentActionSalvaged && action->IsDone()) {
                action->Stop();
                // Cleared first so that the removal below does not count as one made from within
                // the step. That removal looks up the original target, which Stop leaves in place.
                element->CurrentAction = nullptr;
                RemoveAction(action.get());
            }
            element->CurrentAction = nullptr;
        }
        // Both conditions matter: an element emptied during its pass may have been given a new
        // action since, and must then stay.
        if (m_bCurrentTargetSalvaged && element->Actions.empty()) DeleteHashElement(*element);
    }
}

}  // namespace actions
