#pragma once
// Interval actions that move, rotate, scale and skew a node. Start values are
// read from the node's cache when an action starts, so bind the node to its
// object (CombineGameObject) before running one.
//
// The "by" moves stack: each update carries along whatever moved the node
// since the last one, so two moves on one node add up. CCMoveTo does not.

#include "actions/action.h"
#include "actions/cc_point.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace actions {

class CCMoveBy : public CCActionInterval {
public:
    CCMoveBy(float d, CCPoint delta) { InitWithDuration(d, delta); }
    bool InitWithDuration(float d, CCPoint delta);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CCMoveBy() = default;
    CC_ACTION_COPY(CCMoveBy)
    void CopyInto(CCAction& zone) const override;

    CCPoint m_positionDelta, m_endPosition, m_startPosition, m_previousPosition;
};

// Moves to a point; with onlyX the y written follows the object's own.
class CCMoveTo : public CCMoveBy {
public:
    CCMoveTo(float d, CCPoint position, bool onlyX = false) { InitWithDuration(d, position, onlyX); }
    bool InitWithDuration(float d, CCPoint position, bool onlyX = false);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCMoveTo)
    void CopyInto(CCAction& zone) const override;

    bool isOnlyX = false;
};

class CCMoveBy3D : public CCActionInterval {
public:
    CCMoveBy3D(float d, float x, float y, float z) { InitWithDuration(d, glm::vec3(x, y, z)); }
    bool InitWithDuration(float d, glm::vec3 delta);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCMoveBy3D)
    void CopyInto(CCAction& zone) const override;

    glm::vec3 m_positionDelta{0}, m_endPosition{0}, m_startPosition{0}, m_previousPosition{0};
};

class CCJumpBy : public CCActionInterval {
public:
    CCJumpBy(float d, CCPoint position, float height, uint32_t jumps) {
        InitWithDuration(d, position, height, jumps);
    }
    bool InitWithDuration(float d, CCPoint position, float height, uint32_t jumps);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCJumpBy)
    void CopyInto(CCAction& zone) const override;

    CCPoint m_delta;
    float m_height = 0;
    uint32_t m_nJumps = 0;
    CCPoint m_startPosition, m_previousPos;
};

// Jumps to a point. The way is measured from where each run starts, so a
// restarted instance lands on the same point every time.
class CCJumpTo : public CCJumpBy {
public:
    CCJumpTo(float d, CCPoint position, float height, uint32_t jumps);
    void StartWithTarget(CCNode* target) override;

protected:
    CC_ACTION_COPY(CCJumpTo)
    void CopyInto(CCAction& zone) const override;

    CCPoint m_endPosition;
};

struct CCBezierConfig {
    CCPoint ControlPoint1, ControlPoint2, EndPosition;
};

class CCBezierBy : public CCActionInterval {
public:
    CCBezierBy(float d, const CCBezierConfig& config) { InitWithDuration(d, config); }
    bool InitWithDuration(float d, const CCBezierConfig& config);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCBezierBy)
    void CopyInto(CCAction& zone) const override;

    CCBezierConfig m_sConfig;
    CCPoint m_startPosition, m_previousPosition;
};

// Follows a curve whose points are given in the node's space; like CCJumpTo,
// every run ends on the given end point.
class CCBezierTo : public CCBezierBy {
public:
    CCBezierTo(float d, const CCBezierConfig& config);
    void StartWithTarget(CCNode* target) override;

protected:
    CC_ACTION_COPY(CCBezierTo)
    void CopyInto(CCAction& zone) const override;

    CCBezierConfig m_sToConfig;
};

// A cardinal spline through the points; the list is shared with the caller
// and with copies. An empty list moves nothing.
class CCCardinalSplineTo : public CCActionInterval {
public:
    using Points = std::shared_ptr<std::vector<CCPoint>>;
    CCCardinalSplineTo(float d, Points points, float tension) {
        InitWithDuration(d, std::move(points), tension);
    }
    bool InitWithDuration(float d, Points points, float tension);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCCardinalSplineTo)
    void CopyInto(CCAction& zone) const override;
    virtual void UpdatePosition(CCPoint newPosition);

    float m_fDeltaT = 0;
    float m_fTension = 0;
    Points m_pPoints;
    CCPoint m_previousPosition, m_accumulatedDiff;
};

// The same, with the points relative to where the node starts.
class CCCardinalSplineBy : public CCCardinalSplineTo {
public:
    CCCardinalSplineBy(float d, Points points, float tension)
        : CCCardinalSplineTo(d, std::move(points), tension) {}
    void StartWithTarget(CCNode* target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCCardinalSplineBy)
    void UpdatePosition(CCPoint newPosition) override;

    CCPoint m_startPosition;
};

class CCCatmullRomTo : public CCCardinalSplineTo {
public:
    CCCatmullRomTo(float d, Points points) : CCCardinalSplineTo(d, std::move(points), 0.5f) {}

protected:
    CC_ACTION_COPY(CCCatmullRomTo)
};

class CCCatmullRomBy : public CCCardinalSplineBy {
public:
    CCCatmullRomBy(float d, Points points) : CCCardinalSplineBy(d, std::move(points), 0.5f) {}

protected:
    CC_ACTION_COPY(CCCatmullRomBy)
};

