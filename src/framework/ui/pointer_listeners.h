#pragma once
// Listener components that turn the pointer events on a UI object into
// callbacks registered from code. The simple members report one kind of
// event each; the click listener reports taps only and the long-press
// listener long presses only, both passing drags on to a scroll rect so that
// a list can still be scrolled from its items. UIEventListenerMgr attaches
// and detaches them.
//
// A callback stays registered while its connection lives. When the last
// callback is disconnected one by one, the listener removes itself.

#include "engine/input/pointer_event.h"
#include "engine/scene/signal.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/pointer_gestures.h"

#include <functional>

namespace framework::ui {

class PointerEventListener : public engine::Component {
    COMPONENT(PointerEventListener, engine::Component)

public:
    using EventListenerDeleg = std::function<void(engine::Object&, engine::PointerEvent&)>;

    // The same callback may be added twice; each connection removes its own.
    [[nodiscard]] engine::Connection AddEventCBFunc(EventListenerDeleg callback);
    void RemoveEventALLCBF() { callbacks_.Clear(); }
    bool HasCallbacks() const { return !callbacks_.empty(); }
    void SetScrollRect(engine::ScrollRect* scrollRect) { scrollRect_.Reset(scrollRect); }

protected:
    // Calls every callback in registration order with this object and the event.
    void NotifyEventCBFunc(engine::PointerEvent& event) { callbacks_(object(), event); }
    engine::ScrollRect* scrollRect() const { return scrollRect_.get(); }
    void OnDestroy() override { callbacks_.Clear(); }

private:
    engine::Signal<engine::Object&, engine::PointerEvent&> callbacks_;
    engine::Ref<engine::ScrollRect> scrollRect_;
};

// One listener per event kind, each reporting every event of its kind.
#define LL_SIMPLE_LISTENER(Class, Handler, Method)                                      \
    class Class : public PointerEventListener, public engine::Handler {                 \
        COMPONENT(Class, PointerEventListener)                                          \
                                                                                        \
    public:                                                                             \
        void Method(engine::PointerEvent& event) override { NotifyEventCBFunc(event); } \
    };

LL_SIMPLE_LISTENER(PointerDownListener, PointerDownHandler, OnPointerDown)
LL_SIMPLE_LISTENER(PointerUpListener, PointerUpHandler, OnPointerUp)
LL_SIMPLE_LISTENER(PointerEnterListener, PointerEnterHandler, OnPointerEnter)
LL_SIMPLE_LISTENER(PointerExitListener, PointerExitHandler, OnPointerExit)
LL_SIMPLE_LISTENER(BeginDragListener, BeginDragHandler, OnBeginDrag)
LL_SIMPLE_LISTENER(DragListener, DragHandler, OnDrag)
LL_SIMPLE_LISTENER(EndDragListener, EndDragHandler, OnEndDrag)
LL_SIMPLE_LISTENER(SelectListener, SelectHandler, OnSelect)
#undef LL_SIMPLE_LISTENER

// What the tap and long-press listeners share: a press timed in frame time,
// drags passed on to a scroll rect (so a list scrolls from its items), and
// whether the drag has drifted beyond the tap tolerance.
class PressListener : public PointerEventListener,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
    COMPONENT(PressListener, PointerEventListener)

public:
    float DEFAULT_CLICK_TIME = UIEventListenerMgr::LimitClickTime;
    FIELDS(DEFAULT_CLICK_TIME)

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

protected:
    void Update() override;
    // The press has been held for another frame; the drag has left the tolerance.
    virtual void Held() {}
    virtual void DriftedOut() {}

    TapTolerance tolerance_;
    bool isPointerDown_ = false;
    bool isOutLimit_ = false;
    float pointerDownTimePassed_ = 0;
};

// Reports a tap: a press shorter than the click time whose drag, if any,
// stayed within the tolerance. Tints its button while held.
class PointerClickListener : public PressListener, public engine::PointerClickHandler {
    COMPONENT(PointerClickListener, PressListener)

public:
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

protected:
    void Held() override;
    void DriftedOut() override;

private:
    bool isDrag_ = false;
};

// Reports a press held longer than the click time without drifting out of
// the tolerance, once per press.
class PointerLongDownListener : public PressListener {
    COMPONENT(PointerLongDownListener, PressListener)

public:
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

protected:
    void Held() override;

private:
    engine::PointerEvent pointerEventData_;
};

namespace UIEventListenerMgr {

// The object's listener of kind T, added when missing; none for no object.
template <class T>
T* AddEventListener(engine::Object* object) {
    if (!object) return nullptr;
    if (auto* existing = object->Get<T>()) return existing;
    return &object->Add<T>();
}

// Adds the listener when missing, gives it the scroll rect when one is given,
// and registers the callback; an empty connection for no object.
template <class T>
[[nodiscard]] engine::Connection RegisterEventListener(engine::Object* object,
                                                       PointerEventListener::EventListenerDeleg callback,
                                                       engine::ScrollRect* scrollRect = nullptr) {
    T* listener = AddEventListener<T>(object);
    if (!listener) return {};
    if (scrollRect) listener->SetScrollRect(scrollRect);
    return listener->AddEventCBFunc(std::move(callback));
}

template <class T>
void RemoveEventListener(engine::Object* object) {
    if (T* listener = object ? object->Get<T>() : nullptr) object->world().DestroyNow(*listener);
}

template <class T>
void ClearEventCallBack(engine::Object* object) {
    if (T* listener = object ? object->Get<T>() : nullptr) listener->RemoveEventALLCBF();
}

template <class T>
void SetEnableEventListener(engine::Object* object, bool enabled) {
    if (T* listener = object ? object->Get<T>() : nullptr) listener->SetEnabled(enabled);
}

// Destroys every listener of any kind on the object at once.
void ClearAllEventListener(engine::Object* object);

}  // namespace UIEventListenerMgr

}  // namespace framework::ui
