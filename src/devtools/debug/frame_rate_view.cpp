/*
 * Gathers frame times and periodically turns them into two lines of text. Update feeds each
 * frame's duration and the current cap to Measure, which reports once the gathered time exceeds
 * updateRate. The frame-rate figures start over after each report, while the overrun figures keep
 * growing until the reset button clears them.
 */
#include "devtools/debug/frame_rate_view.h"

#include "devtools/debug/debug_gui.h"

#include "framework/core/frame_rate.h"
#include "framework/core/string_util.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace devtools {
namespace {

constexpr int kDefaultFrameRate = 60;

}  // namespace

void FrameRateView::OnStart() {
    if (btn_reset) {
        btn_reset->onClick
            .Connect([self = engine::Ref(this)] {
                if (self) self->resetOverInfo();
            })
            .Release();
    }
}

void FrameRateView::Update() { Measure(float(world().clock().deltaTime), framework::FrameRate::Target()); }

void FrameRateView::Measure(float dt, int framesPerSecond) {
    ++deltaCounter;
    ++overFrameCounter;
    deltaTime += dt;
    float budget = 1.0f / float(framesPerSecond >= 1 ? framesPerSecond : kDefaultFrameRate);
    // At a cap of 60 the budget is about 0.0167 s, so a frame of 0.020 s adds about 0.0033 s.
    // Frames within budget add nothing and don't offset slow ones.
    if (dt > budget) {
        overTime += dt - budget;
        maxOverTime = std::max(maxOverTime, dt - budget);
    }
    if (deltaTime > updateRate) updateReport();
}

void FrameRateView::setInteractable(bool on) {
    if (btn_reset) btn_reset->object().SetActive(on);
    if (background) background->SetEnabled(on);
}

void FrameRateView::resetOverInfo() {
    overFrameCounter = 0;
    overTime = 0;
    maxOverTime = 0;
}

void FrameRateView::updateReport() {
    // The inverse of the mean frame time: 16 frames in 0.32 s average 0.02 s, which is 50 fps.
    // Measure counts the frame before reporting, so deltaCounter is at least 1.
    float fps = 1.0f / (deltaTime / float(deltaCounter));
    // The mean spans all frames since the reset, not just the slow ones.
    float meanOverMs = overFrameCounter > 0 ? overTime / float(overFrameCounter) * 1000 : 0;
    if (txt_fps) txt_fps->SetText(framework::StringUtil::Grouped(fps, 1) + " fps");
    if (txt_over)
        txt_over->SetText(framework::StringUtil::Grouped(overTime, 1) + "#" +
                          framework::StringUtil::Grouped(meanOverMs, 2) + "#" +
                          framework::StringUtil::Grouped(maxOverTime, 2));
    deltaTime = 0;
    deltaCounter = 0;
}

DEFINE_COMPONENT(FrameRateView);

}  // namespace devtools
