#pragma once
// Timed actions. An action is started on one node, stepped once per frame by
// the action manager with the scaled frame time, and stopped when done:
//
//   node.CombineGameObject(object);
//   node.StopAllActions();
//   node.RunAction(CCSequence::Create(std::make_shared<CCMoveTo>(0.3f, target),
//                                     std::make_shared<CCCallFunc>([this] { Arrived(); }, this)));
//
// An interval action ignores the frame time of its first step and ends in
// the frame in which its accumulated time reaches its duration; its last
// Update always receives exactly 1. Copies carry parameters and the tag,
// never progress.

#include <memory>
#include <typeinfo>

namespace actions {

class CCNode;

class ICCCopyable {
public:
    virtual ~ICCCopyable() = default;
    // With no zone, a new copy; with one, the parameters written into it.
    virtual std::shared_ptr<ICCCopyable> Copy(std::shared_ptr<ICCCopyable> zone) = 0;
};

class CCAction : public ICCCopyable, public std::enable_shared_from_this<CCAction> {
public:
    static constexpr int kInvalidTag = -1;

    CCAction() = default;
    CCAction(const CCAction& other)
        : ICCCopyable(other),
          std::enable_shared_from_this<CCAction>(other),  // a copy never shares the original's owner
          m_nTag(other.m_nTag),
          m_pOriginalTarget(other.m_pOriginalTarget),
          m_pTarget(other.m_pTarget) {}
    CCAction& operator=(const CCAction&) = delete;

    std::shared_ptr<ICCCopyable> Copy(std::shared_ptr<ICCCopyable> zone) override;
    std::shared_ptr<CCAction> Copy() { return CopyAction(); }

    CCNode* Target() const { return m_pTarget; }
    void SetTarget(CCNode* target) { m_pTarget = target; }
    CCNode* OriginalTarget() const { return m_pOriginalTarget; }
    int Tag() const { return m_nTag; }
    void SetTag(int tag) { m_nTag = tag; }

    virtual bool IsDone() const { return true; }
    virtual void StartWithTarget(CCNode* target);
    virtual void Stop() { m_pTarget = nullptr; }
    virtual void Step(float /*dt*/) {}
    virtual void Update(float /*time*/) {}

protected:
    // A new instance of the receiver's class, through its copy constructor.
    virtual std::shared_ptr<CCAction> CopyAction() const { return std::make_shared<CCAction>(*this); }
    // Writes this action's parameters into a zone of the same class (or a
    // subclass). Each class casts the zone before its base writes anything, so
    // a zone of the wrong class is refused untouched.
    virtual void CopyInto(CCAction& zone) const;

    // The zone as the class asking, or std::bad_cast.
    template <class T>
    static T& ZoneAs(CCAction& zone) {
        auto* typed = dynamic_cast<T*>(&zone);
        if (!typed) throw std::bad_cast();
        return *typed;
    }

    int m_nTag = kInvalidTag;
    CCNode* m_pOriginalTarget = nullptr;
    CCNode* m_pTarget = nullptr;
};

class CCFiniteTimeAction : public CCAction {
public:
    CCFiniteTimeAction() = default;
    CCFiniteTimeAction(const CCFiniteTimeAction& other) : CCAction(other), m_fDuration(other.m_fDuration) {}

    float Duration() const { return m_fDuration; }
    void SetDuration(float duration) { m_fDuration = duration; }
    virtual std::shared_ptr<CCFiniteTimeAction> Reverse() { return nullptr; }

protected:
    float m_fDuration = 0;
};

class CCActionInterval : public CCFiniteTimeAction {
public:
    CCActionInterval() = default;
    explicit CCActionInterval(float d) { InitWithDuration(d); }
    CCActionInterval(const CCActionInterval& other) : CCFiniteTimeAction(other) {
        InitWithDuration(other.m_fDuration);
    }

    // A duration of exactly 0 is stored as the smallest normal float.
    bool InitWithDuration(float d);
    float Elapsed() const { return m_elapsed; }
    bool IsDone() const override { return m_elapsed >= m_fDuration; }
    void StartWithTarget(CCNode* target) override;
    void Step(float dt) override;
    // Not reversible unless a subclass says how: throws std::logic_error.
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;
    virtual float AmplitudeRate() const { return 0; }
    virtual void SetAmplitudeRate(float) {}

protected:
    std::shared_ptr<CCAction> CopyAction() const override {
        return std::make_shared<CCActionInterval>(*this);
    }
    void CopyInto(CCAction& zone) const override;

    bool m_bFirstTick = true;
    float m_elapsed = 0;
};

class CCActionInstant : public CCFiniteTimeAction {
public:
    bool IsDone() const override { return true; }
    void Step(float) override { Update(1); }
    void Update(float) override {}
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    std::shared_ptr<CCAction> CopyAction() const override { return std::make_shared<CCActionInstant>(*this); }
};

// A class's copy through its copy constructor, which carries its parameters.
#define CC_ACTION_COPY(Class) \
    std::shared_ptr<CCAction> CopyAction() const override { return std::make_shared<Class>(*this); }

// A copy of an action, as the class it is held as; none for none.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& action) {
    return action ? std::static_pointer_cast<T>(action->Copy()) : nullptr;
}

// Shorthand for the reversal of an action known to be finite.
template <class T>
std::shared_ptr<CCFiniteTimeAction> AsFinite(std::shared_ptr<T> action) {
    return std::static_pointer_cast<CCFiniteTimeAction>(std::move(action));
}

}  // namespace actions
