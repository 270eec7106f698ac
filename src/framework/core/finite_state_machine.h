#pragma once
// Two state machines.
//
// FiniteStateMachine is driven by code. States are objects registered under
// their class; a change of state is posted and carried out by the next
// Update, which then runs the current state. Listeners on a state and on the
// machine hear when a state has begun, is ending and has ended.
//
// VisualFSM drives an animator whose states and transitions come from a
// controller asset, with triggers named like the members of an enumeration;
// it relays the controller's state changes to its listeners as events. A
// controller, of kind `animator-controller`:
//
//   kind: animator-controller
//   defaultState: Idle
//   states: [{name: Idle}, {name: Cooking}]
//   transitions: [{to: Cooking, trigger: Cook}]
//   handlerStates: [Cooking]     # entering and leaving these is relayed

#include "engine/anim/animator.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/signal.h"
#include "framework/core/event_manager.h"
#include "framework/core/zuv_behaviour.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace framework {

enum class FiniteStateChangeAction { Begun = 0, Ending = 1, Ended = 2 };

class FiniteState;

struct FiniteStateChangeEventArgs {
    FiniteStateChangeAction Action;
    FiniteState* State;
};

class FiniteState {
public:
    virtual ~FiniteState() = default;

    virtual void Begin(const std::vector<std::any>& parameters) { (void)parameters; }
    virtual void End(bool abort) { (void)abort; }
    virtual void Run() {}

    engine::Signal<const FiniteStateChangeEventArgs&> StateChange;
};

class FiniteStateMachine {
public:
    using StatePtr = std::shared_ptr<FiniteState>;

    // Registers under the state's own class; a class already registered keeps its first state.
    void RegisterState(const StatePtr& state);
    // A null state removes the class's entry.
    void RegisterState(std::type_index type, const StatePtr& state);
    // As RegisterState, and remembers the class as the initial one (nothing starts it).
    void RegisterInitialState(const StatePtr& state);
    void RegisterInitialState(std::type_index type, const StatePtr& state);

    FiniteState* FindState(std::type_index type) const;
    // The first registered state of class S or derived from it.
    template <class S>
    S* GetState() const {
        for (const auto& [type, state] : states_) {
            if (auto* found = dynamic_cast<S*>(state.get())) return found;
        }
        return nullptr;
    }

    // The change happens on the next Update; a later post replaces an earlier one.
    void PostStateChange(std::type_index type, std::vector<std::any> parameters = {});
    template <class S>
    void PostStateChange(std::vector<std::any> parameters = {}) {
        PostStateChange(typeid(S), std::move(parameters));
    }

    // Ends the current state and begins the posted one, then runs the current state.
    void Update();
    // Ends the current state with End(true), silently; a posted change stays.
    void Abort();
    void Clear();

    FiniteState* CurrentState() const { return current_.get(); }
    std::optional<std::type_index> InitialStateType() const { return initialStateType_; }

    engine::Signal<const FiniteStateChangeEventArgs&> StateChange;

private:
    void Raise(FiniteStateChangeAction action, FiniteState& state);
    std::vector<std::pair<std::type_index, StatePtr>>::iterator Entry(std::type_index type);

    std::vector<std::pair<std::type_index, StatePtr>> states_;  // registration order
    StatePtr current_;
    std::optional<std::type_index> pendingStateType;
    std::vector<std::any> pendingStateParameters;
    std::optional<std::type_index> initialStateType_;
};

// ---- Visual machines ----

class AnimatorController : public engine::Asset {
public:
    static constexpr std::string_view kKind = "animator-controller";
    std::string defaultState;
    std::vector<engine::AnimatorState> states;
    std::vector<engine::AnimatorTransition> transitions;
    std::vector<std::string> handlerStates;
    STRUCT_FIELDS(AnimatorController, defaultState, states, transitions, handlerStates)
};

// Who raised a visual machine's event, and the event.
using VisualFSMListener = std::function<void(engine::Component& sender, const EventRaiseEventArgs& args)>;
using VisualFSMListeners = engine::Signal<engine::Component&, const EventRaiseEventArgs&>;

// Sits beside the animator for the controller's handler states. Entering one
// raises "OnStateEnter", leaving one "OnStateExit"; the parameters are that
// state's name and the animator's current state's name.
class VisualFSMHandler : public engine::Component {
    COMPONENT(VisualFSMHandler, engine::Component)

public:
    std::vector<std::string> states;
    // Shared with the machine that installed the handler; null until it has listeners.
    std::shared_ptr<VisualFSMListeners> _eventRaise;

protected:
    void OnCreate() override;

private:
    void StateChanged(const std::string& entered);
    void Raise(const char* eventName, const std::string& state);
    bool Watches(const std::string& state) const;

    engine::Ref<engine::Animator> animator_;
    engine::Connection changed_;
    std::string previous_;
};

class VisualFSM : public ZuvBehaviour {
    COMPONENT(VisualFSM, ZuvBehaviour)

public:
    // Makes the object "VisualFSM <name>" with a machine and its animator and
    // starts loading the controller. States is a NAMED_ENUM.
    template <engine::NamedEnum States>
    static VisualFSM& StartFSM(engine::World& world, std::string animContrlPath, std::string animContrlName) {
        return Start(world, &engine::TableOf<States>(), std::move(animContrlPath), std::move(animContrlName));
    }

    engine::Ref<engine::Animator> FSMAnimator;
    std::shared_ptr<const AnimatorController> FSMAnimatorController;
    engine::Ref<engine::Object> RuntimeFsmTarget;
    std::string fsmAnimContrlPath;
    std::string fsmAnimContrlName;
    const engine::EnumTable* FSMStateType = nullptr;
    engine::Ref<VisualFSMHandler> FSMHandler;
    bool Loaded = false;

    void InitFSMAnimatorController();
    void OnAnimatorControllerLoaded(const std::shared_ptr<const AnimatorController>& controller,
                                    const std::string& assetName);

    // Listeners hear the handler's events once the controller has loaded,
    // whether they came before or after, and NotifyListener's at once.
    [[nodiscard]] engine::Connection EventRaise(VisualFSMListener listener);

    // The trigger named like that member of the state enumeration; a number
    // that names no member is ignored.
    void CrossFadeTriggerState(int statePara);
    void ResetTriggerState(int statePara);
    // A bool, an int or a floating-point number sets that parameter; other values are ignored.
    void CrossFadeValueState(std::string_view paraName, const std::any& paraValue);
    void CrossFade(std::string_view stateName);
    void NotifyListener(std::string_view methodName, std::string_view stateInfo);

private:
    static VisualFSM& Start(engine::World& world, const engine::EnumTable* states, std::string path,
                            std::string name);
    std::string_view TriggerName(int statePara) const;
    void ShareListeners();

    std::shared_ptr<VisualFSMListeners> _eventRaise = std::make_shared<VisualFSMListeners>();
};

}  // namespace framework
