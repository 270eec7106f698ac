/*
 * Counts the outstanding shows of one shared pop-up. The first show builds it, while later ones
 * only raise the count and schedule a time-out of their own. Each dispose lowers the count, and at
 * zero ForceDispose drops the pop-up and moves the generation on, so time-outs still pending do
 * nothing.
 */
#include "framework/ui/waiting.h"

#include "engine/anim/tweens.h"
#include "engine/ui/graphic.h"
#include "framework/ui/ui_scheduler.h"

namespace framework::ui {

void Waiting::NotifyShow(float delayTime, float duration) {
    delayShowTime = delayTime;
    ++showCount;
    if (showCount == 1) {
        auto made = std::make_shared<Waiting>(std::string(kBundle), std::string(kName), "", true);
        waiting_ = made;
        std::weak_ptr<Waiting> weak = made;
        made->AddNotifyLoadedCB([weak] {
            if (auto w = weak.lock()) w->FadeIn();
        });
        made->isBlurBackGround = false;
        made->isAlphaMask = true;
        made->show();
    }
    // Copied by value: a time-out scheduled at generation 3 finds 4 after a ForceDispose and
    // leaves the next pop-up's count alone.
    uint64_t generation = generation_;
    UiScheduler::After(duration, false, [generation] {
        if (generation == generation_) NotifyDispose();
    });
}

void Waiting::FadeIn() {
    engine::Object* content = prefab_GameObject.get();
    if (!content) return;
    engine::Graphic* graphic = content->Get<engine::Graphic>();
    if (!graphic) {
        for (const auto& child : content->children()) {
            graphic = child->Get<engine::Graphic>();
            if (graphic) break;
        }
    }
    if (!graphic) return;
    auto& fade = engine::AddTweenOnce<engine::TweenAlpha>(graphic->object(), delayShowTime);
    fade.from = 0;
    fade.to = 1;
    fade.ease = engine::Ease::InCubic;
    fade.scaledTime = true;
    fade.Rewind();
}

void Waiting::NotifyDispose() {
    if (showCount > 0) --showCount;
    if (showCount < 1) ForceDispose();
}

void Waiting::ForceDispose() {
    if (!waiting_) return;
    showCount = 0;
    ++generation_;
    // Emptied before dispose runs, so a nested call returns at the check above.
    std::shared_ptr<Waiting> gone = std::exchange(waiting_, nullptr);
    if (engine::Object* content = gone->prefab_GameObject.get()) {
        for (auto* tween : content->GetAllInChildren<engine::TweenAlpha>(true)) tween->SetEnabled(false);
    }
    gone->dispose(true);
}

}  // namespace framework::ui
