/*
 * Runs a state machine that picks which clip a Skeleton plays. Game code sets triggers, integers
 * and floats; each update tests the transitions against them and enters the states they lead to,
 * and each entry starts the state's clip, if it has one, and announces the change. The state and
 * transition tables are checked once at start, and updates do nothing if that check failed.
 * Triggers are used up or dropped by the end of an update, while numbers keep their values.
 */
#include "engine/anim/animator.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMaxTransitionsPerFrame = 8;  // routing states may chain; a cycle stops here

bool IsAny(std::string_view from) { return from.empty() || from == "*"; }

// A parameter is made when first set and reads 0 until then.
template <class Parameters>
void Set(Parameters& parameters, std::string_view name, typename Parameters::mapped_type value) {
    auto it = parameters.find(name);
    if (it == parameters.end()) it = parameters.emplace(std::string(name), value).first;
    it->second = value;
}

template <class Parameters>
typename Parameters::mapped_type Get(const Parameters& parameters, std::string_view name) {
    auto it = parameters.find(name);
    return it == parameters.end() ? typename Parameters::mapped_type{} : it->second;
}

}  // namespace

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

void Animator::SetInteger(std::string_view name, int value) { Set(integers_, name, value); }

int Animator::GetInteger(std::string_view name) const { return Get(integers_, name); }

void Animator::SetFloat(std::string_view name, float value) { Set(numbers_, name, value); }

float Animator::GetFloat(std::string_view name) const { return Get(numbers_, name); }

// Returns the first state of that name, so a later duplicate is never reached.
const AnimatorState* Animator::FindState(std::string_view name) const {
    for (auto& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

// Stops at the first fault and logs it. Update and OnStart dereference the result of FindState
// without a test, which holds only because every name was resolved here; tables changed after
// start are not checked again.
bool Animator::Validate() {
    auto fail = [&](const std::string& what) {
        log::Error("{}: Animator: {}", object().Path(), what);
        return false;
    };
    if (!FindState(defaultState)) return fail("no default state named '" + defaultState + "'");
    for (auto& state : states) {
        if (!state.next.empty() && !FindState(state.next))
            return fail("state '" + state.name + "': no next state named '" + state.next + "'");
    }
    for (auto& t : transitions) {
        if (!IsAny(t.from) && !FindState(t.from))
            return fail("transition from no state named '" + t.from + "'");
        if (!FindState(t.to)) return fail("transition to no state named '" + t.to + "'");
        // A transition without any condition would hold in every frame.
        if (t.trigger.empty() && t.integer.empty() && t.number.empty())
            return fail("the transition to '" + t.to + "' needs a trigger, an integer or a number");
    }
    return true;
}

void Animator::OnStart() {
    skeleton_.Reset(object().Get<Skeleton>());
    // States without clips only route, and need nothing to play on.
    bool playsClips = std::ranges::any_of(states, [](const AnimatorState& s) { return !s.clip.empty(); });
    if (!skeleton_ && playsClips) log::Error("{}: Animator: no Skeleton on the object", object().Path());
    valid_ = (skeleton_ || !playsClips) && Validate();
    // A state entered through Play before the start is kept instead of the default one.
    if (valid_ && current_.empty()) Enter(*FindState(defaultState));
}

bool Animator::Play(std::string_view name) {
    const AnimatorState* state = FindState(name);
    if (!state) {
        log::Error("{}: Animator: no state named '{}'", object().Path(), name);
        return false;
    }
    Enter(*state);
    return true;
}

// Also looks for the Skeleton, since Play may come before OnStart. A state without a clip leaves
// the skeleton's current clip running.
void Animator::Enter(const AnimatorState& state) {
    current_ = state.name;
    if (!skeleton_) skeleton_.Reset(object().Get<Skeleton>());
    if (skeleton_ && !state.clip.empty()) {
        Skeleton::PlayOptions options;
        options.loop = state.loop;
        options.speed = state.speed;
        options.face = state.face;
        skeleton_->Play(state.clip, options);
    }
    stateChanged(current_);
}

// The first match in list order wins, so specific transitions belong before general ones. All
// conditions named by a transition must hold together, and an unset parameter counts as 0: a test
// for an integer equal to 0 passes before anyone sets it.
const AnimatorTransition* Animator::NextTransition() const {
    for (auto& t : transitions) {
        if (!IsAny(t.from) && t.from != current_) continue;
        if (!t.trigger.empty() && !triggers_.contains(t.trigger)) continue;
        if (!t.integer.empty() && GetInteger(t.integer) != t.equals) continue;
        // Both bounds are exclusive: with above 0 and below 1, 0.5 passes but 0 and 1 do not.
        if (!t.number.empty() && !(GetFloat(t.number) > t.above && GetFloat(t.number) < t.below)) continue;
        // A condition alone holds frame after frame; it must not restart the state it leads to.
        if (t.trigger.empty() && t.to == current_) continue;
        return &t;
    }
    return nullptr;
}

void Animator::Update() {
    if (!valid_) return;
    const AnimatorState* state = FindState(current_);
    // A finished clip moves on to the next state before the transitions are tested, so they start
    // from the new state. The clip test matters because a routing state may have an earlier
    // state's clip on the track.
    if (state && !state->next.empty() && !state->clip.empty() && skeleton_ && skeleton_->IsComplete(0))
        Enter(*FindState(state->next));
    // Chained states are passed within one frame. Using up the trigger lets it drive only one step
    // of the chain. Two states whose number conditions lead to each other would swap eight times
    // here, then again next frame.
    for (int i = 0; i < kMaxTransitionsPerFrame; ++i) {
        const AnimatorTransition* t = NextTransition();
        if (!t) break;
        if (!t->trigger.empty()) ResetTrigger(t->trigger);
        Enter(*FindState(t->to));
    }
    // A trigger that no transition used is dropped, so it cannot fire in a later frame.
    triggers_.clear();
}

// Gives the track time as a share of the clip length, so 0.5 seconds into a 2 second clip is 0.25.
// It is 0 without a state, skeleton or clip, or when the length is not positive, which also avoids
// dividing by zero.
float Animator::normalizedTime() const {
    const AnimatorState* state = FindState(current_);
    if (!state || !skeleton_) return 0;
    const AnimationClip* clip = skeleton_->FindClip(state->clip);
    if (!clip || clip->length <= 0) return 0;
    return skeleton_->TrackTime(0) / clip->length;
}

DEFINE_COMPONENT(Animator);

}  // namespace engine
