/*
 * Routes engine events to an outside script through one proxy interface. An engine hook on the
 * binder or on a notifier wraps the event in a lambda and gives it to Forward; a notifier's
 * Forward passes it to its binder, whose Forward obtains the proxy and runs the lambda on it. The
 * binder owns the proxy, so notifiers that refer to the same binder reach the same script. Apart
 * from this, DestroyListener keeps callbacks for the end of an object, and ObjectArray keeps
 * references.
 */
#pragma once
// Lets behaviour written for an outside script host drive scene objects. A
// ScriptBehaviourBinder stands for one script and gets its proxy from a
// process-wide factory that the host installs; notifier components forward
// further engine events to that proxy. The game ships no host, so the factory
// stays empty and every forwarding is skipped.

#include "engine/input/collider_2d.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "framework/core/object_pool.h"
#include "framework/plugins/reflection.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
// A declaration is enough here, since OnRenderImage takes render textures only by reference and
// pointer.
class RenderTexture;
}

namespace framework::plugins {

// What a script host receives. Every operation does nothing unless the host overrides it.
class IScriptBehaviourProxy {
public:
    // Has to be virtual: the binder deletes the host's class through a unique_ptr to this
    // interface.
    virtual ~IScriptBehaviourProxy() = default;
    // The host's own object for the script, for hosts that hand it around.
    virtual void* GetScriptHandle() { return nullptr; }
    // The steps from OnCreate to OnDestroy come from ScriptBehaviourBinder itself and need no
    // notifier.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Editor-only steps: the game has no editor and never calls them.
    virtual void UpdateInEditor() {}
    virtual void OnDrawGizmos() {}
    virtual void OnDrawGizmosSelected() {}
    virtual void OnGUI() {}
    // The three pool steps also come straight from the binder, through IPoolable. The spawner is
    // passed on as received, without a test for null.
    virtual void OnPooledAlloc(engine::Component* /*spawner*/) {}
    virtual void OnPooledGet() {}
    virtual void OnPooledRelease() {}
    // The binder does not forward frame steps by itself: Update and LateUpdate arrive only through
    // a notifier that refers to it.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnKeyFrameI(int) {}
    virtual void OnKeyFrameS(const std::string&) {}
    // The proxy works on the same event object that the engine handed to the notifier, so changes
    // made to it are visible to the sender.
    virtual void OnPointerClick(engine::PointerEvent&) {}
    virtual void OnPointerDown(engine::PointerEvent&) {}
    virtual void OnPointerUp(engine::PointerEvent&) {}
    virtual void OnPointerEnter(engine::PointerEvent&) {}
    virtual void OnPointerExit(engine::PointerEvent&) {}
    virtual void OnScroll(engine::PointerEvent&) {}
    virtual void OnBeginDrag(engine::PointerEvent&) {}
    virtual void OnDrag(engine::PointerEvent&) {}
    virtual void OnEndDrag(engine::PointerEvent&) {}
    // Takes no argument: LevelLoadNotifier leaves out the scene that the signal carries.
    virtual void OnSceneLoaded() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    // The further events that notifiers forward (script_notifiers.h).
    virtual void FixedUpdate() {}
    virtual void OnAnimatorStateEnter(engine::Component& /*dispatcher*/, int /*stateHash*/, float /*speed*/) {
    }
    virtual void OnAnimatorStateExit(engine::Component& /*dispatcher*/, int /*stateHash*/) {}
    virtual void OnInitializePotentialDrag(engine::PointerEvent&) {}
    virtual void OnDrop(engine::PointerEvent&) {}
    virtual void OnMove(glm::vec2 /*direction*/) {}
    virtual void OnCancel() {}
    virtual void OnDeselect(engine::PointerEvent&) {}
    virtual void OnSelect(engine::PointerEvent&) {}
    virtual void OnSubmit() {}
    virtual void OnUpdateSelected() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnCollisionStay2D(engine::Collider2D&) {}
    virtual void OnCollisionEnter2D(engine::Collider2D&) {}
    virtual void OnCollisionExit2D(engine::Collider2D&) {}
    virtual void OnTriggerEnter2D(engine::Collider2D&) {}
    virtual void OnTriggerExit2D(engine::Collider2D&) {}
    virtual void OnTriggerStay2D(engine::Collider2D&) {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnPostRender() {}
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    // The destination is a pointer and can be null, unlike the source, so an override has to allow
    // for that.
    virtual void OnRenderImage(engine::RenderTexture& /*source*/, engine::RenderTexture* /*destination*/) {}
    virtual void OnRenderObject() {}
    virtual void OnWillRenderObject() {}
    virtual void OnBecameInvisible() {}
    virtual void OnBecameVisible() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnCanvasHierarchyChanged() {}
    virtual void OnDidApplyAnimationProperties() {}
    virtual void OnRectTransformDimensionsChange() {}
};

// A name paired with a scene object. A new member counts as a field of the struct only when it is
// listed in STRUCT_FIELDS too.
struct ScriptBindItem {
    std::string name;
    engine::Ref<engine::Object> obj;
    STRUCT_FIELDS(ScriptBindItem, name, obj)
};

// Owns the proxy of one script and is the single way to it. The proxy outlives the forwarded
// OnDestroy, since it is released only with the binder.
class ScriptBehaviourBinder : public engine::Component, public IPoolable {
    COMPONENT(ScriptBehaviourBinder, engine::Component)

public:
    using ProxyCreator = std::function<std::unique_ptr<IScriptBehaviourProxy>(ScriptBehaviourBinder&)>;
    // One factory serves all binders of the process. A binder created before it is installed picks
    // it up at its next forwarded event, and its script has then missed the earlier ones, such as
    // OnCreate.
    static inline ProxyCreator proxyCreator;

