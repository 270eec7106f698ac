/*
 * Turns queued raw input into pointer events on scene objects each time the world signals its
 * input phase. Process takes the whole queue, filters out ignored fingers and passes each event to
 * the method for its kind. A press, its moves and its release share one PointerEvent kept per
 * pointer in pointers_, which is how Up knows what Down hit and whether a drag began. Selection is
 * shared by all pointers: presses set it, and keyboard input goes to it. Targets are kept as Ref
 * because handlers may destroy objects between steps.
 */
#include "engine/input/pointer_system.h"

#include "engine/input/raycast.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

// Lets Of find the system of a world; entries are added by the constructor and removed by the
// destructor.
std::vector<std::pair<const World*, PointerSystem*>>& Systems() {
    static std::vector<std::pair<const World*, PointerSystem*>> systems;
    return systems;
}

// Does nothing when the target is empty or has been destroyed, so callers need not check after
// running other handlers.
void Send(const Ref<Object>& target, PointerEventKind kind, PointerEvent& event) {
    if (Object* object = target.get()) Execute(*object, kind, event);
}

Ref<Object> HandlerAbove(Object* object, PointerEventKind kind) {
    return Ref<Object>(object ? HandlerOf(*object, kind) : nullptr);
}

}  // namespace

// The callback and the registry both keep this address, so the system must stay where it was
// built.
PointerSystem::PointerSystem(World& world, InputQueue& queue) : world_(world), queue_(queue) {
    phase_ = world.inputPhase.Connect([this] { Process(); });
    Systems().emplace_back(&world, this);
}

PointerSystem::~PointerSystem() {
    std::erase_if(Systems(), [this](auto& entry) { return entry.second == this; });
}

PointerSystem* PointerSystem::Of(const World& world) {
    for (auto& [w, system] : Systems()) {
        if (w == &world) return system;
    }
    return nullptr;
}

// The result points into pointers_, and a finger's entry is erased when it lifts, so it should not
// be kept across frames.
const PointerEvent* PointerSystem::Pressed(int pointer) const {
    auto it = pointers_.find(pointer);
    return it != pointers_.end() && it->second.event.pressed ? &it->second.event : nullptr;
}

// A finger that lifts and presses again within one Process call is listed twice, once as lifted
// and once as down. A mouse that merely hovers is left out.
std::vector<PointerSystem::Touch> PointerSystem::Touches() const {
    std::vector<Touch> touches;
    touches.reserve(released_.size() + pointers_.size());
    for (const PointerEvent& lifted : released_) touches.push_back({lifted.pointer, lifted.position, true});
    for (auto& [pointer, state] : pointers_) {
        if (state.event.pressed) touches.push_back({pointer, state.event.position, false});
    }
    std::ranges::sort(touches, {}, &Touch::pointer);
    return touches;
}

void PointerSystem::Process() {
    // Taken even when the system is disabled, so input from that time is dropped and not replayed
    // later.
    auto events = queue_.Take();
    released_.clear();
    if (!events.empty()) world_.clock().lastInputTime = world_.clock().realTime;
    if (!enabled) return;
    for (auto& raw : events) {
        if (IgnoredFinger(raw)) continue;
        World::Guard("pointer input", [&] {
            switch (raw.kind) {
                case InputEvent::Kind::PointerDown: Down(raw); break;
                case InputEvent::Kind::PointerMove: Move(raw); break;
                case InputEvent::Kind::PointerUp: Up(raw); break;
                case InputEvent::Kind::Scroll: Scroll(raw); break;
                case InputEvent::Kind::Back: backPressed(); break;
                case InputEvent::Kind::Text:
                case InputEvent::Kind::Composition:
                case InputEvent::Kind::KeyDown: Keyboard(raw); break;
            }
        });
    }
}

// With multiTouch off, the first finger down wins. If finger 2 lands while finger 1 is held, its
// press, moves and release are all swallowed, and the release also clears the mark so that its
// next press is judged afresh.
bool PointerSystem::IgnoredFinger(const InputEvent& raw) {
    switch (raw.kind) {
        case InputEvent::Kind::PointerDown: {
            if (multiTouch) return false;
            bool another = std::ranges::any_of(pointers_, [&](const auto& entry) {
                return entry.first != raw.pointer && entry.second.event.pressed;
            });
            if (another) ignored_.insert(raw.pointer);
            return another;
        }
        case InputEvent::Kind::PointerMove: return ignored_.contains(raw.pointer);
        case InputEvent::Kind::PointerUp: return ignored_.erase(raw.pointer) > 0;
        default: return false;
    }
}

