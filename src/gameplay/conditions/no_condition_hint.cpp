/*
 * NoConditionBase::OnFireForbidden creates the hint and calls Init, which lights the targets,
 * fills in the rule's text and places the card. Light positions and card heights are worked out in
 * the canvas's local space and turned into world positions only to move the objects. A tap, once
 * the guard time has passed, hands control back to the rule through ReviveOrLose and destroys the
 * hint.
 */
#include "gameplay/conditions/no_condition_hint.h"

#include "gameplay/conditions/condition_tips.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/conditions/rule_conditions.h"
#include "gameplay/kit/sound.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/text_asset.h"
#include "engine/render/shader.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>
#include <string>

namespace gameplay {

namespace {

// The board's spotlight material, its shader read from the hint's own bundle once.
std::shared_ptr<engine::Material> SpotlightMaterial(engine::World& world) {
    const std::string name(NoConditionHint::kSpotlightShader);
    if (!engine::ShaderLibrary::Find(name)) {
        auto* library = dynamic_cast<engine::AssetLibrary*>(world.assets());
        // A failed load is logged and goes no further, so control still reaches Material::Make
        // below.
        try {
            if (library) {
                auto source = library->Load<engine::ShaderSource>(name);
                engine::ShaderLibrary::Add(engine::Shader::FromSource(name, source->source));
            }
        } catch (const std::exception& e) {
            engine::log::Error("no spotlight for the rule hint: {}", e.what());
        }
    }
    return engine::Material::Make(name);
}

float Radius(engine::RectTransform& target) {
    // Only the width counts: a target 160 wide gets a radius of 80, while one 60 wide is raised
    // from 30 to 50.
    return std::max(target.sizeDelta().x / 2, NoConditionHint::kMinRadius);
}

}  // namespace

void NoConditionHint::Init(NoConditionBase& rule, engine::Object* culprit) {
    condition = &rule;
    const engine::Material* shared = guideBoard ? guideBoard->material.get() : nullptr;
    // The board's own material is copied, so the light positions written below do not leak into
    // other users of the shared one. Light writes through this pointer unchecked, so it must be
    // set first.
    material = shared ? std::make_shared<engine::Material>(*shared) : SpotlightMaterial(world());
    Light(1, rule.rect(), light1.get());
    Light(2, culprit ? culprit->rect() : nullptr, light2.get());
    if (ruleTxt) ruleTxt->SetText(ConditionTip(rule.type));
    PlaceCard(rule.rect(), culprit ? culprit->rect() : nullptr);
    if (guideBoard) {
        guideBoard->material = material;
        guideBoard->SetVerticesDirty();
    }
}

void NoConditionHint::Light(int index, engine::RectTransform* target, engine::Object* ring) {
    std::string n = std::to_string(index);
    float radius = target ? Radius(*target) : 0;
    glm::vec4 centre = target ? GetGuideCenter(*target) : glm::vec4(0);
    // Both values are written even without a target, as zeros, so a copied material keeps no light
    // from its source.
    material->vectors["_Center" + n] = centre;
    material->floats["_Silder" + n] = radius;
    if (!ring) return;
    ring->SetActive(target != nullptr);
    if (!target) return;
    engine::Canvas* canvas = object().GetInParent<engine::Canvas>(true);
    glm::vec3 world = canvas ? canvas->transform().TransformPoint({centre.x, centre.y, 0})
                             : glm::vec3(centre.x, centre.y, 0);
    ring->transform().SetPosition(world);
    // The ring is 24 wider than the light: a radius of 50 gives 124, or 12 beyond the edge on each
    // side.
    if (engine::RectTransform* r = ring->rect()) r->SetSizeDelta(glm::vec2(radius * 2 + 24));
}

void NoConditionHint::PlaceCard(engine::RectTransform* rule, engine::RectTransform* culprit) {
    if (!card) return;
    engine::RectTransform* box = card->rect();
    float halfHeight = box ? box->sizeDelta().y / 2 : 0;
    // How far the band of a card centred at `y` keeps from a light, by its edge.
    auto clearance = [&](float y, engine::RectTransform* target) {
        // A missing target returns the largest float, so it never decides the minimum taken below.
        if (!target) return std::numeric_limits<float>::max();
        return std::abs(GetGuideCenter(*target).y - y) - halfHeight - Radius(*target);
    };
    // The first place clear of both lights; when none is, the one that covers them least.
    float best = kCardPlaces[0], bestClear = std::numeric_limits<float>::lowest();
    for (float y : kCardPlaces) {
        // The nearer light decides. With one light at y -100, radius 60, and a card of half height
        // 70, the places give -80, -20 and 140, so the card goes to 170. Zero means the edges just
        // touch and counts as clear.
        float clear = std::min(clearance(y, rule), clearance(y, culprit));
        if (clear > bestClear) best = y, bestClear = clear;
        if (clear >= 0) break;
    }
    engine::Canvas* canvas = object().GetInParent<engine::Canvas>(true);
    glm::vec3 world = canvas ? canvas->transform().TransformPoint({0, best, 0}) : glm::vec3(0, best, 0);
    card->transform().SetPosition(world);
}

glm::vec4 NoConditionHint::GetGuideCenter(engine::RectTransform& target) const {
    // Measured as if unrotated, so that a tilted target still gets a round light.
    glm::quat turned = target.rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The threshold
    // treats a tilt below about 0.16 degrees as none.
    bool rotated = std::abs(glm::dot(turned, glm::quat(1, 0, 0, 0))) <= 0.999999f;
    if (rotated) target.SetRotation(glm::quat(1, 0, 0, 0));
    auto corners = target.WorldCorners();
    // The target is a live widget, so its rotation is put back as soon as the corners are read.
    if (rotated) target.SetRotation(turned);
    // Averaging single coordinates works only on an upright rectangle: x from 100 to 180 and y
    // from 40 to 80 give (140, 60).
    glm::vec3 centre((corners[0].x + corners[3].x) / 2, (corners[0].y + corners[1].y) / 2, 0);
    engine::Canvas* canvas = object().GetInParent<engine::Canvas>(true);
    if (canvas) centre = canvas->transform().InverseTransformPoint(centre);
    return {centre.x, centre.y, 0, 0};
}

void NoConditionHint::OnStart() {
    startTime = world().clock().realTime;
    if (!hintTapItem) return;
    engine::Ref<NoConditionHint> self(this);
    hintTapItem->isCanDoubleTap = false;
    hintTapItem->tapCallBack = [self] {
        if (self) self->OnTapFullScreenHint();
    };
}

void NoConditionHint::OnTapFullScreenHint() {
    // A hint started at 12.0 ignores a tap at 12.7 and accepts one at 13.0.
    if (world().clock().realTime - startTime < kTapGuard) return;
    kit::PlayOnce(kit::kTapSound);
    if (condition) condition->ReviveOrLose();
    world().Destroy(object());
}

DEFINE_COMPONENT(NoConditionHint);

}  // namespace gameplay
