/*
 * Lets actions, timers and game code change a scene object through a cached copy of its state. The
 * class chain adds one concern at a time: TargetObject holds the cache and the Notify hooks that
 * reach the object, CCNode adds tags, ordering, actions and timers, and CCNodeRGBA adds colour and
 * opacity. CCNode is also an ICCSelectorProtocol, so a CCScheduler can keep a raw pointer to it
 * and call its Update each frame. The getters answer from the cache, so a change other code makes
 * to the object stays unseen until CombineGameObject runs again. CCCamera stands apart and only
 * keeps a look-at matrix.
 */
#pragma once
// Nodes: what actions act on. A TargetObject is bound to one scene object
// and caches its local transform; actions read and write the cache, and every
// write goes through to the object. Game code keeps one CCNode per animated
// object, binds it with CombineGameObject right before animating (which
// re-reads the object's placement), and runs an action on it.

#include "actions/cc_affine_transform.h"
#include "actions/cc_color.h"
#include "actions/cc_matrix.h"
#include "actions/cc_point.h"
#include "actions/scheduler.h"
#include "engine/scene/object.h"

#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace actions {

class CCAction;
class CCActionManager;
class CCCamera;

class TargetObject {
public:
    virtual ~TargetObject() = default;

    // Binds the object and caches its placement; none resets the cache to
    // position 0, scale 1, rotation 0 and visible. Skew is kept either way.
    virtual void CombineGameObject(engine::Object* object);
    // Can be null, since CombineGameObject accepts none and a bound object can go away. Check the
    // result before using it.
    engine::Object* gameObject() const { return m_gameObject.get(); }
    engine::Transform* transform() const;

    virtual CCPoint Position() const { return m_obPosition; }
    virtual void SetPosition(CCPoint p);
    // Forwards to the CCPoint overload, so a subclass that overrides that one also catches this
    // call, SetPositionX and SetPositionY. An override of one overload hides the other by name in
    // the subclass unless a using-declaration brings it back.
    virtual void SetPosition(float x, float y) { SetPosition(CCPoint(x, y)); }
    // Reads the field and not the virtual Position(), as PositionY and GetPosition do. A subclass
    // that overrides Position() does not change what these three return.
    float PositionX() const { return m_obPosition.X; }
    float PositionY() const { return m_obPosition.Y; }
    // The other axis comes from the cache. With (1, 2) cached, SetPositionX(5) passes (5, 2), even
    // if other code has since moved the object to y = 9.
    void SetPositionX(float x) { SetPosition(x, m_obPosition.Y); }
    void SetPositionY(float y) { SetPosition(m_obPosition.X, y); }
    void GetPosition(float& x, float& y) const {
        x = m_obPosition.X;
        y = m_obPosition.Y;
    }
    // Kept in its own field, apart from Position(). Code that writes one of the two fields
    // directly leaves the other getter at its old value.
    virtual glm::vec3 Position3D() const { return m_obPosition3D; }
    virtual void SetPosition3D(glm::vec3 p);

    // Rotation writes all three angles; its getter reads the X angle.
    virtual float Rotation() const { return m_fRotationX; }
    virtual void SetRotation(float angle);
    virtual void SetRotation(float x, float y, float z);
    virtual float RotationX() const { return m_fRotationX; }
    virtual float RotationY() const { return m_fRotationY; }
    virtual float RotationZ() const { return m_fRotationZ; }
    virtual void SetRotationX(float v);
    virtual void SetRotationY(float v);
    virtual void SetRotationZ(float v);

    // Scale writes X and Y; its getter reads X.
    virtual float Scale() const { return m_fScaleX; }
    virtual void SetScale(float v);
    virtual float ScaleX() const { return m_fScaleX; }
    virtual float ScaleY() const { return m_fScaleY; }
    virtual void SetScaleX(float v);
    virtual void SetScaleY(float v);
    // The 3D scale has its own three fields: ScaleX() reads m_fScaleX while ScaleX3D() reads
    // m_fScaleX3D. New code that writes a scale field has to decide which getters should see the
    // change.
    virtual float ScaleX3D() const { return m_fScaleX3D; }
    virtual float ScaleY3D() const { return m_fScaleY3D; }
    virtual float ScaleZ3D() const { return m_fScaleZ3D; }
    virtual void SetScaleX3D(float v);
    virtual void SetScaleY3D(float v);
    virtual void SetScaleZ3D(float v);

    virtual float SkewX() const { return m_fSkewX; }
    virtual float SkewY() const { return m_fSkewY; }
    virtual void SetSkewX(float v);
    virtual void SetSkewY(float v);

    virtual bool Visible() const { return m_bVisible; }
    virtual void SetVisible(bool visible);

