#pragma once
// Actions built from other actions: one after another (CCSequence), side by
// side (CCSpawn, CCParallel), repeated, run backwards, on another node, at
// another speed; plus the pause CCDelayTime and CCFollow. A composite starts,
// updates and stops its inner actions itself; the action manager only sees
// the composite.
//
// A missing inner action stands as a CCExtraAction, which does nothing, so a
// composite built from an empty list or a failed reverse runs harmlessly.

#include "actions/action.h"
#include "actions/cc_point.h"

#include <memory>
#include <vector>

namespace actions {

using FiniteActions = std::vector<std::shared_ptr<CCFiniteTimeAction>>;

// Plays the first action, then the second; the first always reaches its end
// before the second begins, even when one long frame jumps past it.
class CCSequence : public CCActionInterval {
public:
    CCSequence(std::shared_ptr<CCFiniteTimeAction> one, std::shared_ptr<CCFiniteTimeAction> two) {
        InitOneTwo(std::move(one), std::move(two));
    }
    // [a, b, c, d] plays as (((a, b), c), d).
    explicit CCSequence(const FiniteActions& actions);
    CCSequence(std::shared_ptr<CCFiniteTimeAction> a, std::shared_ptr<CCFiniteTimeAction> b,
               std::shared_ptr<CCFiniteTimeAction> c)
        : CCSequence(FiniteActions{std::move(a), std::move(b), std::move(c)}) {}
    CCSequence(const CCSequence& other);

    template <class... Actions>
    static std::shared_ptr<CCSequence> Create(std::shared_ptr<Actions>... actions) {
        return std::make_shared<CCSequence>(FiniteActions{AsFinite(std::move(actions))...});
    }

    bool InitOneTwo(std::shared_ptr<CCFiniteTimeAction> one, std::shared_ptr<CCFiniteTimeAction> two);
    void StartWithTarget(CCNode* target) override;
    void Step(float dt) override;
    void Update(float t) override;
    bool IsDone() const override;
    void Stop() override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCSequence)
    void CopyInto(CCAction& zone) const override;
    bool RepeatsForeverAt(int index) const;

    int m_last = -1;
    std::shared_ptr<CCFiniteTimeAction> m_pActions[2];
    float m_split = 0;
    bool _HasInfiniteAction = false;
};

// Runs two actions together; the shorter is padded with a delay.
class CCSpawn : public CCActionInterval {
public:
    CCSpawn(std::shared_ptr<CCFiniteTimeAction> one, std::shared_ptr<CCFiniteTimeAction> two) {
        InitOneTwo(std::move(one), std::move(two));
    }
    explicit CCSpawn(const FiniteActions& actions);
    CCSpawn(const CCSpawn& other);

    template <class... Actions>
    static std::shared_ptr<CCSpawn> Create(std::shared_ptr<Actions>... actions) {
        return std::make_shared<CCSpawn>(FiniteActions{AsFinite(std::move(actions))...});
    }

    bool InitOneTwo(std::shared_ptr<CCFiniteTimeAction> one, std::shared_ptr<CCFiniteTimeAction> two);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    void Stop() override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCSpawn)
    void CopyInto(CCAction& zone) const override;

    std::shared_ptr<CCFiniteTimeAction> m_pOne, m_pTwo;
};

// Runs any number of actions together, each padded to the longest.
class CCParallel : public CCActionInterval {
public:
    explicit CCParallel(FiniteActions actions) { InitWithActions(std::move(actions)); }
    CCParallel(const CCParallel& other);
    bool InitWithActions(FiniteActions actions);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    void Stop() override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCParallel)
    void CopyInto(CCAction& zone) const override;

    FiniteActions m_pActions;
};

// Plays an action a given number of times, exactly: the boundaries between
// runs are whole fractions of the total, so rounding can neither drop the
// last run nor add one.
class CCRepeat : public CCActionInterval {
public:
    CCRepeat(std::shared_ptr<CCFiniteTimeAction> action, uint32_t times) {
        InitWithAction(std::move(action), times);
    }
    CCRepeat(const CCRepeat& other);
    bool InitWithAction(std::shared_ptr<CCFiniteTimeAction> action, uint32_t times);
    const std::shared_ptr<CCFiniteTimeAction>& InnerAction() const { return m_pInnerAction; }
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    bool IsDone() const override { return m_uTotal == m_uTimes; }
    void Stop() override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCRepeat)
    void CopyInto(CCAction& zone) const override;
    // The progress at which run `run` (counted from 1) ends.
    float Boundary(uint32_t run) const;

    bool m_bActionInstant = false;
    float m_fNextDt = 0;
    std::shared_ptr<CCFiniteTimeAction> m_pInnerAction;
    uint32_t m_uTimes = 0, m_uTotal = 0;
};

