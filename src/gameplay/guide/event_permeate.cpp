#include "gameplay/guide/event_permeate.h"

#include "gameplay/guide/guide.h"

#include "actions/effects/press_anims.h"
#include "engine/input/raycast.h"
#include "engine/scene/world.h"

namespace gameplay {

void EventPermeate::Reset(std::shared_ptr<gamecore::GuideData> data) {
    guideData_ = std::move(data);
    lastTapTime_ = 0;
    isCanTouch_ = false;
    timeLeftToOpenTouch = kTouchGuard;
}

void EventPermeate::Update() {
    if (isCanTouch_) return;
    timeLeftToOpenTouch -= float(world().clock().realDeltaTime);
    if (timeLeftToOpenTouch <= 0) isCanTouch_ = true;
}

void EventPermeate::OnPointerDown(engine::PointerEvent& event) {
    if (!isCanTouch_) return;
    double now = world().clock().realTime;
    gamecore::GuideEventType type = gamecore::GuideEventType::Tap;
    if (lastTapTime_ > 0 && now - lastTapTime_ <= kDoubleTapWindow) {
        type = gamecore::GuideEventType::DoubleTap;
        lastTapTime_ = 0;
    } else {
        lastTapTime_ = now;
    }
    Pass(event, engine::PointerEventKind::Down, type);
}

void EventPermeate::OnPointerUp(engine::PointerEvent& event) {
    if (isCanTouch_) Pass(event, engine::PointerEventKind::Up, gamecore::GuideEventType::Up);
}

void EventPermeate::OnPointerClick(engine::PointerEvent& event) {
    if (isCanTouch_) Pass(event, engine::PointerEventKind::Click, gamecore::GuideEventType::Click);
}

void EventPermeate::Pass(engine::PointerEvent& event, engine::PointerEventKind kind,
                         gamecore::GuideEventType type) {
    if (!guideData_) return;
    // A step that asks for no particular touch, or whose target is gone or
    // hidden, so that no touch can reach it, ends on any touch.
    engine::Object* target = guideData_->target.get();
    if (guideData_->eventType == gamecore::GuideEventType::None || !target || target->destroying() ||
        !target->activeInHierarchy()) {
        OnFinish();
        return;
    }
    // Only the target itself takes the touch, wherever it lies under the
    // finger: neither a picture inside it nor a handler above it stands in.
    std::shared_ptr<gamecore::GuideData> step = guideData_;
    for (const engine::RaycastHit& hit : engine::RaycastAll(world(), event.position)) {
        if (hit.object != target) continue;
        engine::PointerEvent passed = event;
        passed.hit = hit;
        if (kind == engine::PointerEventKind::Down) passed.pressHit = hit;
        bool handled = engine::Execute(*target, kind, passed);
        // The target's handler may have started the next step already.
        if (handled && guideData_ == step && (!step->isForceGuide || type == step->eventType)) OnFinish();
        return;
    }
}

void EventPermeate::OnFinish() {
    std::shared_ptr<gamecore::GuideData> step = std::exchange(guideData_, nullptr);
    if (!step) return;
    if (engine::Object* target = step->target.get()) {
        if (auto* tap = target->Get<effects::TapCommonAnim>()) tap->Reset();
        if (auto* button = target->Get<effects::BtnCommonAnim>()) button->Reset();
    }
    auto* guide = object().Get<Guide>();
    if (step->isAutoSaveData && guide && guide->progress) guide->progress->UpdateGuideIdDone(step->id);
    object().SetActive(false);
    if (step->callBack) step->callBack();
}

DEFINE_COMPONENT(EventPermeate);

}  // namespace gameplay
