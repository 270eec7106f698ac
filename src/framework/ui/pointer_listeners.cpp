/*
 * Runs the press, tap and long-press logic behind the UI listeners. PressListener starts a clock
 * on pointer down, advances it in Update and calls Held each frame while the press lasts; drags go
 * to the scroll rect, if one is set, and are measured against the tolerance. The subclasses build
 * on that shared state: the tap listener decides when the press ends, the long-press listener
 * decides from Held while it is still going on.
 */
#include "framework/ui/pointer_listeners.h"

#include <memory>

namespace framework::ui {

engine::Connection PointerEventListener::AddEventCBFunc(EventListenerDeleg callback) {
    auto connection = std::make_shared<engine::Connection>(callbacks_.Connect(std::move(callback)));
    engine::Ref<PointerEventListener> self(this);
    return engine::Connection([connection, self] {
        connection->Disconnect();
        PointerEventListener* listener = self.get();
        // The listener may have been destroyed before its connection is dropped, so the Ref is
        // tested first. With two callbacks, the first disconnect leaves the listener in place and
        // the second destroys it.
        if (listener && !listener->HasCallbacks()) listener->world().DestroyNow(*listener);
    });
}

// ---- Presses ----

void PressListener::OnPointerDown(engine::PointerEvent&) {
    pointerDownTimePassed_ = 0;
    isPointerDown_ = true;
    isOutLimit_ = false;
}

void PressListener::OnBeginDrag(engine::PointerEvent& event) {
    isOutLimit_ = false;
    if (auto* scroll = scrollRect()) scroll->OnBeginDrag(event);
    // Drift is measured from where the pointer went down, not from where the drag was recognised.
    tolerance_.begin = event.pressPosition;
}

void PressListener::OnDrag(engine::PointerEvent& event) {
    if (auto* scroll = scrollRect()) scroll->OnDrag(event);
    // isOutLimit_ latches, so DriftedOut runs once per drag and coming back inside the tolerance
    // does not undo it.
    if (!isOutLimit_ && tolerance_.Exceeded(event.position)) {
        isOutLimit_ = true;
        DriftedOut();
    }
}

void PressListener::OnEndDrag(engine::PointerEvent& event) {
    if (auto* scroll = scrollRect()) scroll->OnEndDrag(event);
    isPointerDown_ = false;
}

void PressListener::Update() {
    if (!isPointerDown_) return;
    pointerDownTimePassed_ += float(world().clock().deltaTime);
    Held();
}

// ---- Taps ----

void PointerClickListener::Held() {
    if (pointerDownTimePassed_ > DEFAULT_CLICK_TIME) SetBtnPressColor(object(), 1);
}

void PointerClickListener::DriftedOut() { SetBtnPressColor(object(), 1); }

void PointerClickListener::OnPointerUp(engine::PointerEvent&) { SetBtnPressColor(object(), kPressedGrey); }

void PointerClickListener::OnPointerClick(engine::PointerEvent& event) {
    // When the click arrives before the end of the drag, isDrag_ is still set and the decision is
    // left to OnEndDrag; without this test a short drag would be reported twice.
    if (pointerDownTimePassed_ < DEFAULT_CLICK_TIME && !isDrag_) NotifyEventCBFunc(event);
    isPointerDown_ = false;
}

void PointerClickListener::OnBeginDrag(engine::PointerEvent& event) {
    PressListener::OnBeginDrag(event);
    isDrag_ = true;
}

void PointerClickListener::OnEndDrag(engine::PointerEvent& event) {
    PressListener::OnEndDrag(event);
    // A short drag that stayed within the tolerance is a tap.
    if (pointerDownTimePassed_ < DEFAULT_CLICK_TIME && !isOutLimit_) NotifyEventCBFunc(event);
    isDrag_ = false;
    SetBtnPressColor(object(), kPressedGrey);
}

// ---- Long presses ----

void PointerLongDownListener::OnPointerDown(engine::PointerEvent& event) {
    PressListener::OnPointerDown(event);
    // Held runs from Update, where no event is at hand, so the latest one is kept here and
    // refreshed by each drag handler.
    pointerEventData_ = event;
}

void PointerLongDownListener::OnPointerUp(engine::PointerEvent&) { isPointerDown_ = false; }

void PointerLongDownListener::OnBeginDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    PressListener::OnBeginDrag(event);
}

void PointerLongDownListener::OnDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    PressListener::OnDrag(event);
}

void PointerLongDownListener::OnEndDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    PressListener::OnEndDrag(event);
}

void PointerLongDownListener::Held() {
    // With a click time of 0.5 and frames of 0.2 seconds the clock reads 0.2, 0.4, 0.6, so the
    // report comes in the third frame.
    if (pointerDownTimePassed_ > DEFAULT_CLICK_TIME && !isOutLimit_) {
        isPointerDown_ = false;  // one report per press
        NotifyEventCBFunc(pointerEventData_);
    }
}

namespace UIEventListenerMgr {
void ClearAllEventListener(engine::Object* object) {
    if (!object) return;
    for (auto* listener : object->GetAll<PointerEventListener>()) object->world().DestroyNow(*listener);
}
}  // namespace UIEventListenerMgr

DEFINE_COMPONENT(PointerEventListener);
DEFINE_COMPONENT(PressListener);
DEFINE_COMPONENT(PointerClickListener);
DEFINE_COMPONENT(PointerLongDownListener);
DEFINE_COMPONENT(PointerDownListener);
DEFINE_COMPONENT(PointerUpListener);
DEFINE_COMPONENT(PointerEnterListener);
DEFINE_COMPONENT(PointerExitListener);
DEFINE_COMPONENT(BeginDragListener);
DEFINE_COMPONENT(DragListener);
DEFINE_COMPONENT(EndDragListener);
DEFINE_COMPONENT(SelectListener);

}  // namespace framework::ui
