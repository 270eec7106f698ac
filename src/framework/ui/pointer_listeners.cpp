#include "framework/ui/pointer_listeners.h"

#include <memory>

namespace framework::ui {

engine::Connection PointerEventListener::AddEventCBFunc(EventListenerDeleg callback) {
    auto connection = std::make_shared<engine::Connection>(callbacks_.Connect(std::move(callback)));
    engine::Ref<PointerEventListener> self(this);
    return engine::Connection([connection, self] {
        connection->Disconnect();
        PointerEventListener* listener = self.get();
        if (listener && !listener->HasCallbacks()) listener->world().DestroyNow(*listener);
    });
}

// ---- Taps ----

void PointerClickListener::OnPointerDown(engine::PointerEvent&) {
    pointerDownTimePassed_ = 0;
    isPointerDown_ = true;
}

void PointerClickListener::Update() {
    if (!isPointerDown_) return;
    pointerDownTimePassed_ += float(world().clock().deltaTime);
    if (pointerDownTimePassed_ > DEFAULT_CLICK_TIME) SetBtnPressColor(object(), 1);
}

void PointerClickListener::OnPointerUp(engine::PointerEvent&) { SetBtnPressColor(object(), kPressedGrey); }

void PointerClickListener::OnPointerClick(engine::PointerEvent& event) {
    if (pointerDownTimePassed_ < DEFAULT_CLICK_TIME && !isDrag_) NotifyEventCBFunc(event);
    isPointerDown_ = false;
}

void PointerClickListener::OnBeginDrag(engine::PointerEvent& event) {
    isOutLimit_ = false;
    isDrag_ = true;
    if (auto* scroll = scrollRect()) scroll->OnBeginDrag(event);
    tolerance_.begin = event.pressPosition;
}

void PointerClickListener::OnDrag(engine::PointerEvent& event) {
    if (auto* scroll = scrollRect()) scroll->OnDrag(event);
    if (!isOutLimit_ && tolerance_.Exceeded(event.position)) {
        isOutLimit_ = true;
        SetBtnPressColor(object(), 1);
    }
}

void PointerClickListener::OnEndDrag(engine::PointerEvent& event) {
    if (auto* scroll = scrollRect()) scroll->OnEndDrag(event);
    // A short drag that stayed within the tolerance is a tap.
    if (pointerDownTimePassed_ < DEFAULT_CLICK_TIME && !isOutLimit_) NotifyEventCBFunc(event);
    isPointerDown_ = false;
    isDrag_ = false;
    SetBtnPressColor(object(), kPressedGrey);
}

// ---- Long presses ----

void PointerLongDownListener::OnPointerDown(engine::PointerEvent& event) {
    pointerDownTimePassed_ = 0;
    isPointerDown_ = true;
    isOutLimit_ = false;
    pointerEventData_ = event;
}

void PointerLongDownListener::OnPointerUp(engine::PointerEvent&) { isPointerDown_ = false; }

void PointerLongDownListener::OnBeginDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    isOutLimit_ = false;
    if (auto* scroll = scrollRect()) scroll->OnBeginDrag(event);
    tolerance_.begin = event.pressPosition;
}

void PointerLongDownListener::OnDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    if (auto* scroll = scrollRect()) scroll->OnDrag(event);
    if (tolerance_.Exceeded(event.position)) isOutLimit_ = true;
}

void PointerLongDownListener::OnEndDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    if (auto* scroll = scrollRect()) scroll->OnEndDrag(event);
    isPointerDown_ = false;
}

void PointerLongDownListener::Update() {
    if (!isPointerDown_) return;
    pointerDownTimePassed_ += float(world().clock().deltaTime);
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

}  // namespace framework::ui