    // Write-through to the bound object; each does nothing when it is gone.
    virtual void NotifyPosition(float x, float y);
    virtual void NotifyPosition3D(float x, float y, float z);
    virtual void NotifyScale(float x, float y);
    virtual void NotifyScale3D(float x, float y, float z);
    // Sets the alpha of the object's canvas group, adding one when it has none.
    virtual void NotifyAlpha(float alpha);
    virtual void NotifyRotation(float x, float y, float z);
    // Empty at this level: skew has no effect on the object through this hook unless a subclass
    // overrides it.
    virtual void NotifySkew(float, float) {}
    virtual void NotifyVisible(bool visible);
    // Every graphic on the object and below it gets the colour, fully opaque.
    virtual void NotifyTint(uint8_t r, uint8_t g, uint8_t b);

protected:
    // This and the fields below are the cache. Writing a field directly from a subclass changes
    // what the getters return but sends nothing to the object; the Notify methods do that.
    engine::Ref<engine::Object> m_gameObject;
    bool m_bVisible = true;
    float m_fRotationX = 0, m_fRotationY = 0, m_fRotationZ = 0;
    float m_fScaleX = 1, m_fScaleY = 1;
    float m_fScaleX3D = 1, m_fScaleY3D = 1, m_fScaleZ3D = 1;
    float m_fSkewX = 0, m_fSkewY = 0;
    CCPoint m_obPosition;
    glm::vec3 m_obPosition3D{0};
    // Sits in this base class although its accessors, Opacity and SetOpacity, only appear in
    // CCNodeRGBA. Runs from 0 to 255, with 255 as the start.
    uint8_t _realOpacity = 255;
};

// A target that can also be scheduled. The scheduler and its timers hold it by raw address, so it
// must be unscheduled before its memory goes.
class CCNode : public TargetObject, public ICCSelectorProtocol {
public:
    // Starting value of m_nTag, so many nodes can share it. Give a node another number before
    // looking it up by tag.
    static constexpr int kCCNodeTagInvalid = -1;
    enum class CCNodeTag { Invalid = -1 };
    enum class CCTouchMode { AllAtOnce = 0, OneByOne = 1 };

    CCNode();
    // A node that goes takes its actions and timers with it.
    ~CCNode() override;
    // Not copyable: schedulers know a node by its address, and a copy at another address would
    // have none of the original's timers.
    CCNode(const CCNode&) = delete;
    CCNode& operator=(const CCNode&) = delete;

    // Actions.
    std::shared_ptr<CCAction> RunAction(std::shared_ptr<CCAction> action);
    void StopAllActions();
    void StopAction(const std::shared_ptr<CCAction>& action);
    void StopActionByTag(int tag);
    std::shared_ptr<CCAction> GetActionByTag(int tag);
    int NumberOfRunningActions();
    CCActionManager* ActionManager() const { return m_pActionManager; }
    void SetActionManager(CCActionManager* manager);
    CCScheduler* Scheduler() const { return m_pScheduler; }
    void SetScheduler(CCScheduler* scheduler);

    // Timers and the per-frame hook.
    void ScheduleUpdate() { ScheduleUpdateWithPriority(0); }
    void ScheduleUpdateWithPriority(int priority);
    void UnscheduleUpdate();
    // An interval of 0 makes the timer fire on each scheduler update after the one that starts it.
    void Schedule(const Selector& selector) { Schedule(selector, 0, CCScheduler::kCCRepeatForever, 0); }
    void Schedule(const Selector& selector, float interval) {
        Schedule(selector, interval, CCScheduler::kCCRepeatForever, 0);
    }
    // In a CCTimer, repeat counts the firings after the first: repeat 2 gives three calls, and
    // kCCRepeatForever has no end. With a delay above 0 the first call comes after the delay and
    // later ones follow the interval; without one, the first call already waits a full interval.
    void Schedule(const Selector& selector, float interval, uint32_t repeat, float delay);
    // Repeat 0 means a single firing, after which the timer unschedules itself. With a delay of
    // 0.5 it comes on the first update at which 0.5 s or more have built up since the timer
    // started.
    void ScheduleOnce(const Selector& selector, float delay) { Schedule(selector, 0, 0, delay); }
    void Unschedule(const Selector& selector);
    void UnscheduleAllSelectors();
    void PauseSchedulerAndActions();
    void ResumeSchedulerAndActions();
    void Cleanup();
    // Called by the scheduler through ICCSelectorProtocol with the scaled frame time. It is
    // virtual through that base, so subclasses can override it.
    void Update(float dt) override;

