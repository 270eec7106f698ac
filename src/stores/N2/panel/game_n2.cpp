/*
 * Opens the lantern show at rush time and runs it. Activating dengLongRoot leads to its OnEnable,
 * which starts an endless routine that spawns lanterns at random pauses; each lantern then moves
 * and removes itself.
 */
#include "stores/N2/panel/game_n2.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <cmath>

namespace n2 {

bool GameN2::OnRushTimeStarted() {
    FestivalPanel::OnRushTimeStarted();
    if (dengLongRoot) dengLongRoot->SetActive(true);
    return false;
}

// ---- Rising lanterns ----

glm::vec2 N2DengLongRoot::StartOf(int draw, int x) {
    return draw % 2 == 1 ? glm::vec2(x, 269) : glm::vec2(x, 169);
}

void N2DengLongRoot::OnEnable() {
    // Enabling the root again must not start a second loop, which would double the lanterns.
    if (going_) return;
    going_ = true;
    StartRoutine(Go());
}

engine::Routine N2DengLongRoot::Go() {
    engine::Random& random = world().random();
    while (true) {
        if (dengLong) {
            int draw = random.Range(0, 100);
            // StartOf tests the same parity, so x and height stay paired: draw 7 gives the left
            // band at 269, draw 8 the middle one at 169.
            int x = draw % 2 == 1 ? random.Range(-500, -160) : random.Range(-40, 160);
            glm::vec2 at = StartOf(draw, x);
            world().Instantiate(*dengLong, &object()).transform().SetLocalPosition({at, 0});
        }
        co_await engine::Wait(random.Range(0.0f, 6.0f));
    }
}

void N2DengLong::OnStart() {
    if (!spriteList.empty())
        if (auto* image = object().Get<engine::Image>()) {
            image->SetSprite(spriteList[size_t(world().random().Range(0, int(spriteList.size())))]);
            image->SetNativeSize();
        }
    startX_ = transform().localPosition().x;
}

void N2DengLong::Update() {
    float dt = float(world().clock().deltaTime);
    age_ += dt;
    glm::vec3 at = transform().localPosition();
    at.y += riseSpeed * dt;
    // Sway is added to the starting x, not to the current one, so it cannot drift away.
    at.x = startX_ + sway * std::sin(age_ * 1.3f);
    transform().SetLocalPosition(at);
    if (at.y > kGoneY) world().Destroy(object());
}

DEFINE_COMPONENT(GameN2);
DEFINE_COMPONENT(N2DengLongRoot);
DEFINE_COMPONENT(N2DengLong);

}  // namespace n2
