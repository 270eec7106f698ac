/*
 * Sorts one press into a tap, a long press or a drag by its age and its drift. OnPointerDown
 * starts the timer and clears the drift flag, Update ages the press, and the drag handlers forward
 * events to the scroll rect while watching the tolerance. The click and end-drag handlers then
 * read that shared state to decide whether the press was a tap.
 */
#include "framework/ui/list_item_behaviour.h"

#include "engine/scene/world.h"

namespace framework::ui {

ListItemBehaviour* ListItemBehaviour::Relay() const {
    engine::Object* relay = content_.get();
    return relay ? relay->Get<ListItemBehaviour>() : nullptr;
}

void ListItemBehaviour::OnPointerEnter(engine::PointerEvent& event) {
    if (OnItemPointEnter) OnItemPointEnter(event);
}

void ListItemBehaviour::OnPointerDown(engine::PointerEvent& event) {
    if (OnItemPointerDown) OnItemPointerDown(object(), event);
    pointerDownTimePassed_ = 0;
    isOutLimit_ = false;
    isPointerDown_ = true;
    // Kept as a copy because a long press is reported later from Update, which has no event of its
    // own.
    pointerEventData_ = event;
    if (auto* scroll = scrollRect_.get()) scroll->StopMovement();
}

void ListItemBehaviour::Update() {
    if (!isPointerDown_) return;
    pointerDownTimePassed_ += float(world().clock().deltaTime);
    if (pointerDownTimePassed_ > DEFAULT_CLICK_TIME && !isOutLimit_ && OnItemLongDown) {
        // Clearing the flag also stops the timer above the limit, so the release that follows is
        // not taken for a tap.
        isPointerDown_ = false;  // one long press per press
        OnItemLongDown(pointerEventData_);
    }
    if (pointerDownTimePassed_ > DEFAULT_CLICK_TIME) SetBtnPressColor(object(), 1);
}

void ListItemBehaviour::OnPointerUp(engine::PointerEvent& event) {
    if (OnItemPointerUp) OnItemPointerUp(event);
    isPointerDown_ = false;
    SetBtnPressColor(object(), kPressedGrey);
}

void ListItemBehaviour::OnPointerClick(engine::PointerEvent& event) {
    // isDrag_ stays set until OnEndDrag, so a click arriving before that is left to OnEndDrag and
    // a short drag is not reported twice.
    if (pointerDownTimePassed_ < DEFAULT_CLICK_TIME && !isDrag_ && OnItemPointerClick)
        OnItemPointerClick(event);
    isPointerDown_ = false;
}

void ListItemBehaviour::OnBeginDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    isOutLimit_ = false;
    isDrag_ = true;
    tolerance_.begin = event.pressPosition;
    if (OnItemBeginDrag) OnItemBeginDrag(object(), event);
    if (auto* scroll = scrollRect_.get()) scroll->OnBeginDrag(event);
    // Only the relay's callback is called, with this item's object. The relay's own state, scroll
    // rect and further relay play no part.
    if (auto* relay = Relay(); relay && relay->OnItemBeginDrag) relay->OnItemBeginDrag(object(), event);
}

void ListItemBehaviour::OnDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    if (auto* scroll = scrollRect_.get()) scroll->OnDrag(event);
    // Once set, the flag holds until the next press or drag begins, so returning to the starting
    // point does not make the drag a tap again.
    if (!isOutLimit_ && tolerance_.Exceeded(event.position)) {
        isOutLimit_ = true;
        SetBtnPressColor(object(), 1);
    }
    if (OnItemDrag) OnItemDrag(object(), event);
    if (auto* relay = Relay(); relay && relay->OnItemDrag) relay->OnItemDrag(object(), event);
}

void ListItemBehaviour::OnEndDrag(engine::PointerEvent& event) {
    pointerEventData_ = event;
    if (auto* scroll = scrollRect_.get()) {
        // The list glides on at twice the speed it had when let go.
        scroll->SetVelocity(scroll->velocity() * 2.0f);
        scroll->OnEndDrag(event);
    }
    if (pointerDownTimePassed_ < DEFAULT_CLICK_TIME && !isOutLimit_) {
        if (OnItemPointerClick) OnItemPointerClick(event);  // a short drag is a tap
        SetBtnPressColor(object(), 1);
    }
    if (OnItemEndDrag) OnItemEndDrag(object(), event);
    if (auto* relay = Relay(); relay && relay->OnItemEndDrag) relay->OnItemEndDrag(object(), event);
    // Cleared after the callbacks, which can therefore still see the press state.
    isDrag_ = false;
    isPointerDown_ = false;
    SetBtnPressColor(object(), kPressedGrey);
}

DEFINE_COMPONENT(ListItemBehaviour);

}  // namespace framework::ui
