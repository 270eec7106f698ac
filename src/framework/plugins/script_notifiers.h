#pragma once
// The notifiers for the engine events beyond the frame steps and the pointer:
// a fixed step, animator states, keyboard navigation, the mouse over scene
// objects, 2D contacts, changes of the tree and of the UI around an object,
// drawing, screen effects and visibility. Each forwards to its binder's proxy.
// The engine is flat: it has no 3D contacts, character controllers, joints or
// particle collisions, and so no notifiers for them.

#include "engine/anim/animator.h"
#include "engine/input/pointer_event.h"
#include "engine/input/trigger_system.h"
#include "engine/render/camera.h"
#include "engine/scene/hierarchy_events.h"
#include "framework/plugins/script_binding.h"

#include <string>
#include <string_view>
#include <vector>

namespace framework::plugins {

// Steps at the fixed rate of 50 a second of game time, however the frames fall.
class FixedUpdateNotifier : public EventNotifier {
    COMPONENT(FixedUpdateNotifier, EventNotifier)

public:
    static constexpr double kFixedStep = 0.02;

protected:
    void Update() override;

private:
    double pending_ = 0;
};

// Tells the proxy of states entered and left by the animator on its object,
// for each AnimatorEventDispatcher there.
class AnimatorEventNotifiler : public EventNotifier {
    COMPONENT(AnimatorEventNotifiler, EventNotifier)

public:
    void OnAnimatorStateEnter(engine::Component& dispatcher, int stateHash, float speed) {
        Forward([&](auto& p) { p.OnAnimatorStateEnter(dispatcher, stateHash, speed); });
    }
    void OnAnimatorStateExit(engine::Component& dispatcher, int stateHash) {
        Forward([&](auto& p) { p.OnAnimatorStateExit(dispatcher, stateHash); });
    }
};

// Attached to one state of the animator on its object: entering it reports
// the state's name hash and speed, leaving it the hash of its full path, to
// the object's AnimatorEventNotifiler, with this dispatcher's parameters.
class AnimatorEventDispatcher : public engine::Component {
    COMPONENT(AnimatorEventDispatcher, engine::Component)

public:
    std::string state;
    std::string action;
    int paramInt = 0;
    float paramFloat = 0;
    std::string paramString;
    FIELDS(state, action, paramInt, paramFloat, paramString)

    // The animator's hash of a name, and a state's full path in its one layer.
    static int StringToHash(std::string_view text);
    static std::string FullPath(std::string_view stateName) { return "Base Layer." + std::string(stateName); }

