#include "shell/components/anim_event_components.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace shell {

// ---- Named events ----

void AnimEventReciver::Raise(std::string name, std::vector<std::any> parameters) {
    if (AnimEventHandler.empty()) return;
    AnimEventHandler(
        AnimEvtParam{std::move(name), engine::Ref<engine::Object>(&object()), std::move(parameters)});
}

void AnimEventReciver::OnCreate() {
    _animator.Reset(object().Get<engine::Animator>());
    if (auto* skeleton = object().Get<engine::Skeleton>())
        clipEvents_ =
            skeleton->events.Connect([this](const engine::SkeletonEvent& event) { Dispatch(event); });
}

void AnimEventReciver::Dispatch(const engine::SkeletonEvent& event) {
    using Method = void (AnimEventReciver::*)();
    static constexpr std::pair<std::string_view, Method> kMethods[] = {
        {"OnAttack", &AnimEventReciver::OnAttack},
        {"OnHurt", &AnimEventReciver::OnHurt},
        {"OnDie", &AnimEventReciver::OnDie},
        {"OnScreenDisplay", &AnimEventReciver::OnScreenDisplay},
        {"OnBirthEnd", &AnimEventReciver::OnBirthEnd},
        {"OnHidden", &AnimEventReciver::OnHidden},
        {"BegunTimeScale", &AnimEventReciver::BegunTimeScale},
        {"EndTimeScale", &AnimEventReciver::EndTimeScale},
        {"OnSpawnEffect", &AnimEventReciver::OnSpawnEffect},
        {"OnSpawned", &AnimEventReciver::OnSpawned},
        {"RushEnd", &AnimEventReciver::RushEnd},
    };
    if (event.name == "OnAnimationPlay") {
        OnAnimationPlay(event.clip);
        return;
    }
    for (const auto& [name, method] : kMethods) {
        if (name == event.name) (this->*method)();
    }
}

void AnimEventReciver::RegistAnimationEvent(std::string_view stateName, std::string_view functionName) {
    auto* skeleton = object().Get<engine::Skeleton>();
    if (!_animator || _animator->states.empty() || !skeleton) return;
    // Only the first clip of that name counts, whichever state plays it.
    auto state = std::ranges::find(_animator->states, stateName, &engine::AnimatorState::clip);
    if (state == _animator->states.end()) return;
    const engine::AnimationClip* clip = skeleton->FindClip(state->clip);
    if (!clip || clip->name != stateName) return;
    if (std::ranges::find(clip->events, functionName, &engine::ClipEvent::name) != clip->events.end()) return;
    skeleton->AddClipEvent(stateName, {0, std::string(functionName)});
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

DEFINE_COMPONENT(AnimEventReciver);
DEFINE_COMPONENT(AnimatorAdjustBehaviour);
DEFINE_COMPONENT(SkelAttachSlot);
DEFINE_COMPONENT(BattleWorldObject);
DEFINE_COMPONENT(BattlePlane);

}  // namespace shell
