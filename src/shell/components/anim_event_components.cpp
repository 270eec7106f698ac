/*
 * Turns skeleton events into calls and signals, and blends an object's pose by its animator state.
 * The receiver subscribes in OnCreate; Dispatch then matches an event's name to a method, and many
 * of those methods end in Raise, which signals the listeners. RegistAnimationEvent adds further
 * events to a clip by method name. The pose blender works apart from this and polls the animator
 * at each late update.
 */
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

void AnimEventReciver::OnCreate() {
    _animator.Reset(object().Get<engine::Animator>());
    if (auto* skeleton = object().Get<engine::Skeleton>())
        clipEvents_ =
            skeleton->events.Connect([this](const engine::SkeletonEvent& event) { Dispatch(event); });
}

void AnimEventReciver::Dispatch(const engine::SkeletonEvent& event) {
    using Method = void (AnimEventReciver::*)();
    // Methods without arguments are called through this table, so a new one needs a row here
    // before a clip can reach it. A name found neither here nor in the two checks below does
    // nothing.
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
    if (event.name == "PlaySound") {
        PlaySound(ArgsOf(event, engine::AudioClip::kKind));
        return;
    }
    for (const auto& [name, method] : kMethods) {
        if (name == event.name) (this->*method)();
    }
}

AnimEventArgs AnimEventReciver::ArgsOf(const engine::SkeletonEvent& event, std::string_view kind) const {
    AnimEventArgs args;
    args.text = event.text;
    args.integer = event.integer;
    // The object stays null when the event names none or the world has no assets; PlaySound then
    // falls back to the text.
    if (!event.object.empty() && world().assets())
        args.object = world().assets()->Find(kind, event.object, "");
    return args;
}

void AnimEventReciver::PlaySound(const AnimEventArgs& args) {
    // A state named "random" picks its own sounds. Our animator changes state
    // at once, so there is no state being blended into to ask as well.
    if (_animator && _animator->currentState() == "random") return;
    if (auto clip = std::dynamic_pointer_cast<const engine::AudioClip>(args.object)) {
        // The player is added on the first sound that needs it and reused afterwards.
        auto* player = object().Get<framework::plugins::AudioPlay>();
        if (!player) player = &object().Add<framework::plugins::AudioPlay>();
        player->PlayAudioClip(clip, 0);
        return;
    }
    size_t bar = args.text.find('|');
    // Exactly one bar is accepted: "hero|step" gives bank "hero" and event "step", while "hero"
    // and "a|b|c" play nothing.
    if (bar == std::string::npos || args.text.find('|', bar + 1) != std::string::npos) return;
    framework::plugins::SoundSources bank;
    bank.bankName = args.text.substr(0, bar);
    bank.str_wise_eventName = args.text.substr(bar + 1);
    bank.PlayBank(object(), false);
}

// Despite its name, stateName is compared with the clip names held by the states. functionName
// should be one that Dispatch knows, or the added event has no effect.
void AnimEventReciver::RegistAnimationEvent(std::string_view stateName, std::string_view functionName) {
    auto* skeleton = object().Get<engine::Skeleton>();
    if (!_animator || _animator->states.empty() || !skeleton) return;
    // Only the first clip of that name counts, whichever state plays it.
    auto state = std::ranges::find(_animator->states, stateName, &engine::AnimatorState::clip);
    if (state == _animator->states.end()) return;
    const engine::AnimationClip* clip = skeleton->FindClip(state->clip);
    if (!clip || clip->name != stateName) return;
    // Registering the same pair again leaves the clip with a single event, so the method is not
    // called twice.
    if (std::ranges::find(clip->events, functionName, &engine::ClipEvent::name) != clip->events.end()) return;
    engine::ClipEvent call;
    call.name = std::string(functionName);
    skeleton->AddClipEvent(stateName, std::move(call));
}

engine::Object* AnimEventReciver::PlayEffect(const AnimEventArgs& args) {
    auto source = std::dynamic_pointer_cast<const engine::Template>(args.object);
    // A missing object, an asset that is not a template and a cleared IsPlayEffect all give null,
    // which callers must expect.
    if (!source || !IsPlayEffect) return nullptr;
    engine::Object& effect = world().Instantiate(*source);
    effect.transform().SetPosition(object().transform().position());
    effect.transform().SetRotation(object().transform().rotation());
    if (args.integer == 0) {
        effect.SetParent(&object(), true);
        // Set after the parenting, because a local scale is relative to the parent.
        effect.transform().SetLocalScale(1);
    }
    // The copy's end is already scheduled here, so the returned pointer must not be kept beyond
    // kEffectLifetime.
    world().Destroy(effect, kEffectLifetime);
    return &effect;
}

// ---- Pose blend ----

float Evaluate(const std::vector<CurveKey>& curve, float time) {
    // An empty curve gives 0, which leaves the pose blend at its rest pose.
    if (curve.empty()) return 0;
    if (time <= curve.front().time) return curve.front().value;
    // Finds the first key at or after the time, so the keys must be in ascending order. Two keys
    // at one time make a step: that exact time gives the earlier value, later times go on from the
    // second.
    for (size_t i = 1; i < curve.size(); ++i) {
        const CurveKey& a = curve[i - 1];
        const CurveKey& b = curve[i];
        if (time <= b.time) {
            float span = b.time - a.time;
            // With keys (0, 0) and (0.5, 1), time 0.25 gives 0 + 1 * 0.25 / 0.5 = 0.5.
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
    // A curve value of 0 is the rest pose and 1 the reference pose: from x 2 to x 6, a value of
    // 0.25 gives 3. The angles are blended as plain numbers, axis by axis, so 0 to 270 passes
    // through 135.
    SetPose(AdjustPos + (RefPos - AdjustPos) * t,
            AdjustEulerAngles + (RefEulerAngles - AdjustEulerAngles) * t);
}

void AnimatorAdjustBehaviour::ResetAdjust() {
    // The rest pose is written once on leaving the states; after that this component no longer
    // touches the transform until it adjusts again.
    if (!_isAdjusting) return;
    _isAdjusting = false;
    SetPose(AdjustPos, AdjustEulerAngles);
}

void AnimatorAdjustBehaviour::SetPose(glm::vec3 position, glm::vec3 eulerDegrees) {
    object().transform().SetPosition(position);
    // The fields hold degrees, while the quaternion is built from radians.
    object().transform().SetRotation(glm::quat(glm::radians(eulerDegrees)));
}

DEFINE_COMPONENT(AnimEventReciver);
DEFINE_COMPONENT(AnimatorAdjustBehaviour);
DEFINE_COMPONENT(SkelAttachSlot);
DEFINE_COMPONENT(BattleWorldObject);
DEFINE_COMPONENT(BattlePlane);

}  // namespace shell
