#pragma once
// A code-driven state machine. States are objects registered under their
// class; a change of state is posted and carried out by the next Update, which
// then runs the current state. Listeners on a state and on the machine hear
// when a state has begun, is ending and has ended.

#include "engine/scene/signal.h"

#include <any>
#include <memory>
#include <optional>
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
    std::optional<std::type_index> pendingStateType_;
    std::vector<std::any> pendingStateParameters_;
    std::optional<std::type_index> initialStateType_;
};

}  // namespace framework
