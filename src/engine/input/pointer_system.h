#pragma once
// Turns the raw input of each frame into pointer events on objects. At the
// start of the frame it takes the queue's events in order and, for each
// finger (the mouse is finger 0):
//
//   down       to the topmost hit, bubbling up to the nearest down handler
//   begin-drag once the finger has moved dragThreshold pixels from the press,
//              to the nearest drag handler above the pressed object
//   drag       to that object on every move
//   up         to the nearest up handler above the pressed object
//   click      to the nearest click handler above the pressed object, when the
//              release is over the same handler and no drag began
//   end-drag   to the dragged object
//
// Enter and exit follow the object under each pointer. A press moves the
// selection; the selected object receives typed text and editing keys.
//
// The second press of a double click is first offered to the gates above the
// object it hit (see SecondClickGate).

#include "engine/input/input_events.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/signal.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace engine {

class World;

// A component that may keep the second press of a double click (or the third
// of a triple) from its object and everything below it: a panel that came up
// after the first press, say, under a finger that meant them all for what stood
// there before. A press it refuses reaches nothing, and its moves and release
// are dropped with it.
class SecondClickGate {
public:
    virtual ~SecondClickGate() = default;
    // `firstPressTime`: the real seconds at the first press of the run.
    virtual bool AcceptsSecondClick(double firstPressTime) const = 0;
};

class PointerSystem {
public:
    explicit PointerSystem(World& world, InputQueue& queue = Input());
    ~PointerSystem();
    PointerSystem(const PointerSystem&) = delete;
    PointerSystem& operator=(const PointerSystem&) = delete;

    // The system serving a world, or none.
    static PointerSystem* Of(const World& world);

    // Pixels a finger must move from its press before a drag begins.
    float dragThreshold = 4;
    // A press this soon after the previous one, and this near it, is the
    // next of a double (or triple) click: a quick one takes a tenth to a fifth
    // of a second, one whose first click seemed to miss a little longer.
    double doubleClickSeconds = 0.3;
    float doubleClickPixels = 32;
    // Turns all pointer handling off (a blocking transition, a test).
    bool enabled = true;
    // Several fingers at once. When off, a finger that goes down while another
    // is pressed is ignored until it lifts.
    bool multiTouch = true;

    // The back key (Escape, or the system's back button).
    Signal<> backPressed;

    // Takes the queue's events now; the world's input phase calls this.
    void Process();

    Object* selected() const { return selected_.get(); }
    // Moves the selection, telling the old object it lost it and the new one it has it.
    void Select(Object* object);
    // The state of a finger that is down, or none.
    const PointerEvent* Pressed(int pointer) const;
    // The releases of the last Process, in order. A quick tap can go down and
    // up between two frames, so it is never seen by Pressed: it is here.
    const std::vector<PointerEvent>& Released() const { return released_; }

    // A finger on the screen this frame: one that is down, or one lifted by
    // this frame's input (ended).
    struct Touch {
        int pointer = 0;
        glm::vec2 position{0};
        bool ended = false;
    };
    // This frame's touches, lowest finger first.
    std::vector<Touch> Touches() const;

private:
    struct PointerState {
        PointerEvent event;
        Ref<Object> pressed;               // what the press hit, gone if it was destroyed meanwhile
        std::vector<Ref<Object>> hovered;  // the object under the pointer and its ancestors
    };

    // Whether multi-touch being off drops this event of a second finger.
    bool IgnoredFinger(const InputEvent& raw);
    // Whether this press follows the last one as in a double click.
    bool RepeatsLastPress(const InputEvent& raw) const;
    // Whether a gate above the hit refuses this press as the second of the
    // run of quick presses that began at `runStart`.
    bool RefusedSecondClick(const RaycastHit& hit, double runStart) const;
    void Down(const InputEvent& raw);
    void Move(const InputEvent& raw);
    void Up(const InputEvent& raw);
    void Scroll(const InputEvent& raw);
    void Keyboard(const InputEvent& raw);
    // Sends exit to objects the pointer left and enter to those it came over.
    void UpdateHover(PointerState& state, Object* under);

    World& world_;
    InputQueue& queue_;
    Connection phase_;
    std::map<int, PointerState> pointers_;
    std::set<int> ignored_;  // fingers pressed while multi-touch was off and another was down
    std::vector<PointerEvent> released_;
    Ref<Object> selected_;
    struct Press {
        double time;
        glm::vec2 position;
        double runStart;  // the first press of the quick run of presses it is part of
        int inRun;        // 1 for that first press, 2 for the next...
    };
    // A run of quick presses is a double or a triple click at most: a finger
    // that goes on pressing as fast is pressing afresh, and is heard.
    static constexpr int kLongestRun = 3;
    std::optional<Press> lastPress_;  // of any finger
};

}  // namespace engine
