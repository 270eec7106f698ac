#include "shell/components/anim_event_components.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/plugins/audio_components.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace shell {

// ---- Named events ----

void AnimEventReciver::Raise(std::string name, std::vector<std::any> parameters) {
    if (AnimEventHandler.empty()) return;
    AnimEventHandler(
        AnimEvtParam{std::move(name), engine::Ref<engine::Object>(&object()), std::move(parameters)});
}

void AnimEventReciver::PlaySound(const AnimEventArgs& args) {
    // A state named "random" picks its own sounds.
    if (_animator && _animator->currentState() == "random") return;
    if (auto clip = std::dynamic_pointer_cast<const engine::AudioClip>(args.object)) {
        auto* player = object().Get<framework::plugins::AudioPlay>();
        if (!player) player = &object().Add<framework::plugins::AudioPlay>();
        player->PlayAudioClip(clip, 0);
        return;
    }
    size_t bar = args.text.find('|');
    if (bar == std::string::npos || args.text.find('|', bar + 1) != std::string::npos) return;
    framework::plugins::SoundSources bank;
    bank.bankName = args.text.substr(0, bar);
    bank.str_wise_eventName = args.text.substr(bar + 1);
    bank.PlayBank(object(), false);
}

engine::Object* AnimEventReciver::PlayEffect(const AnimEventArgs& args) {
    auto source = std::dynamic_pointer_cast<const engine::Template>(args.object);
    if (!source || !IsPlayEffect) return nullptr;
    engine::Object& effect = world().Instantiate(*source);
    effect.transform().SetPosition(object().transform().position());
    effect.transform().SetRotation(object().transform().rotation());
    if (args.integer == 0) {
        effect.SetParent(&object(), true);
        effect.transform().SetLocalScale(1);
    }
    world().Destroy(effect, kEffectLifetime);
    return &effect;
}

// ---- Pose blend ----

float Evaluate(const std::vector<CurveKey>& curve, float time) {
    if (curve.empty()) return 0;
    if (time <= curve.front().time) return curve.front().value;
    for (size_t i = 1; i < curve.size(); ++i) {
        const CurveKey& a = curve[i - 1];
        const CurveKey& b = curve[i];
        if (time <= b.time) {
            float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
    }
    return curve.back().value;
}

void AnimatorAdjustBehaviour::LateUpdate() {
    auto* animator = object().Get<engine::Animator>();
    if (!animator) return;
    const std::string& state = animator->currentState();
    if (std::find(AdjustStateNames.begin(), AdjustStateNames.end(), state) == AdjustStateNames.end()) {
        ResetAdjust();
        return;
    }
    _isAdjusting = true;
    float t = Evaluate(AnimCur, animator->normalizedTime());
    SetPose(AdjustPos + (RefPos - AdjustPos) * t,
            AdjustEulerAngles + (RefEulerAngles - AdjustEulerAngles) * t);
}

void AnimatorAdjustBehaviour::ResetAdjust() {
    if (!_isAdjusting) return;
    _isAdjusting = false;
    SetPose(AdjustPos, AdjustEulerAngles);
}

void AnimatorAdjustBehaviour::SetPose(glm::vec3 position, glm::vec3 eulerDegrees) {
    object().transform().SetPosition(position);
    object().transform().SetRotation(glm::quat(glm::radians(eulerDegrees)));
}

}  // namespace shell