// Plays an interval action again and again; the time a frame runs past the
// end of one run goes to the next.
class CCRepeatForever : public CCActionInterval {
public:
    explicit CCRepeatForever(std::shared_ptr<CCActionInterval> action) { InitWithAction(std::move(action)); }
    CCRepeatForever(const CCRepeatForever& other);
    bool InitWithAction(std::shared_ptr<CCActionInterval> action);
    const std::shared_ptr<CCActionInterval>& InnerAction() const { return m_pInnerAction; }
    void StartWithTarget(CCNode* target) override;
    void Step(float dt) override;
    bool IsDone() const override { return false; }
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCRepeatForever)
    void CopyInto(CCAction& zone) const override;

    std::shared_ptr<CCActionInterval> m_pInnerAction;
};

// Plays an action backwards. Copies share the inner action.
class CCReverseTime : public CCActionInterval {
public:
    explicit CCReverseTime(std::shared_ptr<CCFiniteTimeAction> action) { InitWithAction(std::move(action)); }
    bool InitWithAction(std::shared_ptr<CCFiniteTimeAction> action);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    void Stop() override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCReverseTime)
    void CopyInto(CCAction& zone) const override;

    std::shared_ptr<CCFiniteTimeAction> m_pOther;
};

// Runs an action on another node, on the clock of the node it is run on.
// The other node must outlive the action.
class CCTargetedAction : public CCActionInterval {
public:
    CCTargetedAction(CCNode* target, std::shared_ptr<CCFiniteTimeAction> action) {
        InitWithTarget(target, std::move(action));
    }
    CCTargetedAction(const CCTargetedAction& other);
    bool InitWithTarget(CCNode* target, std::shared_ptr<CCFiniteTimeAction> action);
    CCNode* ForcedTarget() const { return m_pForcedTarget; }
    void SetForcedTarget(CCNode* target) { m_pForcedTarget = target; }
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    void Stop() override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCTargetedAction)
    void CopyInto(CCAction& zone) const override;

    std::shared_ptr<CCFiniteTimeAction> m_pAction;
    CCNode* m_pForcedTarget = nullptr;
};

// Runs an interval action faster or slower.
class CCSpeed : public CCAction {
public:
    CCSpeed(std::shared_ptr<CCActionInterval> action, float speed) {
        InitWithAction(std::move(action), speed);
    }
    CCSpeed(const CCSpeed& other);
    bool InitWithAction(std::shared_ptr<CCActionInterval> action, float speed);
    float Speed() const { return m_fSpeed; }
    void SetSpeed(float speed) { m_fSpeed = speed; }
    const std::shared_ptr<CCActionInterval>& InnerAction() const { return m_pInnerAction; }
    void StartWithTarget(CCNode* target) override;
    void Step(float dt) override;
    bool IsDone() const override;
    void Stop() override;
    std::shared_ptr<CCSpeed> Reverse();

protected:
    CC_ACTION_COPY(CCSpeed)
    void CopyInto(CCAction& zone) const override;

    float m_fSpeed = 1;
    std::shared_ptr<CCActionInterval> m_pInnerAction;
};

// Keeps the node it runs on placed so that the followed node stays in the
// middle of the screen, within a boundary when one is given (the zero
// rectangle means none). The followed node must outlive the action.
class CCFollow : public CCAction {
public:
    CCFollow(CCNode* followedNode, const CCRect& rect) { InitWithTarget(followedNode, rect); }
    bool InitWithTarget(CCNode* followedNode, const CCRect& rect);
    bool BoundarySet() const { return m_bBoundarySet; }
    void Step(float dt) override;
    bool IsDone() const override;
    void Stop() override { m_pTarget = nullptr; }

protected:
    CC_ACTION_COPY(CCFollow)
    void CopyInto(CCAction& zone) const override;

    bool m_bBoundaryFullyCovered = false, m_bBoundarySet = false;
    float m_fBottomBoundary = 0, m_fLeftBoundary = 0, m_fRightBoundary = 0, m_fTopBoundary = 0;
    CCPoint m_obFullScreenSize, m_obHalfScreenSize;
    CCNode* m_pobFollowedNode = nullptr;
};

// Only takes time.
class CCDelayTime : public CCActionInterval {
public:
    explicit CCDelayTime(float d) : CCActionInterval(d) {}
    std::shared_ptr<CCFiniteTimeAction> Reverse() override {
        return std::make_shared<CCDelayTime>(m_fDuration);
    }

protected:
    CC_ACTION_COPY(CCDelayTime)
};

}  // namespace actions
