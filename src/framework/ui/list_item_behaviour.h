#pragma once
// The companion of list items: a drag that starts on an item scrolls the
// list (the drag is passed on to the list's scroll rect), while taps, long
// presses and drags are still told apart and reported to the owner. The
// item's button is tinted while it is held.

#include "engine/input/pointer_event.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/zuv_behaviour.h"
#include "framework/ui/pointer_gestures.h"

#include <functional>

namespace framework::ui {

class ListItemBehaviour : public ZuvBehaviour,
                          public engine::PointerEnterHandler,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerClickHandler,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
    COMPONENT(ListItemBehaviour, ZuvBehaviour)

public:
    using ItemCallback = std::function<void(engine::Object&, engine::PointerEvent&)>;
    using EventCallback = std::function<void(engine::PointerEvent&)>;

    // Each is optional.
    ItemCallback OnItemBeginDrag;
    ItemCallback OnItemDrag;
    ItemCallback OnItemEndDrag;
    EventCallback OnItemPointEnter;
    ItemCallback OnItemPointerDown;
    EventCallback OnItemPointerUp;
    EventCallback OnItemPointerClick;
    EventCallback OnItemLongDown;

    float DEFAULT_CLICK_TIME = UIEventListenerMgr::LimitClickTime;
    FIELDS(DEFAULT_CLICK_TIME)

    engine::ScrollRect* ScrollRect() const { return scrollRect_.get(); }
    void SetScrollRect(engine::ScrollRect* scrollRect) { scrollRect_.Reset(scrollRect); }
    // Another item whose drag callbacks also hear this item's drags.
    void SetScrollBG(engine::Object* relay) { content_.Reset(relay); }
    engine::Object* Content() const { return content_.get(); }

    bool isPointerDown() const { return isPointerDown_; }
    bool isOutLimit() const { return isOutLimit_; }
    float pointerDownTimePassed() const { return pointerDownTimePassed_; }

    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

protected:
    void Update() override;

private:
    // The relay target's item component, when it has one.
    ListItemBehaviour* Relay() const;

    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::Object> content_;
    TapTolerance tolerance_;
    bool isOutLimit_ = false;
    bool isDrag_ = false;
    bool isPointerDown_ = false;
    float pointerDownTimePassed_ = 0;
    engine::PointerEvent pointerEventData_;
};

}  // namespace framework::ui
