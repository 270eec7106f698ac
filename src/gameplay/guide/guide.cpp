#include "gameplay/guide/guide.h"

#include "gameplay/bus/game_event.h"
#include "gameplay/guide/event_permeate.h"

#include "engine/anim/ease.h"
#include "engine/input/raycast.h"
#include "engine/render/shader.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

#include <glm/common.hpp>

#include <cmath>

namespace gameplay {
namespace {

// A target's point on the screen, whatever canvas it lies on.
glm::vec2 ToScreen(const engine::Object& target, glm::vec3 world) {
    if (auto* canvas = target.GetInParent<engine::Canvas>()) return canvas->WorldToScreen(glm::vec2(world));
    return glm::vec2(world);
}

}  // namespace

engine::Image* Guide::Darkening() const {
    if (bgImage) return bgImage.get();
    return object().Get<engine::Image>();
}

bool Guide::Measure(glm::vec2& centre, float& halfWidth) const {
    engine::Object* target = guideData_ ? guideData_->target.get() : nullptr;
    engine::Image* dark = Darkening();
    if (!target || !dark) return false;
    const engine::Object& onto = dark->object();
    if (auto* r = target->rect()) {
        auto corners = r->WorldCorners();
        glm::vec2 local[4];
        for (int i = 0; i < 4; ++i) local[i] = engine::ScreenToLocal(onto, ToScreen(*target, corners[i]));
        centre = (local[0] + local[1] + local[2] + local[3]) / 4.0f;
        halfWidth = glm::length(local[3] - local[0]) / 2;
    } else {
        centre = engine::ScreenToLocal(onto, ToScreen(*target, target->transform().position()));
        halfWidth = 50;
    }
    return true;
}

engine::Routine Guide::Go(std::shared_ptr<GuideData> data) {
    guideData_ = std::move(data);
    if (auto* permeate = object().Get<EventPermeate>()) permeate->Reset(guideData_);

    engine::Image* dark = Darkening();
    if (dark && spotlight && (!material_ || dark->material != material_)) {
        if (!engine::ShaderLibrary::Find(spotlight->name))
            engine::ShaderLibrary::Add(engine::Shader::FromSource(spotlight->name, spotlight->source));
        material_ = engine::Material::Make(spotlight->name);
        dark->material = material_;
    }
    yVelocity_ = 0;
    if (float half = 0; Measure(center_, half)) {
        radius_ = half;
        current_ = kWideOpen;
    } else {
        engine::log::Error("{}: the guide has no target to point at", object().Path());
        center_ = {0, 0};
    }
    SetShaderValues();

    if (tipsBoard) {
        bool shown = !guideData_->tips.empty();
        if (shown) {
            if (tipsTxt) {
                tipsTxt->SetText(guideData_->tips);
                tipsTxt->transform().SetLocalPosition({guideData_->isPointToLeft ? 6.0f : -6.0f, 0, 0});
            }
            tipsBoard->transform().SetLocalPosition(guideData_->tipsPos);
            tipsBoard->SetSprite(guideData_->isPointToLeft ? leftSprite : rightSprite);
        }
        tipsBoard->object().SetActive(shown);
    }
    if (handAnim) {
        if (guideData_->isNeedHandAnim) handAnim->transform().SetLocalPosition(guideData_->handAnimPos);
        handAnim->SetActive(guideData_->isNeedHandAnim);
    }
    co_return;
}

void Guide::SetShaderValues() {
    engine::Image* dark = Darkening();
    if (!material_ || !dark) return;
    // The shader sees world positions; this maps them into the image's own units.
    const glm::mat4& toWorld = dark->transform().localToWorld();
    glm::vec2 scale(glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])));
    material_->vectors["_WorldToLocal"] = {toWorld[3].x, toWorld[3].y, 1 / std::max(scale.x, 1e-6f),
                                           1 / std::max(scale.y, 1e-6f)};
    material_->vectors["_Center"] = {center_.x, center_.y, 0, 0};
    material_->floats["_Silder"] = current_;
}

void Guide::Update() {
    float dt = float(world().clock().deltaTime);
    float next = engine::SpringTowards(current_, radius_, yVelocity_, kClosingTime, dt);
    if (std::abs(next - current_) > 1e-5f) {
        current_ = next;
        SetShaderValues();
    }
}

void Guide::OnEnable() { ExecHandlers(GameEvent::On_Guide_Enabled); }

void Guide::OnDisable() { ExecHandlers(GameEvent::On_Guide_Disabled); }

DEFINE_COMPONENT(Guide);

}  // namespace gameplay
