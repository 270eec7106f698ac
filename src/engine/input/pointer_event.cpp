/*
 * Links each PointerEventKind to its handler interface and finds the object that should get an
 * event. HandlerOf climbs from an object through its parents, asking HasHandler at each step, and
 * ExecuteUpward then runs the handlers on the one object it found. The event does not travel
 * further up after that, even if the handlers leave it unused.
 */
#include "engine/input/pointer_event.h"

namespace engine {

namespace {

// The handler interfaces are not derived from Component, so only a dynamic_cast can find them on a
// component. A disabled component does not count, which lets HandlerOf pass over its object and go
// on to the parent.
template <class H>
bool HasLive(const Object& object) {
    for (auto& c : object.components()) {
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

// Must name the same interface for a kind as Execute does; otherwise HandlerOf could pick an
// object on which Execute finds nothing to run.
bool HasHandler(const Object& object, PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Enter: return HasLive<PointerEnterHandler>(object);
        case PointerEventKind::Exit: return HasLive<PointerExitHandler>(object);
        case PointerEventKind::Down: return HasLive<PointerDownHandler>(object);
        case PointerEventKind::Up: return HasLive<PointerUpHandler>(object);
        case PointerEventKind::Click: return HasLive<PointerClickHandler>(object);
        case PointerEventKind::BeginDrag: return HasLive<BeginDragHandler>(object);
        case PointerEventKind::Drag: return HasLive<DragHandler>(object);
        case PointerEventKind::EndDrag: return HasLive<EndDragHandler>(object);
        case PointerEventKind::Scroll: return HasLive<ScrollHandler>(object);
        case PointerEventKind::Select: return HasLive<SelectHandler>(object);
        case PointerEventKind::Deselect: return HasLive<DeselectHandler>(object);
        case PointerEventKind::PotentialDrag: return HasLive<PotentialDragHandler>(object);
        case PointerEventKind::Drop: return HasLive<DropHandler>(object);
    }
    return false;
}

// All matching components on the object get the same event by reference, so one handler's changes
// are seen by the next. Setting `used` does not stop the remaining ones.
bool Execute(Object& object, PointerEventKind kind, PointerEvent& event) {
    switch (kind) {
        case PointerEventKind::Enter:
            return ForEachLiveHandler<PointerEnterHandler>(object, [&](auto& h) { h.OnPointerEnter(event); });
        case PointerEventKind::Exit:
            return ForEachLiveHandler<PointerExitHandler>(object, [&](auto& h) { h.OnPointerExit(event); });
        case PointerEventKind::Down:
            return ForEachLiveHandler<PointerDownHandler>(object, [&](auto& h) { h.OnPointerDown(event); });
        case PointerEventKind::Up:
            return ForEachLiveHandler<PointerUpHandler>(object, [&](auto& h) { h.OnPointerUp(event); });
        case PointerEventKind::Click:
            return ForEachLiveHandler<PointerClickHandler>(object, [&](auto& h) { h.OnPointerClick(event); });
        case PointerEventKind::BeginDrag:
            return ForEachLiveHandler<BeginDragHandler>(object, [&](auto& h) { h.OnBeginDrag(event); });
        case PointerEventKind::Drag:
            return ForEachLiveHandler<DragHandler>(object, [&](auto& h) { h.OnDrag(event); });
        case PointerEventKind::EndDrag:
            return ForEachLiveHandler<EndDragHandler>(object, [&](auto& h) { h.OnEndDrag(event); });
        case PointerEventKind::Scroll:
            return ForEachLiveHandler<ScrollHandler>(object, [&](auto& h) { h.OnScroll(event); });
        case PointerEventKind::Select:
            return ForEachLiveHandler<SelectHandler>(object, [&](auto& h) { h.OnSelect(event); });
        case PointerEventKind::Deselect:
            return ForEachLiveHandler<DeselectHandler>(object, [&](auto& h) { h.OnDeselect(event); });
        case PointerEventKind::PotentialDrag:
            return ForEachLiveHandler<PotentialDragHandler>(object,
                                                            [&](auto& h) { h.OnPotentialDrag(event); });
        case PointerEventKind::Drop:
            return ForEachLiveHandler<DropHandler>(object, [&](auto& h) { h.OnDrop(event); });
    }
    return false;
}

// The search begins with the object itself, so a child's handler hides its parent's handler of the
// same kind.
Object* HandlerOf(Object& object, PointerEventKind kind) {
    for (Object* o = &object; o; o = o->parent()) {
        if (HasHandler(*o, kind)) return o;
    }
    return nullptr;
}

// The handler is chosen before any of its code runs, and the result names that choice. Null means
// that neither the object nor an ancestor handles the kind.
Object* ExecuteUpward(Object& object, PointerEventKind kind, PointerEvent& event) {
    Object* handler = HandlerOf(object, kind);
    if (handler) Execute(*handler, kind, event);
    return handler;
}

}  // namespace engine