    // Ordering and bookkeeping.
    virtual int Compare(const CCNode* first, const CCNode* second) const;
    void ReorderChild(CCNode* child, int z);
    int ZOrder() const { return m_nZOrder; }
    void SetZOrder(int z);
    int Tag() const { return m_nTag; }
    void SetTag(int tag) { m_nTag = tag; }
    void ChangedChildTag(CCNode* child, int oldTag, int newTag);
    CCNode* GetChildByTag(int tag) const;
    void SetAdditionalTransform(const CCAffineTransform& t);
    void SetTransform(const CCAffineTransform& t);
    virtual void ForceTransformRefresh();
    virtual bool Init() { return true; }
    virtual bool HasFocus() const { return m_bHasFocus; }
    virtual void SetHasFocus(bool focus) { m_bHasFocus = focus; }
    // Asks the virtual Visible(), so a hidden node refuses focus. SetHasFocus does not consult
    // this; the caller has to.
    virtual bool CanReceiveFocus() const { return Visible(); }
    virtual float VertexZ() const { return m_fVertexZ; }
    // Changes the stored number only; no Notify hook is called, so the object does not move.
    virtual void SetVertexZ(float z) { m_fVertexZ = z; }
    virtual CCPoint AnchorPointInPoints() const { return m_obAnchorPointInPoints; }
    virtual void Draw() {}
    void RemoveFromParent() {}
    void RemoveFromParentAndCleanup(bool) {}
    bool IsRunning() const { return m_bRunning; }
    uint32_t OrderOfArrival() const { return m_uOrderOfArrival; }
    const std::string& Name() const { return m_sName; }
    // The name also appears in the error log when a timer call-back of this node throws, so a
    // distinct one helps to find the culprit.
    void SetName(std::string name) { m_sName = std::move(name); }
    // Held by value and destroyed with the node. Reading it back takes std::any_cast with exactly
    // the type that was stored.
    std::any UserData;
    std::any UserObject;
    // The node shares ownership, so the raw pointer lasts only while this node or another holder
    // keeps the camera. It is null until SetCamera is given one.
    CCCamera* Camera() const { return m_pCamera.get(); }
    void SetCamera(std::shared_ptr<CCCamera> camera) { m_pCamera = std::move(camera); }
    int LocalMaxZForChildren() const { return m_LocalMaxZOrder; }
    int LocalMInZForChildren() const { return m_LocalMinZOrder; }

protected:
    // Shared by all nodes. As a static member that is not inline, it needs exactly one definition
    // in a source file.
    static uint32_t s_globalOrderOfArrival;

    bool m_bIgnoreAnchorPointForPosition = false;
    CCAffineTransform m_sTransform;
    bool m_bInverseDirty = true;
    bool m_bRunning = true;
    bool m_bTransformDirty = false;
    bool m_bReorderChildDirty = false;
    bool m_bWorldTransformIsDirty = true;
    CCAffineTransform m_NodeToWorldTransform;
    float m_fVertexZ = 0;
    uint32_t m_uOrderOfArrival = 0;
    int m_nTag = kCCNodeTagInvalid;
    int m_nZOrder = 0;
    // Has no initialiser here, and neither does m_pScheduler, unlike the fields around them. Each
    // constructor has to set both before anything reads them.
    CCActionManager* m_pActionManager;
    // Raw pointers: the index does not keep the children alive, so an entry must be removed before
    // its child is destroyed.
    std::map<int, std::vector<CCNode*>> m_pChildrenByTag;
    CCNode* m_pParent = nullptr;
    CCScheduler* m_pScheduler;
    CCPoint m_obAnchorPoint, m_obAnchorPointInPoints;
    CCAffineTransform m_sInverse;
    bool m_bHasFocus = false;
    bool m_bAdditionalTransformDirty = false;
    CCAffineTransform m_sAdditionalTransform;
    std::string m_sName;
    // The pair starts as an empty range, with the maximum below the minimum. Any first z replaces
    // both: max(INT32_MIN, 5) and min(INT32_MAX, 5) each give 5. Until then the getters return
    // these extremes.
    int m_LocalMaxZOrder = INT32_MIN;
    int m_LocalMinZOrder = INT32_MAX;
    std::shared_ptr<CCCamera> m_pCamera;
    bool m_bCleaned = false;
};

// The colour protocol: opacity and colour that fade and tint actions drive.
class ICCRGBAProtocol {
public:
    virtual ~ICCRGBAProtocol() = default;
    virtual CCColor3B Color() const = 0;
    virtual void SetColor(CCColor3B color) = 0;
    virtual CCColor3B DisplayedColor() const = 0;
    virtual uint8_t Opacity() const = 0;
    virtual void SetOpacity(uint8_t opacity) = 0;
    virtual uint8_t DisplayedOpacity() const = 0;
    virtual bool IsOpacityModifyRGB() const = 0;
    virtual void SetIsOpacityModifyRGB(bool) = 0;
    virtual bool CascadeColorEnabled() const = 0;
    virtual void SetCascadeColorEnabled(bool) = 0;
    virtual bool CascadeOpacityEnabled() const = 0;
    virtual void SetCascadeOpacityEnabled(bool) = 0;
};