    // The factory receives the binder by reference, so it can read these public fields to decide
    // which proxy to make.
    std::string scriptName;
    engine::Ref<engine::Object> scriptAssets;
    std::vector<ScriptBindItem> bindItems;
    FIELDS(scriptName, scriptAssets, bindItems)

    // The proxy, made by the factory on first use; none while there is no factory.
    IScriptBehaviourProxy* proxy();
    int ReleaseFrame() const override { return 0; }

    void OnPooledAlloc(engine::Component* spawner) override {
        // Capturing by reference is enough here and in the other forwards, because the lambda runs
        // before Forward returns and is not stored.
        Forward([&](auto& p) { p.OnPooledAlloc(spawner); });
    }
    void OnPooledGet() override {
        Forward([](auto& p) { p.OnPooledGet(); });
    }
    void OnPooledRelease() override {
        Forward([](auto& p) { p.OnPooledRelease(); });
    }

    // Without a proxy the event is dropped, not kept for later. The method is public because
    // notifiers, which do not derive from this class, call it too. The lambda's auto parameter
    // becomes IScriptBehaviourProxy, so the call inside it is virtual and reaches the host's
    // override.
    template <class F>
    void Forward(F call) {
        if (auto* p = proxy()) call(*p);
    }

protected:
    // With a factory in place this makes the proxy, unless an earlier event or a direct call to
    // proxy() already did.
    void OnCreate() override {
        Forward([](auto& p) { p.OnCreate(); });
    }
    void OnEnable() override {
        Forward([](auto& p) { p.OnEnable(); });
    }
    void OnStart() override {
        Forward([](auto& p) { p.OnStart(); });
    }
    void OnDisable() override {
        Forward([](auto& p) { p.OnDisable(); });
    }
    // Goes through proxy() like the other steps, so if the factory came late this can be the first
    // event a new proxy gets.
    void OnDestroy() override {
        Forward([](auto& p) { p.OnDestroy(); });
    }

private:
    // Once made, it is not replaced: a later change of proxyCreator affects only binders that have
    // no proxy yet.
    std::unique_ptr<IScriptBehaviourProxy> _proxy;
};

// Base of the notifiers: forwards to its binder's proxy; without a binder, nothing.
class EventNotifier : public engine::Component {
    COMPONENT(EventNotifier, engine::Component)

public:
    // The link is set explicitly and the binder may sit on another object; nothing searches this
    // object for one.
    engine::Ref<ScriptBehaviourBinder> binder;
    FIELDS(binder)

protected:
    // An event passes two tests: this one for the binder and the binder's own for the proxy.
    // Failing either drops it silently, so a notifier works the same way with or without a host.
    template <class F>
    void Forward(F call) {
        if (auto* b = binder.get()) b->Forward(call);
    }
};

// One component for one frame step: a script that needs both Update and LateUpdate needs both
// notifiers, each with its binder set.
class UpdateNotifier : public EventNotifier {
    COMPONENT(UpdateNotifier, EventNotifier)

protected:
    void Update() override {
        Forward([](auto& p) { p.Update(); });
    }
};

class LateUpdateNotifier : public EventNotifier {
    COMPONENT(LateUpdateNotifier, EventNotifier)

protected:
    void LateUpdate() override {
        Forward([](auto& p) { p.LateUpdate(); });
    }
};

// Passes on the engine's application hooks under the proxy's names: OnQuitting, for example,
// arrives as OnApplicationQuit. The focus and pause flags keep their value, true meaning focused
// or paused.
class ApplicationNotifier : public EventNotifier {
    COMPONENT(ApplicationNotifier, EventNotifier)

protected:
    void OnFocus(bool focused) override {
        Forward([&](auto& p) { p.OnApplicationFocus(focused); });
    }
    void OnPause(bool paused) override {
        Forward([&](auto& p) { p.OnApplicationPause(paused); });
    }
    void OnQuitting() override {
        Forward([](auto& p) { p.OnApplicationQuit(); });
    }
};

// Scene loads come from a signal of the world and not from a virtual hook, so this notifier has to
// manage a connection of its own.
class LevelLoadNotifier : public EventNotifier {
    COMPONENT(LevelLoadNotifier, EventNotifier)

protected:
    void OnCreate() override;
    // The handler captures this, so it must be taken off the world's signal before the notifier is
    // gone.
    void OnDestroy() override { loaded_.Disconnect(); }

private:
    engine::Connection loaded_;
};

// Receives the key-frame calls that animation clips make by name.
class AnimationEventNotifier : public EventNotifier {
    COMPONENT(AnimationEventNotifier, EventNotifier)

public:
    void OnKeyFrameI(int value) {
        Forward([&](auto& p) { p.OnKeyFrameI(value); });
    }
    // The proxy gets a reference to this local copy, valid only during the call; a script that
    // needs the text later has to copy it.
    void OnKeyFrameS(std::string value) {
        Forward([&](auto& p) { p.OnKeyFrameS(value); });
    }
    // Callers look the methods up by these strings, so renaming a C++ method must leave its string
    // as it is, or clips that use it no longer find it.
    MEMBERS(m) {
        m.Method<&Self::OnKeyFrameI>("OnKeyFrameI");
        m.Method<&Self::OnKeyFrameS>("OnKeyFrameS");
    }
};

// Each handler interface brings one pointer event, and its override passes the event to the proxy
// method of the same name. To forward a further kind, add the interface, the override and the
// proxy method together.
class PointerEventNotifier : public EventNotifier,
                             public engine::PointerClickHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler,
                             public engine::ScrollHandler {
    COMPONENT(PointerEventNotifier, EventNotifier)

public:
    void OnPointerClick(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnPointerClick(e); });
    }
    void OnPointerDown(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnPointerDown(e); });
    }
    void OnPointerUp(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnPointerUp(e); });
    }
    void OnPointerEnter(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnPointerEnter(e); });
    }
    void OnPointerExit(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnPointerExit(e); });
    }
    void OnScroll(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnScroll(e); });
    }
};