    const std::string& GetAction() const { return action; }
    int GetActionHash() const { return StringToHash(action); }
    int GetParamInt() const { return paramInt; }
    float GetParamFloat() const { return paramFloat; }
    const std::string& GetParamString() const { return paramString; }
    int GetParamStringHash() const { return StringToHash(paramString); }
    // The state last entered or left.
    const engine::AnimatorState& currentStateInfo() const { return currentStateInfo_; }

protected:
    void OnCreate() override;
    void OnDestroy() override { changed_.Disconnect(); }

private:
    void StateChanged(const std::string& now);
    engine::Connection changed_;
    std::string last_;
    engine::AnimatorState currentStateInfo_;
};

// Arrow keys on the selected object, as a direction.
class AxisEventNotifier : public EventNotifier, public engine::KeyboardHandler {
    COMPONENT(AxisEventNotifier, EventNotifier)

public:
    void OnTextInput(std::string_view) override {}
    void OnComposition(std::string_view) override {}
    void OnKey(std::string_view key) override;
};

// Selection and the keys that submit or cancel on the selected object, and
// each frame while it stays selected.
class BaseEventNotifier : public EventNotifier,
                          public engine::SelectHandler,
                          public engine::DeselectHandler,
                          public engine::KeyboardHandler {
    COMPONENT(BaseEventNotifier, EventNotifier)

public:
    void OnSelect(engine::PointerEvent& e) override;
    void OnDeselect(engine::PointerEvent& e) override;
    void OnTextInput(std::string_view) override {}
    void OnComposition(std::string_view) override {}
    void OnKey(std::string_view key) override;

protected:
    void Update() override;

private:
    bool selected_ = false;
};

// The mouse (or a finger) on a scene object: down, drag while held, enter,
// exit, over each frame while inside, up, and up over the object it went down on.
class MouseNotifiler : public EventNotifier,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerEnterHandler,
                       public engine::PointerExitHandler,
                       public engine::PointerClickHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler {
    COMPONENT(MouseNotifiler, EventNotifier)

public:
    void OnPointerDown(engine::PointerEvent&) override;
    void OnPointerUp(engine::PointerEvent&) override;
    void OnPointerEnter(engine::PointerEvent&) override;
    void OnPointerExit(engine::PointerEvent&) override;
    void OnPointerClick(engine::PointerEvent&) override;
    void OnBeginDrag(engine::PointerEvent&) override {}
    void OnDrag(engine::PointerEvent&) override;

protected:
    void Update() override;

private:
    bool over_ = false;
    bool down_ = false;
};

// Solid 2D contacts: begins, each frame while it lasts, ends.
class Collision2DNotifier : public EventNotifier, public engine::CollisionHandler {
    COMPONENT(Collision2DNotifier, EventNotifier)

public:
    void OnCollisionEnter(engine::Collider2D& other) override;
    void OnCollisionExit(engine::Collider2D& other) override;

protected:
    void Update() override;

private:
    std::vector<engine::Ref<engine::Collider2D>> touching_;
};

// 2D triggers: entered, each frame while inside, left.
class Trigger2DNotifier : public EventNotifier, public engine::TriggerHandler {
    COMPONENT(Trigger2DNotifier, EventNotifier)

public:
    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider2D& other) override;

protected:
    void Update() override;

private:
    std::vector<engine::Ref<engine::Collider2D>> inside_;
};

class TransformChangedNotifier : public EventNotifier, public engine::HierarchyHandler {
    COMPONENT(TransformChangedNotifier, EventNotifier)

public:
    void OnTransformChildrenChanged() override {
        Forward([](auto& p) { p.OnTransformChildrenChanged(); });
    }
    void OnTransformParentChanged() override {
        Forward([](auto& p) { p.OnTransformParentChanged(); });
    }
    void OnBeforeTransformParentChanged() override {
        Forward([](auto& p) { p.OnBeforeTransformParentChanged(); });
    }
};

// The UI around the object: canvas groups, the canvases above it, values an
// animation sets, and the rectangle's size.
class UIBehaviourNotifier : public EventNotifier,
                            public engine::UIChangeHandler,
                            public engine::RectChangeHandler {
    COMPONENT(UIBehaviourNotifier, EventNotifier)

public:
    void OnCanvasGroupChanged() override {
        Forward([](auto& p) { p.OnCanvasGroupChanged(); });
    }
    void OnCanvasHierarchyChanged() override {
        Forward([](auto& p) { p.OnCanvasHierarchyChanged(); });
    }
    void OnDidApplyAnimationProperties() override {
        Forward([](auto& p) { p.OnDidApplyAnimationProperties(); });
    }
    void OnRectTransformDimensionsChange() override {
        Forward([](auto& p) { p.OnRectTransformDimensionsChange(); });
    }
};

// Drawing: on a camera, before it culls and draws, after it has drawn, and
// when a screen effect makes its final image; on anything else, before and
// after each camera that sees its layer draws.
class RenderNotifier : public EventNotifier {
    COMPONENT(RenderNotifier, EventNotifier)

protected:
    void OnEnable() override { Watch(); }
    void OnDisable() override { watched_.clear(); }
    void Update() override { Watch(); }

private:
    // Follows the cameras that are there now.
    void Watch();
    std::vector<engine::Connection> watched_;
    std::vector<engine::Ref<engine::Camera>> cameras_;
};

// Whether any enabled camera sees a drawable of its object, told on a change
// after each frame's updates.
class VisibleNotifier : public EventNotifier {
    COMPONENT(VisibleNotifier, EventNotifier)

protected:
    void LateUpdate() override;

private:
    bool visible_ = false;
};

// Gizmos are drawn only in an editor, which the game has none of.
class GizmosNotifier : public EventNotifier {
    COMPONENT(GizmosNotifier, EventNotifier)
};

}  // namespace framework::plugins
