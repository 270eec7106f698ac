/*
 * Fades UI objects in by two separate routes. The image effect sets its start opacity on enabling,
 * then runs an eased action sequence whose last step turns touches on; OnStart and StartFade both
 * reach it through RunFade. The material effect takes a private copy of the image's material on
 * enabling and writes a new alpha into that copy at each late update.
 */
#include "shell/components/alpha_effects.h"

#include "actions/appearance_actions.h"
#include "actions/composite_actions.h"
#include "actions/eases.h"
#include "actions/instant_actions.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace shell {
namespace {

uint8_t Byte(int value) { return uint8_t(std::clamp(value, 0, 255)); }

}  // namespace

// ---- Image fade ----

void UIImageAlphaEffect::OnEnable() {
    nodeTime->CombineGameObject(&object());
    nodeTime->SetOpacity(Byte(_from));
}

void UIImageAlphaEffect::OnStart() {
    if (isExuteInPrefab) RunFade();
}

void UIImageAlphaEffect::OnDestroy() { nodeTime->StopAllActions(); }

void UIImageAlphaEffect::StartFade(float time, int to, int from) {
    _from = from;
    _to = to;
    _time = time;
    // Cleared so that an OnStart still to come does not launch a second fade.
    isExuteInPrefab = false;
    RunFade();
}

void UIImageAlphaEffect::RunFade() {
    // A fade still running is dropped first, so two never drive the opacity together.
    nodeTime->StopAllActions();
    auto fade =
        std::make_shared<actions::CCEaseCubicIn>(std::make_shared<actions::CCFadeTo>(_time, Byte(_to)));
    auto end =
        std::make_shared<actions::CCCallFunc>([this] { FadeEnded(); }, engine::Ref<engine::Tracked>(this));
    nodeTime->RunAction(std::make_shared<actions::CCSequence>(fade, end));
}

void UIImageAlphaEffect::FadeEnded() {
    // Touches reach the image only once it has faded in.
    if (auto* image = object().Get<engine::Image>()) image->raycastTarget = true;
}

// ---- Material fade ----

void UIVertexLitAlphaEffect::OnEnable() {
    startTime_ = 0;
    auto* image = object().Get<engine::Image>();
    material_.reset();
    if (image && image->material) {
        // The image draws with a copy of its own, so the shared material stays as it was.
        material_ = std::make_shared<engine::Material>(*image->material);
        image->material = material_;
        auto found = material_->vectors.find(kColor);
        color_ = found == material_->vectors.end() ? glm::vec4(1) : found->second;
    }
    // The target as a fraction: mainColorTo 128 gives about 0.5, and with a time of 0.5 the alpha
    // is about 0.25 after 0.25 seconds.
    colorNormalization = float(mainColorTo) / 255;
}

void UIVertexLitAlphaEffect::LateUpdate() {
    if (!material_) return;
    startTime_ += float(world().clock().deltaTime);
    // A time of zero or less skips the division and shows the target at once.
    alpha_ =
        time > 0 ? std::min(colorNormalization, startTime_ / time * colorNormalization) : colorNormalization;
    material_->vectors[std::string(kColor)] = glm::vec4(color_.r, color_.g, color_.b, alpha_);
}

DEFINE_COMPONENT(UIImageAlphaEffect);
DEFINE_COMPONENT(UIVertexLitAlphaEffect);

}  // namespace shell