class DragEventNotifier : public EventNotifier,
                          public engine::PotentialDragHandler,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::DropHandler,
                          public engine::EndDragHandler {
    COMPONENT(DragEventNotifier, EventNotifier)

public:
    // The one drag step whose name differs: the proxy receives it as OnInitializePotentialDrag.
    void OnPotentialDrag(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnInitializePotentialDrag(e); });
    }
    void OnDrop(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnDrop(e); });
    }
    void OnBeginDrag(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnBeginDrag(e); });
    }
    void OnDrag(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnDrag(e); });
    }
    void OnEndDrag(engine::PointerEvent& e) override {
        Forward([&](auto& p) { p.OnEndDrag(e); });
    }
};

// Runs callbacks, in the order added, when its object is destroyed.
class DestroyListener : public engine::Component {
    // An object needs only one listener, since ListenerDestroy reuses the one it finds. Callbacks
    // run from OnDestroy, which takes them out of the list, so each entry runs at most once.
    COMPONENT(DestroyListener, engine::Component)

public:
    // The object's listener (added when it has none) with the callback;
    // dropping the connection takes the callback out again.
    [[nodiscard]] static engine::Connection ListenerDestroy(engine::Object& object,
                                                            std::function<void()> callback,
                                                            engine::Tracked* target = nullptr);
    // `target` is the object the callback belongs to, for ClearDelegateByTargetType.
    [[nodiscard]] engine::Connection AddDestroyListener(std::function<void()> callback,
                                                        engine::Tracked* target = nullptr);
    // Takes out every callback whose target is a T.
    template <class T>
    void ClearDelegateByTargetType() {
        // A lambda without captures converts to a plain function pointer, so only this test
        // depends on T and ClearWhere need not be a template. The cast also matches targets of
        // classes derived from T.
        ClearWhere([](engine::Tracked& t) { return dynamic_cast<T*>(&t) != nullptr; });
    }

protected:
    void OnDestroy() override;

private:
    void ClearWhere(bool (*matches)(engine::Tracked&));
    // Each entry is held by its own shared_ptr, so a connection can refer to it weakly and still
    // find it after the list has grown or lost other entries.
    struct Entry {
        std::function<void()> callback;
        engine::Ref<engine::Tracked> target;
    };
    // Made with the component and not replaced afterwards, so the methods use it without a null
    // test. It is shared so that connections can tell whether the list still exists.
    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> entries_ =
        std::make_shared<std::vector<std::shared_ptr<Entry>>>();
};

// A list of object references kept for the scene.
class ObjectArray : public engine::Component {
    COMPONENT(ObjectArray, engine::Component)

public:
    // Order and duplicates stay as set, and a reader has to allow for an element that yields null.
    std::vector<engine::Ref<engine::Object>> array;
    FIELDS(array)
};

}  // namespace framework::plugins
