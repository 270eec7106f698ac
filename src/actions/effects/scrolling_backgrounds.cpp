/*
 * Moves two stacked tiles down each frame by speed times frame time, with no state but their
 * positions and the speed.
 */
#include "actions/effects/scrolling_backgrounds.h"

#include "actions/effects/acceleration.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace effects {

void ScrollTiles(engine::Object* first, engine::Object* second, float step, float tileHeight) {
    if (!first || !second) return;
    glm::vec3 a = first->transform().localPosition();
    float y = a.y - step;
    // With a height of 1136, a step to -1140 puts this tile at 1136 and the other at 0, so they
    // still touch.
    if (y < -tileHeight) y = tileHeight;
    first->transform().SetLocalPosition({a.x, y, 0});
    glm::vec3 b = second->transform().localPosition();
    second->transform().SetLocalPosition({b.x, y <= 0 ? y + tileHeight : y - tileHeight, 0});
}

void ScrollBg::Update() {
    ScrollTiles(sprite1.get(), sprite2.get(), speed * float(world().clock().deltaTime), TileHeight());
}

void ScrollBgWithAcceleration::OnStart() { SetAfterDelay(*this, delayTime, isCanaAccelerate); }

void ScrollBgWithAcceleration::Update() {
    float dt = float(world().clock().deltaTime);
    // Raised before the step, so this frame already moves at the new speed.
    if (isCanaAccelerate) speed = Accelerate(speed, acceleration, SpeedLimit, dt);
    ScrollTiles(sprite1.get(), sprite2.get(), speed * dt, 1136);
}

DEFINE_COMPONENT(ScrollBg);
DEFINE_COMPONENT(ScrollBgFreeSize);
DEFINE_COMPONENT(ScrollBgWithAcceleration);

}  // namespace effects