// A node with opacity (the alpha of the object's canvas group) and colour
// (the colour of every graphic below it).
class CCNodeRGBA : public CCNode, public ICCRGBAProtocol {
public:
    bool Init() override;
    // The colour that was set. The displayed colour and displayed opacity are separate fields, so
    // the two kinds of getter can return different values.
    CCColor3B Color() const override { return _realColor; }
    void SetColor(CCColor3B color) override;
    CCColor3B DisplayedColor() const override { return _displayedColor; }
    uint8_t Opacity() const override { return _realOpacity; }
    void SetOpacity(uint8_t opacity) override;
    uint8_t DisplayedOpacity() const override { return _displayedOpacity; }
    // Fixed at false; the setter below ignores its argument.
    bool IsOpacityModifyRGB() const override { return false; }
    void SetIsOpacityModifyRGB(bool) override {}
    bool CascadeColorEnabled() const override { return _cascadeColorEnabled; }
    void SetCascadeColorEnabled(bool v) override { _cascadeColorEnabled = v; }
    bool CascadeOpacityEnabled() const override { return _cascadeOpacityEnabled; }
    void SetCascadeOpacityEnabled(bool v) override { _cascadeOpacityEnabled = v; }

protected:
    uint8_t _displayedOpacity = 255;
    CCColor3B _displayedColor = CCColor3B::White, _realColor = CCColor3B::White;
    bool _cascadeColorEnabled = false, _cascadeOpacityEnabled = false;
};

// Flip flags are stored only; they change nothing on the object.
class CCSprite : public CCNodeRGBA {
public:
    bool FlipX() const { return m_bFlipX; }
    void SetFlipX(bool v) { m_bFlipX = v; }
    bool FlipY() const { return m_bFlipY; }
    void SetFlipY(bool v) { m_bFlipY = v; }

private:
    bool m_bFlipX = false, m_bFlipY = false;
};

// Holds an eye point, a centre and an up vector, and builds a look-at matrix from them on demand.
// The dirty flag spares Locate the work when nothing has changed.
class CCCamera {
public:
    CCCamera() { Restore(); }
    bool Init() {
        Restore();
        return true;
    }
    void Restore();
    void SetEyeXyz(float x, float y, float z);
    void SetCenterXyz(float x, float y, float z);
    void SetUpXyz(float x, float y, float z);
    void GetEyeXyz(float& x, float& y, float& z) const;
    void GetCenterXyz(float& x, float& y, float& z) const;
    void GetUpXyz(float& x, float& y, float& z) const;
    bool Dirty() const { return m_bDirty; }
    // Rebuilds the look-at matrix when dirty.
    void Locate();
    // Returns the matrix as last built and does not call Locate itself, so call Locate first after
    // changing the eye, centre or up vector. The reference lives only as long as the camera.
    const Matrix& LookupMatrix() const { return m_lookupMatrix; }
    static float GetZEye() { return 1.1920929e-7f; }
    std::string ToString() const;

private:
    bool m_bDirty = false;
    float m_fCenterX = 0, m_fCenterY = 0, m_fCenterZ = 0;
    float m_fEyeX = 0, m_fEyeY = 0, m_fEyeZ = 0;
    float m_fUpX = 0, m_fUpY = 0, m_fUpZ = 0;
    Matrix m_lookupMatrix = Matrix::Identity;
};

// The library's messages go nowhere.
struct CCLog {
    // Accepts any arguments and drops them. The caller still evaluates them, so an expensive
    // expression in a log call keeps its cost.
    template <class... Args>
    static void Log(Args&&...) {}
};

// Blend-factor and depth-function numbers of the drawing interface.
struct CCOGLES {
    static constexpr int GL_ZERO = 0, GL_ONE = 1, GL_SRC_COLOR = 768, GL_ONE_MINUS_SRC_COLOR = 769,
                         GL_SRC_ALPHA = 770, GL_ONE_MINUS_SRC_ALPHA = 771, GL_DST_ALPHA = 772,
                         GL_ONE_MINUS_DST_ALPHA = 773, GL_DST_COLOR = 774, GL_ONE_MINUS_DST_COLOR = 775,
                         GL_SRC_ALPHA_SATURATE = 776, GL_NEVER = 512;
    // Ordinary variables, unlike the constants above, so they cannot serve as case labels or
    // template arguments.
    static inline int GL_LESS = 513, GL_EQUAL = 514, GL_LEQUAL = 515, GL_GREATER = 516, GL_NOTEQUAL = 517,
                      GL_GEQUAL = 518, GL_ALWAYS = 519;
    static Blend GetBlendFactor(int glBlendFactor);
};

}  // namespace actions
