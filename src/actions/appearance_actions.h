#pragma once
// Interval actions that change how a node looks: opacity and colour (on nodes
// with the colour protocol, CCNodeRGBA and CCSprite; a plain CCNode ignores
// them), blinking, a sprite renderer's alpha, a value handed to a call-back,
// the camera, and wrappers that drive an amplitude.

#include "actions/action.h"
#include "actions/cc_color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string>

namespace actions {

class CCFadeIn : public CCActionInterval {
public:
    explicit CCFadeIn(float d) : CCActionInterval(d) {}
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCFadeIn)
};

class CCFadeOut : public CCActionInterval {
public:
    explicit CCFadeOut(float d) : CCActionInterval(d) {}
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCFadeOut)
};

class CCFadeTo : public CCActionInterval {
public:
    CCFadeTo(float d, uint8_t opacity) { InitWithDuration(d, opacity); }
    bool InitWithDuration(float d, uint8_t opacity);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCFadeTo)
    void CopyInto(CCAction& zone) const override;

    uint8_t m_fromOpacity = 0, m_toOpacity = 0;
};

class CCTintTo : public CCActionInterval {
public:
    CCTintTo(float d, uint8_t r, uint8_t g, uint8_t b) { InitWithDuration(d, r, g, b); }
    bool InitWithDuration(float d, uint8_t r, uint8_t g, uint8_t b);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCTintTo)
    void CopyInto(CCAction& zone) const override;

    CCColor3B m_from, m_to;
};

class CCTintBy : public CCActionInterval {
public:
    CCTintBy(float d, int16_t r, int16_t g, int16_t b) { InitWithDuration(d, r, g, b); }
    bool InitWithDuration(float d, int16_t r, int16_t g, int16_t b);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCTintBy)
    void CopyInto(CCAction& zone) const override;

    int16_t m_deltaB = 0, m_deltaG = 0, m_deltaR = 0;
    int16_t m_fromB = 0, m_fromG = 0, m_fromR = 0;
};

// Hides and shows the node `blinks` times, each time hidden for the first
// half of its slice; stopping puts back the visibility it started with.
class CCBlink : public CCActionInterval {
public:
    CCBlink(float d, uint32_t blinks) { InitWithDuration(d, blinks); }
    bool InitWithDuration(float d, uint32_t blinks);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    void Stop() override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCBlink)
    void CopyInto(CCAction& zone) const override;

    uint32_t m_nTimes = 0;
    bool m_bOriginalState = true;
};

// Progress bars do not exist here: these only take their time.
class CCProgressTo : public CCActionInterval {
public:
    CCProgressTo(float d, float percent) { InitWithDuration(d, percent); }
    bool InitWithDuration(float d, float percent);

protected:
    CC_ACTION_COPY(CCProgressTo)
    void CopyInto(CCAction& zone) const override;

    float m_fFrom = 0, m_fTo = 0;
};

class CCProgressFromTo : public CCActionInterval {
public:
    CCProgressFromTo(float d, float from, float to) { InitWithDuration(d, from, to); }
    bool InitWithDuration(float d, float from, float to);
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCProgressFromTo)
    void CopyInto(CCAction& zone) const override;

    float m_fFrom = 0, m_fTo = 0;
};

// A node that takes the values of a tween without a call-back of its own.
class ICCActionTweenDelegate {
public:
    virtual ~ICCActionTweenDelegate() = default;
    virtual void UpdateTweenAction(float value, const std::string& key) = 0;
};

// Hands a value running from `from` to `to` to a call-back, or else to the
// node when it is a tween delegate.
class CCActionTween : public CCActionInterval {
public:
    using TweenCallback = std::function<void(float, const std::string&)>;
    CCActionTween(float d, std::string key, float from, float to, TweenCallback callback = {}) {
        InitWithDuration(d, std::move(key), from, to);
        _tweenAction = std::move(callback);
    }
    bool InitWithDuration(float d, std::string key, float from, float to);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCActionTween)
    void CopyInto(CCAction& zone) const override;

    float m_fDelta = 0, m_fFrom = 0, m_fTo = 0;
    std::string m_strKey;
    TweenCallback _tweenAction;
};

