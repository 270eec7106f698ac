/*
 * Plays a timed interlude in place of a video and reports its course through the callbacks. Init
 * must come before Load, and a successful Load before each Show. Show puts the film on its own
 * canvas and hands Finished to the Interlude component, whose Update counts the time and calls it
 * once at the end.
 */
#include "platform/services/reward_video.h"

#include "engine/scene/log.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

#include <cmath>

namespace platform::services {
namespace {

constexpr int kAboveEverything = 30000;

void Call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

void InterludeVideo::Load() {
    ready_ = initialised_ && world_.assets() &&
             world_.assets()->Find(engine::Template::kKind, kTemplate, {}) != nullptr;
    if (ready_) {
        Call(callbacks_.loaded);
    } else if (callbacks_.failed) {
        callbacks_.failed(initialised_ ? "the interlude is missing" : "the video service was not set up");
    }
}

void InterludeVideo::Show() {
    if (!ready_ || showing_) {
        if (callbacks_.failed)
            callbacks_.failed(showing_ ? "a video is already showing" : "no video is ready");
        return;
    }
    // The template is looked up again because the assets may have changed since Load.
    auto film = std::dynamic_pointer_cast<const engine::Template>(
        world_.assets()->Find(engine::Template::kKind, kTemplate, {}));
    if (!film) {
        ready_ = false;
        if (callbacks_.failed) callbacks_.failed("the interlude is missing");
        return;
    }
    // Uses up the load, so a second Show without a new Load reports failed.
    ready_ = false;
    engine::Object& screen = world_.CreateObject("reward interlude", nullptr, true);
    world_.KeepAcrossLoads(screen);
    screen.Add<engine::Canvas>().sortingOrder = kAboveEverything;
    engine::Object& content = world_.Instantiate(*film, &screen);
    auto* interlude = content.Get<Interlude>();
    // A component added here has no lantern, glow, bar or count set; Update skips those, and the
    // film still ends on time.
    if (!interlude) interlude = &content.Add<Interlude>();
    interlude->finished = [this] { Finished(); };
    showing_.Reset(&screen);
    Call(callbacks_.started);
}

void InterludeVideo::Finished() {
    if (showing_) world_.Destroy(*showing_);
    // Cleared before the callbacks, so they see IsShowing false and may load the next video.
    showing_.Reset(nullptr);
    Call(callbacks_.rewarded);
    Call(callbacks_.ended);
    Call(callbacks_.closed);
}

void Interlude::Update() {
    if (done_) return;
    elapsed_ += world().clock().realDeltaTime;
    // Held at the film's length, so a long last frame cannot push the bar past full or the count
    // below 0.
    double t = std::min(elapsed_, seconds);
    if (lantern) lantern->transform().SetLocalEulerAngles({0, 0, float(8 * std::sin(t * 2.4))});
    if (glow) glow->transform().SetLocalScale(float(1 + 0.08 * std::sin(t * 4.0)));
    if (bar) {
        bar->fillAmount = float(t / seconds);
        bar->SetVerticesDirty();
    }
    // Rounds up: with 5.4 seconds in all, 0.5 elapsed leaves 4.9 and shows 5, and 0 appears only
    // at the end.
    if (count) count->SetText(fmt::format("{}", int(std::ceil(seconds - t))));
    if (elapsed_ >= seconds) {
        // Set before the call so that a later Update cannot reward the same showing twice.
        done_ = true;
        if (finished) finished();
    }
}

DEFINE_COMPONENT(Interlude);

}  // namespace platform::services
