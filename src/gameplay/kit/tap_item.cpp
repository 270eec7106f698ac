#include "gameplay/kit/tap_item.h"

#include "gameplay/kit/sound.h"

#include "engine/scene/world.h"

#include <utility>

namespace kit {
namespace {

engine::Ref<TapItem>& Focus() {
    static engine::Ref<TapItem> focus;
    return focus;
}

// What the press being answered asked to run after it; none outside a press.
std::vector<std::function<void()>>*& AfterThisPress() {
    static std::vector<std::function<void()>>* after = nullptr;
    return after;
}

}  // namespace

TapItem* TapItem::curFoucus() { return Focus().get(); }

bool TapItem::AfterPress(std::function<void()> then) {
    if (!AfterThisPress()) return false;
    AfterThisPress()->push_back(std::move(then));
    return true;
}

void TapItem::OnPointerDown(engine::PointerEvent&) {
    if (TapItem* other = Focus().get(); other && other != this) other->lastTapTime = 0;
    Focus() = engine::Ref<TapItem>(this);
    if (!isCanTap) return;
    if (isPlayTapAudio) PlayOnce(kTapSound);
    double now = world().clock().realTime;
    std::vector<std::function<void()>> after;
    auto* outer = std::exchange(AfterThisPress(), &after);
    if (isCanDoubleTap && lastTapTime > 0 && now - lastTapTime <= kDoubleTapWindow) {
        lastTapTime = 0;
        OnDoubleTap();
    } else {
        // A press in the very first instant of the run still counts as a tap.
        lastTapTime = now > 0 ? now : 1e-9;
        OnTap();
    }
    AfterThisPress() = outer;
    for (auto& then : after) then();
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
