/*
 * Declares the curves as plain functions and the tree of classes that apply them to an action.
 * CCActionEase holds the inner action and handles start, stop, copying and the hand-over of
 * progress; the classes below it supply a curve in Update and a counterpart in Reverse. Rate,
 * period and function are read anew at each update, so setting one during a run takes effect at
 * the next update. The inner action is driven through Update and not Step, and has to be started
 * through the ease first.
 */
#pragma once
// Eases: an ease wraps an interval action, runs on its own clock with the
// action's duration, and passes f(t) instead of t to the action, so the same
// move can start slowly, end slowly, overshoot or bounce. Overshooting values
// reach the inner action unclamped.

#include "actions/action.h"

#include <functional>

namespace actions {

// The curves.
struct CCEaseMath {
    // Dips to about -0.1 near t = 0.42 before it rises to 1, so the inner action must cope with
    // progress outside 0 to 1. BackOut correspondingly peaks near 1.1.
    static float BackIn(float t);
    static float BackOut(float t);
    static float BackInOut(float t);
    // Stays within 0 to 1 and touches 1 at about t = 0.36, 0.73 and 0.91 before it ends there.
    static float BounceOut(float t);
    static float BounceIn(float t);
    static float BounceInOut(float t);
    static float SineIn(float t);
    static float SineOut(float t);
    static float SineInOut(float t);
    static float ExponentialIn(float t);
    static float ExponentialOut(float t);
    static float ExponentialInOut(float t);
    // The period is the length of one swing in units of progress, so a smaller one swings more
    // often. ElasticIn and ElasticOut divide by it and need it nonzero.
    static float ElasticIn(float t, float period);
    // Overshoots strongly early on: with period 0.3, t = 0.15 gives 1 + 2^-1.5, about 1.35.
    static float ElasticOut(float t, float period);
    // Each half is stretched to the full range, so a swing takes half the period in t. A period of
    // 0 counts as 0.45.
    static float ElasticInOut(float t, float period);
};

// Used by itself it is linear: Update passes t on unchanged.
class CCActionEase : public CCActionInterval {
public:
    explicit CCActionEase(std::shared_ptr<CCActionInterval> action) { InitWithAction(std::move(action)); }
    CCActionEase(const CCActionEase& other);
    // Takes over the action and its present duration. The duration is not read again later, so set
    // the inner action's length first.
    bool InitWithAction(std::shared_ptr<CCActionInterval> action);
    const std::shared_ptr<CCActionInterval>& InnerAction() const { return m_pInner; }
    void StartWithTarget(CCNode* target) override;
    void Stop() override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCActionEase)
    void CopyInto(CCAction& zone) const override;
    // The inner action at eased progress; nothing without one.
    void UpdateInner(float eased) {
        if (m_pInner) m_pInner->Update(eased);
    }
    std::shared_ptr<CCActionInterval> ReversedInner() const;

    std::shared_ptr<CCActionInterval> m_pInner;
};

// Carries the exponent for the power curves. It has no curve of its own, so used directly it runs
// linearly whatever the rate.
class CCEaseRateAction : public CCActionEase {
public:
    CCEaseRateAction(std::shared_ptr<CCActionInterval> action, float rate) : CCActionEase(std::move(action)) {
        m_fRate = rate;
    }
    bool InitWithAction(std::shared_ptr<CCActionInterval> action, float rate) {
        CCActionEase::InitWithAction(std::move(action));
        m_fRate = rate;
        return true;
    }
    float Rate() const { return m_fRate; }
    // A change during a run makes the action jump: CCEaseIn at t = 0.5 goes from 0.25 to 0.125
    // when the rate goes from 2 to 3. Reverse divides by the rate in the classes that invert it,
    // so keep it nonzero.
    void SetRate(float rate) { m_fRate = rate; }
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCEaseRateAction)
    void CopyInto(CCAction& zone) const override;

    float m_fRate = 1;
};

