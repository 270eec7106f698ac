#pragma once
// Makes a canvas blink for a few frames whenever one of its own UI elements
// has its geometry built again in that frame, so that a developer sees which
// canvases are rebuilt while the game runs. A check adds a blinker to every
// canvas present when it is switched on, but the one it leaves out (the
// overlay's own), and tests them once per frame before the UI is drawn.
//
// A blink hides and shows the canvas through a canvas group: the blinker's
// own group when the canvas had none, else the canvas's group, whose opacity
// is put back when the blink ends or the check stops.

#include "devtools/debug/debug_canvas.h"

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

#include <vector>

namespace devtools {

class CanvasRebuildCheck;

class CanvasBlinker : public engine::Component {
    COMPONENT(CanvasBlinker, engine::Component)

public:
    static constexpr int kBlinkSteps = 5;  // shown, hidden, shown, hidden, shown

    int tipUpdate = 0;                          // 0 idle, else the step to show next
    engine::Ref<engine::CanvasGroup> myGroup;   // the group this blinker added, if any
    const CanvasRebuildCheck* check = nullptr;  // the check that added it

    // Starts a blink unless one is running.
    void startTipsAnim();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup& getGroup();
    float restAlpha_ = 1;  // the group's opacity when the blink started
};

// One check: its blinkers and its hook. The canvas rebuild checker and the
// scene profiler each own one.
class CanvasRebuildCheck {
public:
    CanvasRebuildCheck() = default;
    CanvasRebuildCheck(const CanvasRebuildCheck&) = delete;
    CanvasRebuildCheck& operator=(const CanvasRebuildCheck&) = delete;
    ~CanvasRebuildCheck() { disable(); }

    // Switches the check on for every canvas but `ingro` (restarting it when on).
    void enable(engine::World& world, const engine::Canvas* ingro);
    void disable();
    bool enabled() const { return hook_.connected(); }
    const std::vector<engine::Ref<CanvasBlinker>>& blinkers() const { return blinkers_; }

    // The per-frame test: blinks every canvas whose own elements were rebuilt now.
    void TestCanvases();

private:
    engine::World* world_ = nullptr;
    std::vector<engine::Ref<CanvasBlinker>> blinkers_;
    engine::Connection hook_;
};

// The check the overlay's toggle switches.
namespace CanvasChecker {
void enableCanvasCheck(engine::World& world, const engine::Canvas* ingro);
void disableCanvasCheck();
CanvasRebuildCheck& Current();
}  // namespace CanvasChecker

// Every active canvas of the loaded scenes, in tree order.
std::vector<engine::Canvas*> AllCanvases(engine::World& world);

class ProfilerItemCanvasChecker : public BuiltinItem {
    COMPONENT(ProfilerItemCanvasChecker, BuiltinItem)

public:
    engine::Ref<engine::Toggle> tog_canvas;
    FIELDS(tog_canvas)

    engine::Text* getTextComponent() override;

protected:
    void OnStart() override;

private:
    void openCanvas(bool on);
};

}  // namespace devtools