// Both limits are inclusive and measured from the latest press, not from the first of the run. A
// run that has reached kLongestRun is not extended; the next press starts a new one.
bool PointerSystem::RepeatsLastPress(const InputEvent& raw) const {
    return lastPress_ && lastPress_->inRun < kLongestRun &&
           world_.clock().realTime - lastPress_->time <= doubleClickSeconds &&
           glm::distance(raw.position, lastPress_->position) <= doubleClickPixels;
}

// One active gate on the hit object or an ancestor is enough to refuse. Gates are given the time
// of the run's first press.
bool PointerSystem::RefusedSecondClick(const RaycastHit& hit, double runStart) const {
    for (const Object* o = hit.object; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* gate = dynamic_cast<const SecondClickGate*>(c.get());
            if (gate && c->isActiveAndEnabled() && !gate->AcceptsSecondClick(runStart)) return true;
        }
    }
    return false;
}

// Compares the old and new chains from object to root. Going from child B to child C of the same
// parent A sends Exit to B and Enter to C, and nothing to A.
void PointerSystem::UpdateHover(PointerState& state, Object* under) {
    std::vector<Ref<Object>> now;
    for (Object* o = under; o; o = o->parent()) now.emplace_back(o);
    auto contains = [](const std::vector<Ref<Object>>& list, const Ref<Object>& ref) {
        return std::find(list.begin(), list.end(), ref) != list.end();
    };
    // The loops below walk local copies, so handlers that lead to another hover update do not
    // disturb them.
    auto before = std::exchange(state.hovered, now);
    for (auto& old : before) {
        if (old && !contains(now, old)) Send(old, PointerEventKind::Exit, state.event);
    }
    // Outermost first, as the pointer comes over a parent before its child.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (!contains(before, *it)) Send(*it, PointerEventKind::Enter, state.event);
    }
}

void PointerSystem::Down(const InputEvent& raw) {
    RaycastHit hit = RaycastTop(world_, raw.position);
    double now = world_.clock().realTime;
    std::optional<Press> repeated;  // the press this one follows in a double click
    if (RepeatsLastPress(raw)) repeated = lastPress_;
    bool refused = repeated && RefusedSecondClick(hit, repeated->runStart);
    // Recorded even for a refused press, so the run goes on. Presses at 10.0 and 10.2 that count
    // as a repeat leave time 10.2, runStart 10.0 and inRun 2.
    lastPress_ = repeated ? Press{now, raw.position, repeated->runStart, repeated->inRun + 1}
                          : Press{now, raw.position, now, 1};
    if (refused) {
        // Makes IgnoredFinger drop the rest of this press too, up to and including its release.
        ignored_.insert(raw.pointer);
        return;
    }
    PointerState& state = pointers_[raw.pointer];
    PointerEvent& e = state.event;
    // Clears what the previous press left, while state.hovered stays so that UpdateHover can still
    // send the right exits.
    e = PointerEvent{};
    e.pointer = raw.pointer;
    e.position = e.pressPosition = raw.position;
    e.pressTime = world_.clock().realTime;
    e.pressed = true;
    e.hit = e.pressHit = hit;
    state.pressed = Ref<Object>(e.pressHit.object);
    UpdateHover(state, e.hit.object);

    Object* under = e.hit.object;
    // Selection changes before the press is delivered. Pressing empty space, or something with no
    // SelectHandler above it, clears the selection.
    Select(under ? HandlerOf(*under, PointerEventKind::Select) : nullptr);
    if (under) e.pressHandler = Ref<Object>(ExecuteUpward(*under, PointerEventKind::Down, e));
    // Fixed for the whole press: the drag stays with this object even when the pointer leaves it.
    e.dragHandler = HandlerAbove(under, PointerEventKind::Drag);
    if (e.dragHandler && HasHandler(*e.dragHandler, PointerEventKind::PotentialDrag))
        Send(e.dragHandler, PointerEventKind::PotentialDrag, e);
}

