#pragma once
// The action manager owns every running action. Per target node it keeps the
// actions in the order they were added and a paused flag; once per frame it
// steps each action of each unpaused node and retires those that are done.
//
// Actions routinely stop or start actions while they are being stepped (the
// call-back at the end of a sequence), on their own node or another, so the
// pass works on a snapshot of the nodes, re-reads each node's list as it goes
// and defers deleting the entry of the node it is working on.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace actions {

class CCAction;
class CCNode;

class CCActionManager {
public:
    CCActionManager();
    ~CCActionManager();
    CCActionManager(const CCActionManager&) = delete;
    CCActionManager& operator=(const CCActionManager&) = delete;

    // Appends the action to the target's list and starts it. A target that
    // already has actions keeps its paused flag.
    void AddAction(const std::shared_ptr<CCAction>& action, CCNode* target, bool paused);
    // Removes the action from its original target's list without stopping it.
    void RemoveAction(const CCAction* action);
    void RemoveAction(const std::shared_ptr<CCAction>& action) { RemoveAction(action.get()); }
    void RemoveActionByTag(int tag, CCNode* target);
    std::shared_ptr<CCAction> GetActionByTag(int tag, CCNode* target) const;
    // Empties the target's list; the actions removed are not stopped.
    void RemoveAllActionsFromTarget(CCNode* target);
    void RemoveAllActions();
    int NumberOfRunningActionsInTarget(CCNode* target) const;

    void PauseTarget(CCNode* target);
    void ResumeTarget(CCNode* target);
    // Pauses every target not paused yet and returns them.
    std::vector<CCNode*> PauseAllRunningActions();
    void ResumeTargets(const std::vector<CCNode*>& targets);

    // The per-frame pass.
    void Update(float dt);
    // How many actions have been added since the manager was made: the ticker tells the frame
    // loop when new ones begin.
    uint64_t actionsAdded() const { return m_uActionsAdded; }

private:
    struct HashElement {
        int ActionIndex = 0;
        std::vector<std::shared_ptr<CCAction>> Actions;
        CCAction* CurrentAction = nullptr;
        bool CurrentActionSalvaged = false;
        bool Paused = false;
        CCNode* Target = nullptr;
    };

    HashElement* Find(const CCNode* target) const;
    void RemoveActionAtIndex(size_t index, HashElement& element);
    void DeleteHashElement(HashElement& element);

    // Keys of m_pTargets in the order they were added, taken at the start of
    // a pass; only grows.
    std::vector<CCNode*> m_pTmpKeysArray;
    bool m_bCurrentTargetSalvaged = false;
    HashElement* m_pCurrentTarget = nullptr;
    // Elements in the order their targets got their first action, and an
    // index by target.
    std::vector<std::unique_ptr<HashElement>> m_pTargets;
    std::unordered_map<const CCNode*, HashElement*> m_pTargetIndex;
    uint64_t m_uActionsAdded = 0;
};

}  // namespace actions