class CCRotateBy : public CCActionInterval {
public:
    CCRotateBy(float d, float angle) { InitWithDuration(d, angle, angle, angle); }
    CCRotateBy(float d, float x, float y, float z) { InitWithDuration(d, x, y, z); }
    bool InitWithDuration(float d, float x, float y, float z);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCRotateBy)
    void CopyInto(CCAction& zone) const override;

    float m_fAngleX = 0, m_fAngleY = 0, m_fAngleZ = 0;
    float m_fStartAngleX = 0, m_fStartAngleY = 0, m_fStartAngleZ = 0;
};

// Turns straight from the start angle (reduced below a full turn) to the
// destination, even when that is the longer way round.
class CCRotateTo : public CCActionInterval {
public:
    // One angle drives X and Y; Z goes to 0.
    CCRotateTo(float d, float angle) { InitWithDuration(d, angle, angle, 0); }
    CCRotateTo(float d, float x, float y, float z) { InitWithDuration(d, x, y, z); }
    bool InitWithDuration(float d, float x, float y, float z);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CCRotateTo() = default;
    CC_ACTION_COPY(CCRotateTo)
    void CopyInto(CCAction& zone) const override;

    float m_fDiffAngleY = 0, m_fDiffAngleX = 0, m_fDiffAngleZ = 0;
    float m_fDstAngleX = 0, m_fDstAngleY = 0, m_fDstAngleZ = 0;
    float m_fStartAngleX = 0, m_fStartAngleY = 0, m_fStartAngleZ = 0;
};

// As CCRotateTo, but one angle drives only Z (X and Y go to 0).
class CCRotateTo3D : public CCRotateTo {
public:
    CCRotateTo3D(float d, float angle) { InitWithDuration(d, 0, 0, angle); }
    CCRotateTo3D(float d, float x, float y, float z) { InitWithDuration(d, x, y, z); }

protected:
    CC_ACTION_COPY(CCRotateTo3D)
};

// Turns by a rotation, interpolated on the quaternion, stacking like the moves.
class CCQuaternionBy : public CCActionInterval {
public:
    CCQuaternionBy(float d, float x, float y, float z, float w) {
        InitWithDuration(d, glm::quat(w, x, y, z));
    }
    bool InitWithDuration(float d, glm::quat rotation);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCQuaternionBy)
    void CopyInto(CCAction& zone) const override;

    glm::quat _rotation{1, 0, 0, 0}, _startRotation{1, 0, 0, 0}, _previousPosition{1, 0, 0, 0};
};

class CCScaleTo : public CCActionInterval {
public:
    CCScaleTo(float d, float s) { InitWithDuration(d, s, s); }
    CCScaleTo(float d, float sx, float sy) { InitWithDuration(d, sx, sy); }
    bool InitWithDuration(float d, float sx, float sy);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCScaleTo)
    void CopyInto(CCAction& zone) const override;

    float m_fDeltaX = 0, m_fDeltaY = 0;
    float m_fEndScaleX = 0, m_fEndScaleY = 0;
    float m_fScaleX = 0, m_fScaleY = 0;
    float m_fStartScaleX = 0, m_fStartScaleY = 0;
};

// Multiplies the scale the node starts with.
class CCScaleBy : public CCScaleTo {
public:
    using CCScaleTo::CCScaleTo;
    void StartWithTarget(CCNode* target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCScaleBy)
};

class CCScaleTo3D : public CCActionInterval {
public:
    CCScaleTo3D(float d, float s) { InitWithDuration(d, s, s, s); }
    CCScaleTo3D(float d, float sx, float sy, float sz) { InitWithDuration(d, sx, sy, sz); }
    bool InitWithDuration(float d, float sx, float sy, float sz);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCScaleTo3D)
    void CopyInto(CCAction& zone) const override;

    float m_fDeltaX = 0, m_fDeltaY = 0, m_fDeltaZ = 0;
    float m_fEndScaleX = 0, m_fEndScaleY = 0, m_fEndScaleZ = 0;
    float m_fScaleX = 0, m_fScaleY = 0, m_fScaleZ = 0;
    float m_fStartScaleX = 0, m_fStartScaleY = 0, m_fStartScaleZ = 0;
};

// Skew is kept on the node only; it changes nothing on the object.
class CCSkewTo : public CCActionInterval {
public:
    CCSkewTo(float d, float sx, float sy) { CCSkewTo::InitWithDuration(d, sx, sy); }
    virtual bool InitWithDuration(float d, float sx, float sy);
    void StartWithTarget(CCNode* target) override;
    void Update(float t) override;

protected:
    CC_ACTION_COPY(CCSkewTo)
    void CopyInto(CCAction& zone) const override;

    float m_fDeltaX = 0, m_fDeltaY = 0;
    float m_fEndSkewX = 0, m_fEndSkewY = 0;
    float m_fSkewX = 0, m_fSkewY = 0;
    float m_fStartSkewX = 0, m_fStartSkewY = 0;
};

class CCSkewBy : public CCSkewTo {
public:
    CCSkewBy(float d, float sx, float sy) : CCSkewTo(d, sx, sy) { CCSkewBy::InitWithDuration(d, sx, sy); }
    bool InitWithDuration(float d, float sx, float sy) override;
    void StartWithTarget(CCNode* target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCSkewBy)
    void CopyInto(CCAction& zone) const override;
};

}  // namespace actions