// Fades a sprite renderer's alpha from `from` to `to`, never outside them even
// under an overshooting ease.
class CCActionSpriteAlpha : public CCActionInterval {
public:
    CCActionSpriteAlpha(float d, float from, float to, engine::Ref<engine::SpriteRenderer> render)
        : CCActionInterval(d), mFrom(from), mTo(to), mRender(std::move(render)) {}
    bool InitWithDuration(float d) { return CCActionInterval::InitWithDuration(d); }
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCActionSpriteAlpha)
    void CopyInto(CCAction& zone) const override;

    float mFrom = 0, mTo = 0;
    engine::Ref<engine::SpriteRenderer> mRender;
};

// Saves the camera of the node it starts on; reversed, it runs backwards.
class CCActionCamera : public CCActionInterval {
public:
    explicit CCActionCamera(float d) : CCActionInterval(d) {}
    void StartWithTarget(CCNode* target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCActionCamera)

    float m_fCenterXOrig = 0, m_fCenterYOrig = 0, m_fCenterZOrig = 0;
    float m_fEyeXOrig = 0, m_fEyeYOrig = 0, m_fEyeZOrig = 0;
    float m_fUpXOrig = 0, m_fUpYOrig = 0, m_fUpZOrig = 0;
};

// Moves the camera's eye on a sphere around its centre. A radius or angle
// given as NaN is taken from where the eye is when the action starts.
class CCOrbitCamera : public CCActionCamera {
public:
    CCOrbitCamera(float d, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                  float deltaAngleX);
    bool InitWithDuration(float d, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCOrbitCamera)
    void CopyInto(CCAction& zone) const override;

    float m_fAngleX = 0, m_fAngleZ = 0, m_fDeltaAngleX = 0, m_fDeltaAngleZ = 0, m_fDeltaRadius = 0;
    float m_fRadDeltaX = 0, m_fRadDeltaZ = 0, m_fRadX = 0, m_fRadZ = 0, m_fRadius = 0;
};

// Wraps an interval action and feeds it an amplitude along the way; no action
// here reacts to the amplitude, so the wrapped action runs as it would alone.
class CCAmplitudeAction : public CCActionInterval {
public:
    bool InitWithAction(std::shared_ptr<CCAction> action, float d);
    float Rate() const { return m_fRate; }
    void SetRate(float rate) { m_fRate = rate; }
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CCAmplitudeAction(const CCAmplitudeAction& other);
    CCAmplitudeAction(std::shared_ptr<CCAction> action, float d) { InitWithAction(std::move(action), d); }
    void CopyInto(CCAction& zone) const override;
    virtual float Amplitude(float t) const = 0;
    std::shared_ptr<CCActionInterval> ReversedInner() const;

    float m_fRate = 1;
    std::shared_ptr<CCActionInterval> m_pOther;
};

class CCAccelAmplitude : public CCAmplitudeAction {
public:
    CCAccelAmplitude(std::shared_ptr<CCAction> action, float d) : CCAmplitudeAction(std::move(action), d) {}
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCAccelAmplitude)
    float Amplitude(float t) const override;
};

class CCDeccelAmplitude : public CCAmplitudeAction {
public:
    CCDeccelAmplitude(std::shared_ptr<CCAction> action, float d) : CCAmplitudeAction(std::move(action), d) {}
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCDeccelAmplitude)
    float Amplitude(float t) const override;
};

class CCAccelDeccelAmplitude : public CCAmplitudeAction {
public:
    CCAccelDeccelAmplitude(std::shared_ptr<CCAction> action, float d)
        : CCAmplitudeAction(std::move(action), d) {}
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCAccelDeccelAmplitude)
    float Amplitude(float t) const override;
};

}  // namespace actions
