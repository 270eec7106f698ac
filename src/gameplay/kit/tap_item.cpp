#include "gameplay/kit/tap_item.h"

#include "gameplay/kit/sound.h"

#include "engine/scene/world.h"

namespace kit {
namespace {

engine::Ref<TapItem>& Focus() {
    static engine::Ref<TapItem> focus;
    return focus;
}

}  // namespace

TapItem* TapItem::curFoucus() { return Focus().get(); }

void TapItem::OnPointerDown(engine::PointerEvent&) {
    if (TapItem* other = Focus().get(); other && other != this) other->lastTapTime = 0;
    Focus() = engine::Ref<TapItem>(this);
    if (!isCanTap) return;
    if (isPlayTapAudio) PlayOnce(kTapSound);
    double now = world().clock().realTime;
    if (isCanDoubleTap && lastTapTime > 0 && now - lastTapTime <= kDoubleTapWindow) {
        lastTapTime = 0;
        OnDoubleTap();
    } else {
        // A press in the very first instant of the run still counts as a tap.
        lastTapTime = now > 0 ? now : 1e-9;
        OnTap();
    }
}

void TapItem::OnTap() {
    if (tapCallBack) tapCallBack();
}

void TapItem::OnDoubleTap() {
    if (doubleTapCallBack) doubleTapCallBack();
}

void TapItem::OnDestroy() {
    if (Focus().get() == this) Focus() = {};
}

DEFINE_COMPONENT(TapItem);

}  // namespace kit
