#pragma once
// Actions that complete in a single step: call-backs, which most animations
// end with, and one-shot changes of visibility, position and flips.
//
// A call-back acts at its first step; inside a sequence that is the frame in
// which the action before it reaches its end. A call-back given an owner is
// skipped once the owner has been destroyed, so an animation that outlives
// the component that started it calls nothing on it.

#include "actions/action.h"
#include "actions/cc_point.h"
#include "engine/scene/ref.h"

#include <any>
#include <functional>
#include <string>

namespace actions {

class CCCallFunc : public CCActionInstant {
public:
    CCCallFunc() = default;
    explicit CCCallFunc(std::function<void()> callFunc, engine::Ref<engine::Tracked> owner = {})
        : m_pCallFunc(std::move(callFunc)), m_owner(std::move(owner)) {}

    void Update(float) override;
    // Invokes the call-back, when there is one and its owner still exists.
    virtual void Execute();
    std::shared_ptr<CCFiniteTimeAction> Reverse() override { return AsFinite(Copy()); }

    // A name for the call-back, for whoever builds actions from data; copies keep it.
    std::string m_scriptFuncName;

protected:
    CC_ACTION_COPY(CCCallFunc)
    void CopyInto(CCAction& zone) const override;
    bool OwnerGone() const { return m_owner.IsStale(); }

    std::function<void()> m_pCallFunc;
    engine::Ref<engine::Tracked> m_owner;
};

// Calls back with the node it runs on.
class CCCallFuncN : public CCCallFunc {
public:
    using NodeCallback = std::function<void(CCNode*)>;
    CCCallFuncN() = default;
    explicit CCCallFuncN(NodeCallback callFunc, engine::Ref<engine::Tracked> owner = {}) {
        m_owner = std::move(owner);
        InitWithTarget(std::move(callFunc));
    }
    bool InitWithTarget(NodeCallback callFunc) {
        m_pCallFuncN = std::move(callFunc);
        return true;
    }
    void Execute() override;

protected:
    CC_ACTION_COPY(CCCallFuncN)
    void CopyInto(CCAction& zone) const override;

    NodeCallback m_pCallFuncN;
};

// Calls back with the node it runs on and a piece of data.
class CCCallFuncND : public CCCallFuncN {
public:
    using NodeDataCallback = std::function<void(CCNode*, const std::any&)>;
    CCCallFuncND(NodeDataCallback callFunc, std::any data, engine::Ref<engine::Tracked> owner = {}) {
        m_owner = std::move(owner);
        InitWithTarget(std::move(callFunc), std::move(data));
    }
    bool InitWithTarget(NodeDataCallback callFunc, std::any data) {
        m_pCallFuncND = std::move(callFunc);
        m_pData = std::move(data);
        return true;
    }
    void Execute() override;

protected:
    CC_ACTION_COPY(CCCallFuncND)
    void CopyInto(CCAction& zone) const override;

    NodeDataCallback m_pCallFuncND;
    std::any m_pData;
};

// Calls back with a stored object.
class CCCallFuncO : public CCCallFunc {
public:
    using ObjectCallback = std::function<void(const std::any&)>;
    CCCallFuncO() = default;
    CCCallFuncO(ObjectCallback callFunc, std::any object, engine::Ref<engine::Tracked> owner = {}) {
        m_owner = std::move(owner);
        InitWithTarget(std::move(callFunc), std::move(object));
    }
    bool InitWithTarget(ObjectCallback callFunc, std::any object) {
        m_pCallFuncO = std::move(callFunc);
        m_pObject = std::move(object);
        return true;
    }
    const std::any& Object() const { return m_pObject; }
    void SetObject(std::any object) { m_pObject = std::move(object); }
    void Execute() override;

protected:
    CC_ACTION_COPY(CCCallFuncO)
    void CopyInto(CCAction& zone) const override;

    ObjectCallback m_pCallFuncO;
    std::any m_pObject;
};

class CCShow : public CCActionInstant {
public:
    void StartWithTarget(CCNode* target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCShow)
};

class CCHide : public CCActionInstant {
public:
    void StartWithTarget(CCNode* target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCHide)
};

class CCToggleVisibility : public CCActionInstant {
public:
    void StartWithTarget(CCNode* target) override;

protected:
    CC_ACTION_COPY(CCToggleVisibility)
};

class CCPlace : public CCActionInstant {
public:
    CCPlace() = default;
    CCPlace(float x, float y) { CCPlace::InitWithPosition(CCPoint(x, y)); }
    virtual bool InitWithPosition(CCPoint position) {
        m_tPosition = position;
        return true;
    }
    void StartWithTarget(CCNode* target) override;

protected:
    CC_ACTION_COPY(CCPlace)
    void CopyInto(CCAction& zone) const override;

    CCPoint m_tPosition;
};

// Would remove its node from the parent; nodes have no parents here.
class CCRemoveSelf : public CCActionInstant {
public:
    CCRemoveSelf() = default;
    explicit CCRemoveSelf(bool isNeedCleanUp) { Init(isNeedCleanUp); }
    bool Init(bool isNeedCleanUp) {
        m_bIsNeedCleanUp = isNeedCleanUp;
        return true;
    }

protected:
    CC_ACTION_COPY(CCRemoveSelf)
    void CopyInto(CCAction& zone) const override;

    bool m_bIsNeedCleanUp = true;
};

// Sets the flip flag of a CCSprite; any other node is refused with
// std::logic_error (FlipX) or std::bad_cast (FlipY).
class CCFlipX : public CCActionInstant {
public:
    CCFlipX() = default;
    explicit CCFlipX(bool flip) { CCFlipX::InitWithFlipX(flip); }
    virtual bool InitWithFlipX(bool flip) {
        m_bFlipX = flip;
        return true;
    }
    void StartWithTarget(CCNode* target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCFlipX)
    void CopyInto(CCAction& zone) const override;

    bool m_bFlipX = false;
};

class CCFlipY : public CCActionInstant {
public:
    CCFlipY() = default;
    explicit CCFlipY(bool flip) { CCFlipY::InitWithFlipY(flip); }
    virtual bool InitWithFlipY(bool flip) {
        m_bFlipY = flip;
        return true;
    }
    void StartWithTarget(CCNode* target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

protected:
    CC_ACTION_COPY(CCFlipY)
    void CopyInto(CCAction& zone) const override;

    bool m_bFlipY = false;
};

// A filler that does nothing and is done at once; a spawn pairs a lone action with it.
class CCExtraAction : public CCFiniteTimeAction {
public:
    void Step(float) override {}
    void Update(float) override {}
    std::shared_ptr<CCFiniteTimeAction> Reverse() override { return std::make_shared<CCExtraAction>(); }

protected:
    std::shared_ptr<CCAction> CopyAction() const override { return std::make_shared<CCExtraAction>(); }
};

}  // namespace actions
