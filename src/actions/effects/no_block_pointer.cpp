/*
 * Polls the pointer system every frame and turns the state of one finger into down, move and up
 * steps. Process raises the matching hook only if a raycast at that point hits this object, so a
 * press inside and a release outside give a down without an up. The click handler builds on the up
 * hook alone and counts releases. Without a graphic, found at start, nothing is raised.
 */
#include "actions/effects/no_block_pointer.h"

#include "engine/input/pointer_system.h"
#include "engine/input/raycast.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace effects {
namespace {

constexpr int kFingers = 10;

}  // namespace

void NoBlockPointerHandler::OnStart() {
    graphic_ = object().Get<engine::Graphic>();
    if (graphic_) graphic_->raycastTarget = false;
}

void NoBlockPointerHandler::Update() {
    auto* pointers = engine::PointerSystem::Of(world());
    if (!pointers) return;
    // Until the followed finger lifts, others are ignored. A lifted finger has no position to ask
    // for, so the release uses the last one seen.
    if (wasDown_) {
        if (auto* held = pointers->Pressed(finger_)) {
            last_ = held->position;
            Process(State::Move, last_);
        } else {
            wasDown_ = false;
            Process(State::Up, last_);
        }
        return;
    }
    // A tap that went down and up since the last frame: a press and a release at once.
    if (!pointers->Released().empty()) {
        glm::vec2 at = pointers->Released().front().position;
        Process(State::Down, at);
        Process(State::Up, at);
        return;
    }
    for (int finger = 0; finger < kFingers; ++finger) {
        if (auto* pressed = pointers->Pressed(finger)) {
            wasDown_ = true;
            finger_ = finger;
            last_ = pressed->position;
            Process(State::Down, last_);
            return;
        }
    }
}

void NoBlockPointerHandler::Process(State state, glm::vec2 screen) {
    if (!graphic_) return;
    // A hit target for the length of one cast only.
    graphic_->raycastTarget = true;
    auto hits = engine::RaycastAll(world(), screen);
    graphic_->raycastTarget = false;
    // All hits are searched, not just the topmost, so a widget lying over the area does not hide
    // the pointer from it.
    for (auto& hit : hits) {
        if (hit.object != &object()) continue;
        switch (state) {
            case State::Down: OnNoBlockPointerDown(); break;
            case State::Move: OnNoBlockPointerMove(); break;
            case State::Up: OnNoBlockPointerUp(); break;
        }
        return;
    }
}

void NoBlockClickHandler::OnNoBlockPointerUp() {
    double now = world().clock().realTime;
    // With clickTimes 1 and interval 0.8, a release at 10.0 sets the counter to 0 and is
    // remembered; one at 10.5 makes it 1 and raises the signal.
    clickCounter = now - pruvClickTime < clickInterval ? clickCounter + 1 : 0;
    if (clickCounter < clickTimes) {
        pruvClickTime = now;
        return;
    }
    // Cleared before the listener runs, so a third quick tap begins a new count.
    clickCounter = 0;
    pruvClickTime = 0;
    clickListener();
}

DEFINE_COMPONENT(NoBlockPointerHandler);
DEFINE_COMPONENT(NoBlockClickHandler);

}  // namespace effects
