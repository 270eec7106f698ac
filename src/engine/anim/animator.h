#pragma once
// An Animator drives the Skeleton on its object through named states. Each
// state plays a clip (with a face, a speed and a loop flag); transitions move
// between states when a trigger fires, an integer parameter takes a value or
// a number parameter lies in a range.
// In a template:
//
//   Animator:
//     defaultState: idle
//     states:
//       - {name: idle, clip: standby_1}
//       - {name: idle2, clip: standby_2}
//       - {name: wave, clip: wave, loop: false, face: happy, next: idle}
//     transitions:
//       - {from: "*", to: wave, trigger: wave}
//       - {from: idle, to: idle2, integer: standby_index, equals: 2}
//       - {from: idle, to: run, number: speed, above: 0.5}
//
// A state with `next` moves on when its clip ends. A state without a clip
// keeps what plays and only routes on. Triggers wait for the animator's next
// update and are dropped after it when no transition took them. Integer and
// number parameters are made when first set and read 0 until then; bools are
// integers of 0 and 1. A number must lie strictly between `above` and `below`.

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

struct AnimatorState {
    std::string name;
    std::string clip;
    bool loop = true;
    float speed = 1;
    std::string face;
    std::string next;
    STRUCT_FIELDS(AnimatorState, name, clip, loop, speed, face, next)
};

struct AnimatorTransition {
    std::string from = "*";  // a state, or "*" for any
    std::string to;
    std::string trigger;  // fires the transition, when given
    std::string integer;  // a parameter that must equal `equals`, when given
    int equals = 0;
    std::string number;  // a number parameter that must lie in (above, below), when given
    float above = -std::numeric_limits<float>::max();
    float below = std::numeric_limits<float>::max();
    STRUCT_FIELDS(AnimatorTransition, from, to, trigger, integer, equals, number, above, below)
};

class Animator : public Component {
    COMPONENT(Animator, Component)

public:
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    FIELDS(defaultState, states, transitions)

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Goes to a state at once; an unknown state is an error that names it.
    bool Play(std::string_view state);
    const std::string& currentState() const { return current_; }
    // How far the state's clip has played: 1 is one pass.
    float normalizedTime() const;

    Signal<const std::string&> stateChanged;

protected:
    void OnStart() override;
    void Update() override;

private:
    const AnimatorState* FindState(std::string_view name) const;
    bool Validate();
    void Enter(const AnimatorState& state);
    // The first transition that may run now, or none.
    const AnimatorTransition* NextTransition() const;

    Ref<Skeleton> skeleton_;
    std::string current_;
    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, float, std::less<>> numbers_;
    std::set<std::string, std::less<>> triggers_;
    bool valid_ = false;
};

}  // namespace engine