class CCEaseElastic : public CCActionEase {
public:
    explicit CCEaseElastic(std::shared_ptr<CCActionInterval> action, float period = 0.3f)
        : CCActionEase(std::move(action)) {
        m_fPeriod = period;
    }
    // Called without a period, this resets it to 0.3 even if SetPeriod had changed it.
    bool InitWithAction(std::shared_ptr<CCActionInterval> action, float period = 0.3f) {
        CCActionEase::InitWithAction(std::move(action));
        m_fPeriod = period;
        return true;
    }
    float Period() const { return m_fPeriod; }
    void SetPeriod(float period) { m_fPeriod = period; }
    // Without a curve there is nothing to mirror, so callers must expect null here. The three
    // elastic curve classes override this.
    std::shared_ptr<CCFiniteTimeAction> Reverse() override { return nullptr; }

protected:
    CC_ACTION_COPY(CCEaseElastic)
    void CopyInto(CCAction& zone) const override;

    float m_fPeriod = 0.3f;
};

// Eases with a function of the caller's; reversed, it runs backwards.
class CCEaseCustom : public CCActionEase {
public:
    CCEaseCustom(std::shared_ptr<CCActionInterval> action, std::function<float(float)> easeFunc)
        : CCActionEase(std::move(action)), m_EaseFunc(std::move(easeFunc)) {}
    bool InitWithAction(std::shared_ptr<CCActionInterval> action, std::function<float(float)> easeFunc) {
        CCActionEase::InitWithAction(std::move(action));
        m_EaseFunc = std::move(easeFunc);
        return true;
    }
    const std::function<float(float)>& EaseFunc() const { return m_EaseFunc; }
    void SetEaseFunc(std::function<float(float)> f) { m_EaseFunc = std::move(f); }
    // An empty function leaves the progress linear.
    void Update(float t) override { UpdateInner(m_EaseFunc ? m_EaseFunc(t) : t); }
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCEaseCustom)
    void CopyInto(CCAction& zone) const override;

    // Copies of the ease copy the function too, so whatever it captures by pointer or reference
    // must outlive them all.
    std::function<float(float)> m_EaseFunc;
};

// One class per curve; the curve and the class of the reverse are in eases.cpp.
#define CC_EASE_CLASS(Name, Base)                               \
    class Name : public Base {                                  \
    public:                                                     \
        using Base::Base;                                       \
        void Update(float t) override;                          \
        std::shared_ptr<CCFiniteTimeAction> Reverse() override; \
                                                                \
    protected:                                                  \
        CC_ACTION_COPY(Name)                                    \
    };

// The constructors come from the base: the rate classes require a rate, while the elastic ones may
// leave out the period and get 0.3. A class added here must not need fields of its own, since
// copying is left to the base's CopyInto.
CC_EASE_CLASS(CCEaseIn, CCEaseRateAction)
CC_EASE_CLASS(CCEaseOut, CCEaseRateAction)
CC_EASE_CLASS(CCEaseInOut, CCEaseRateAction)
CC_EASE_CLASS(CCEaseCubicIn, CCActionEase)
CC_EASE_CLASS(CCEaseCubicOut, CCActionEase)
CC_EASE_CLASS(CCEaseSineIn, CCActionEase)
CC_EASE_CLASS(CCEaseSineOut, CCActionEase)
CC_EASE_CLASS(CCEaseSineInOut, CCActionEase)
CC_EASE_CLASS(CCEaseExponentialIn, CCActionEase)
CC_EASE_CLASS(CCEaseExponentialOut, CCActionEase)
CC_EASE_CLASS(CCEaseExponentialInOut, CCActionEase)
CC_EASE_CLASS(CCEaseBackIn, CCActionEase)
CC_EASE_CLASS(CCEaseBackOut, CCActionEase)
CC_EASE_CLASS(CCEaseBackInOut, CCActionEase)
CC_EASE_CLASS(CCEaseBounceIn, CCActionEase)
CC_EASE_CLASS(CCEaseBounceOut, CCActionEase)
CC_EASE_CLASS(CCEaseBounceInOut, CCActionEase)
CC_EASE_CLASS(CCEaseElasticIn, CCEaseElastic)
CC_EASE_CLASS(CCEaseElasticOut, CCEaseElastic)
CC_EASE_CLASS(CCEaseElasticInOut, CCEaseElastic)

#undef CC_EASE_CLASS

}  // namespace actions