void PointerSystem::Move(const InputEvent& raw) {
    auto it = pointers_.find(raw.pointer);
    if (it == pointers_.end()) {
        if (raw.pointer != 0) return;  // a finger that is not down is nowhere
        it = pointers_.emplace(0, PointerState{}).first;
        // Starting from the same position makes the mouse's first delta zero.
        it->second.event.position = raw.position;
    }
    PointerState& state = it->second;
    PointerEvent& e = state.event;
    e.delta = raw.position - e.position;
    e.position = raw.position;
    e.hit = RaycastTop(world_, raw.position);
    UpdateHover(state, e.hit.object);
    if (!e.pressed) return;

    // Measured from where the press began, so slow movement adds up. Once begun, the drag goes on
    // even if the pointer returns, and the move that starts it sends both BeginDrag and Drag.
    if (!e.dragging && e.dragHandler && glm::distance(e.position, e.pressPosition) >= dragThreshold) {
        e.dragging = true;
        Send(e.dragHandler, PointerEventKind::BeginDrag, e);
    }
    if (e.dragging) Send(e.dragHandler, PointerEventKind::Drag, e);
}

void PointerSystem::Up(const InputEvent& raw) {
    auto it = pointers_.find(raw.pointer);
    if (it == pointers_.end() || !it->second.event.pressed) return;
    PointerState& state = it->second;
    PointerEvent& e = state.event;
    // A release at a new position counts as a move first, so it can still start a drag and thereby
    // rule out the click.
    if (raw.position != e.position) Move(raw);
    e.delta = glm::vec2(0);
    e.hit = RaycastTop(world_, raw.position);
    // Cleared before any handler runs, so Pressed() no longer reports this pointer during
    // OnPointerUp.
    e.pressed = false;

    // The pressed object may have been destroyed while the finger was down:
    // then the release still reaches what took the press, but clicks nothing.
    Object* pressed = state.pressed.get();
    if (!pressed) e.pressHit.object = nullptr;
    Send(HandlerAbove(pressed ? pressed : e.pressHandler.get(), PointerEventKind::Up), PointerEventKind::Up,
         e);
    Ref<Object> clickHandler = HandlerAbove(pressed, PointerEventKind::Click);
    // Handlers are compared, not hit objects: pressing a button's label and releasing on its icon
    // still clicks the button.
    if (!e.dragging && clickHandler && HandlerAbove(e.hit.object, PointerEventKind::Click) == clickHandler) {
        Send(clickHandler, PointerEventKind::Click, e);
    }
    // The dragging flag stays set until both handlers have run, so they can still see it.
    if (e.dragging) {
        if (e.hit.object) ExecuteUpward(*e.hit.object, PointerEventKind::Drop, e);
        Send(e.dragHandler, PointerEventKind::EndDrag, e);
    }
    e.dragging = false;
    // Kept as a copy for Touches until the next Process, since a finger's own entry is erased
    // below.
    released_.push_back(e);

    // A lifted finger is over nothing; the mouse stays where it is.
    if (raw.pointer != 0) {
        // Must come before the erase, because state and e refer into the entry.
        UpdateHover(state, nullptr);
        pointers_.erase(raw.pointer);
    }
}

// Uses an event of its own, so scrolling changes neither hover nor a press in progress.
void PointerSystem::Scroll(const InputEvent& raw) {
    PointerEvent e;
    e.pointer = raw.pointer;
    e.position = raw.position;
    e.scrollDelta = raw.delta;
    e.hit = RaycastTop(world_, raw.position);
    if (e.hit.object) ExecuteUpward(*e.hit.object, PointerEventKind::Scroll, e);
}

// Goes to the selected object alone, without climbing to its parents; with nothing selected the
// input is dropped.
void PointerSystem::Keyboard(const InputEvent& raw) {
    Object* target = selected_.get();
    if (!target) return;
    ForEachLiveHandler<KeyboardHandler>(*target, [&](KeyboardHandler& handler) {
        if (raw.kind == InputEvent::Kind::Text) handler.OnTextInput(raw.text);
        if (raw.kind == InputEvent::Kind::Composition) handler.OnComposition(raw.text);
        if (raw.kind == InputEvent::Kind::KeyDown) handler.OnKey(raw.text);
    });
}

void PointerSystem::Select(Object* object) {
    if (selected_.get() == object) return;
    PointerEvent e;
    // Replaced before Deselect is sent, so a handler that looks at the selection already finds the
    // new one. Both handlers get a blank event with no position or hit.
    Ref<Object> old = std::exchange(selected_, Ref<Object>(object));
    Send(old, PointerEventKind::Deselect, e);
    Send(selected_, PointerEventKind::Select, e);
}

}  // namespace engine
