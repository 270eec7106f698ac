/*
 * Finds canvases whose elements build geometry during a frame and makes them blink. Enabling a
 * check attaches a blinker to each canvas it covers and hooks the test to the world's layout
 * phase; the test starts blinks, and each blinker then steps through its own blink in Update. The
 * hook's connection doubles as the on/off state, so disabling does nothing unless a hook is
 * connected. The overlay item at the end only forwards its toggle to the one shared check.
 */
#include "devtools/debug/canvas_checker.h"

#include "devtools/debug/scene_query.h"

namespace devtools {

std::vector<engine::Canvas*> AllCanvases(engine::World& world) {
    auto canvases = AllInScenes<engine::Canvas>(world);
    std::erase_if(canvases, [](engine::Canvas* canvas) { return !canvas->enabled(); });
    return canvases;
}

void CanvasBlinker::startTipsAnim() {
    // A restart in mid-blink could read the hidden opacity, 0, as the one to restore, so a running
    // blink is left to finish.
    if (tipUpdate != 0) return;
    restAlpha_ = getGroup().alpha;
    tipUpdate = 1;
}

engine::CanvasGroup& CanvasBlinker::getGroup() {
    if (auto* group = object().Get<engine::CanvasGroup>()) return *group;
    auto& group = object().Add<engine::CanvasGroup>();
    myGroup.Reset(&group);
    return group;
}

void CanvasBlinker::Update() {
    if (tipUpdate == 0) return;
    engine::CanvasGroup& group = getGroup();
    // Odd steps show and even steps hide. With kBlinkSteps at 5, steps 1 to 5 give rest, 0, rest,
    // 0, rest; the increment to 6 then ends the blink.
    group.alpha = tipUpdate % 2 == 1 ? restAlpha_ : 0;
    if (++tipUpdate > kBlinkSteps) {
        group.alpha = restAlpha_;
        tipUpdate = 0;
    }
}

void CanvasBlinker::OnDestroy() {
    if (myGroup) {
        // Removing the added group also removes its opacity, so nothing needs restoring here.
        world().DestroyNow(*myGroup);
    } else if (tipUpdate != 0) {
        // Stopped mid-blink: the canvas's own group gets its opacity back.
        if (auto* group = object().Get<engine::CanvasGroup>()) group->alpha = restAlpha_;
    }
}

void CanvasRebuildCheck::enable(engine::World& world, const engine::Canvas* ingro) {
    // Must come first: it removes the blinkers of an earlier run through the old world_, which the
    // next line replaces.
    disable();
    world_ = &world;
    for (engine::Canvas* canvas : AllCanvases(world)) {
        if (canvas == ingro) continue;
        auto& blinker = canvas->object().Add<CanvasBlinker>();
        blinker.check = this;
        blinkers_.emplace_back(&blinker);
    }
    hook_ = world.layoutPhase.Connect([this] { TestCanvases(); });
}

void CanvasRebuildCheck::disable() {
    if (!hook_.connected()) return;
    hook_.Disconnect();
    for (auto& blinker : blinkers_) {
        if (blinker) world_->DestroyNow(*blinker);
    }
    blinkers_.clear();
}

void CanvasRebuildCheck::TestCanvases() {
    for (engine::Canvas* canvas : AllCanvases(*world_)) {
        bool rebuilt = false;
        for (engine::Graphic* graphic : canvas->object().GetAllInChildren<engine::Graphic>()) {
            // The search also reaches elements of nested canvases; those count for their own
            // canvas, not for this one.
            if (!graphic->enabled() || graphic->canvas() != canvas) continue;
            uint64_t before = graphic->meshBuilds();
            graphic->Mesh();  // builds now what drawing would build, if anything
            if (graphic->meshBuilds() != before) {
                rebuilt = true;
                break;
            }
        }
        if (!rebuilt) continue;
        for (auto* blinker : canvas->object().GetAll<CanvasBlinker>()) {
            // Several checks may each have a blinker on this canvas, so only the one added by this
            // check is started.
            if (blinker->check == this) blinker->startTipsAnim();
        }
    }
}

namespace CanvasChecker {

CanvasRebuildCheck& Current() {
    static CanvasRebuildCheck check;
    return check;
}

void enableCanvasCheck(engine::World& world, const engine::Canvas* ingro) { Current().enable(world, ingro); }

void disableCanvasCheck() { Current().disable(); }

}  // namespace CanvasChecker

engine::Text* ProfilerItemCanvasChecker::getTextComponent() {
    return tog_canvas ? tog_canvas->object().GetInChildren<engine::Text>(true) : nullptr;
}

void ProfilerItemCanvasChecker::OnStart() {
    if (!tog_canvas) return;
    tog_canvas->onValueChanged
        .Connect([self = engine::Ref(this)](bool on) {
            if (self) self->openCanvas(on);
        })
        .Release();
}

void ProfilerItemCanvasChecker::openCanvas(bool on) {
    if (on) {
        CanvasChecker::enableCanvasCheck(world(), object().GetInParent<engine::Canvas>(true));
    } else {
        CanvasChecker::disableCanvasCheck();
    }
}

DEFINE_COMPONENT(CanvasBlinker);
DEFINE_COMPONENT(ProfilerItemCanvasChecker);

}  // namespace devtools
