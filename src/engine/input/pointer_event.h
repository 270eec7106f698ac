#pragma once
// What a pointer handler is told, and the handler interfaces. A component
// takes an event by implementing the interface; the pointer system hands each
// event to the nearest object up the tree that has a handler for it.

#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Object;
class Graphic;
class Canvas;
class Collider2D;

NAMED_ENUM(PointerEventKind, int, Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll, Select,
           Deselect, PotentialDrag, Drop)

// One thing under a screen point: a UI graphic (with its canvas) or a 2D collider.
struct RaycastHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Collider2D* collider = nullptr;
    glm::vec2 worldPoint{0};  // the screen point in the space of the canvas or of the world
    int sortingLayer = 0;     // a collider's, as its object declares them
    int sortingOrder = 0;
    explicit operator bool() const { return object != nullptr; }
};

struct PointerEvent {
    int pointer = 0;             // a finger, or 0 for the mouse
    glm::vec2 position{0};       // screen pixels, origin top left
    glm::vec2 delta{0};          // movement since the last event of this pointer
    glm::vec2 pressPosition{0};  // where the press began
    glm::vec2 scrollDelta{0};    // for Scroll
    double pressTime = 0;        // real seconds at the press
    bool pressed = false;        // the pointer is down
    bool dragging = false;       // a drag has begun for this press
    RaycastHit hit;              // what is under the pointer now
    RaycastHit pressHit;         // what was under it at the press
    Ref<Object> pressHandler;    // the object that took the press
    Ref<Object> dragHandler;     // the object that took the drag
    bool used = false;           // a handler may mark the event as dealt with
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
// Told at a press that a drag may follow: the object that would take the drag.
class PotentialDragHandler {
public:
    virtual ~PotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};
// Told when a drag ends over it, before the dragged object hears of the end.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};
// Selection moves with presses: the object that takes a press with a
// SelectHandler becomes selected, and the one before it is told it lost it.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect(PointerEvent& event) = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(PointerEvent& event) = 0;
};
// The selected object receives typed text, composition and editing keys.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnTextInput(std::string_view text) = 0;
    // Text an input method is still composing; empty when composition ends.
    virtual void OnComposition(std::string_view text) = 0;
    // "Backspace", "Delete", "Left", "Right", "Home", "End", "Enter".
    virtual void OnKey(std::string_view key) = 0;
};

// Calls f(handler) for each active component of the object that implements H.
// A handler may add or destroy components, so the walk goes over weak handles.
template <class H, class F>
bool ForEachLiveHandler(const Object& object, F&& f) {
    std::vector<Ref<Component>> components;
    for (auto& c : object.components()) {
        if (dynamic_cast<H*>(c.get())) components.emplace_back(c.get());
    }
    bool any = false;
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        f(*dynamic_cast<H*>(c));
    }
    return any;
}

// Whether the object has an active component that handles `kind`.
bool HasHandler(const Object& object, PointerEventKind kind);
// Runs the handlers of `kind` on this object only; true when there was one.
bool Execute(Object& object, PointerEventKind kind, PointerEvent& event);
// The object itself or the nearest ancestor with a handler of `kind`, or none.
Object* HandlerOf(Object& object, PointerEventKind kind);
// Runs `kind` on HandlerOf(object) and returns that object, or none.
Object* ExecuteUpward(Object& object, PointerEventKind kind, PointerEvent& event);

}  // namespace engine
