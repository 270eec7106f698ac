/*
 * Fills an image step by step in a routine that holds on to the image and the world, not to the
 * component that started it.
 */
#include "stores/JianBing/stations/tan_anim.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace jianbing {

void TanAnim::Clear() {
    if (engine::Image* image = Target()) image->SetFillAmount(0);
}

engine::Routine TanAnim::StartAnim(float rate, std::function<void(float fill)> eachFrame) {
    engine::Ref<engine::Image> image(Target());
    if (!image) co_return;
    engine::World& clockOf = world();  // the spread may outlive this component
    float fill = 0;
    image->SetFillAmount(fill);
    while (true) {
        fill = std::min(1.0f, fill + float(clockOf.clock().deltaTime) * rate);
        // The image may have gone while the routine waited for the next frame, so it is checked
        // before every write.
        if (!image) co_return;
        image->SetFillAmount(fill);
        if (eachFrame) eachFrame(fill);
        if (fill >= 1) co_return;
        co_await engine::NextFrame();
    }
}

DEFINE_COMPONENT(TanAnim);

}  // namespace jianbing
