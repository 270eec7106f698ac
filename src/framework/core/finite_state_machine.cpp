#include "framework/core/finite_state_machine.h"

#include <algorithm>

namespace framework {

std::vector<std::pair<std::type_index, FiniteStateMachine::StatePtr>>::iterator FiniteStateMachine::Entry(
    std::type_index type) {
    return std::find_if(states_.begin(), states_.end(),
                        [&](const auto& entry) { return entry.first == type; });
}

void FiniteStateMachine::RegisterState(const StatePtr& state) {
    if (FiniteState* raw = state.get()) RegisterState(typeid(*raw), state);
}

void FiniteStateMachine::RegisterState(std::type_index type, const StatePtr& state) {
    auto entry = Entry(type);
    if (!state) {
        if (entry != states_.end()) states_.erase(entry);
        return;
    }
    if (entry == states_.end()) states_.emplace_back(type, state);
}

void FiniteStateMachine::RegisterInitialState(const StatePtr& state) {
    if (FiniteState* raw = state.get()) RegisterInitialState(typeid(*raw), state);
}

void FiniteStateMachine::RegisterInitialState(std::type_index type, const StatePtr& state) {
    if (state && Entry(type) != states_.end()) return;
    RegisterState(type, state);
    if (state) initialStateType_ = type;
}

FiniteState* FiniteStateMachine::FindState(std::type_index type) const {
    auto entry = std::find_if(states_.begin(), states_.end(), [&](const auto& e) { return e.first == type; });
    return entry == states_.end() ? nullptr : entry->second.get();
}

void FiniteStateMachine::PostStateChange(std::type_index type, std::vector<std::any> parameters) {
    pendingStateType_ = type;
    pendingStateParameters_ = std::move(parameters);
}

void FiniteStateMachine::Raise(FiniteStateChangeAction action, FiniteState& state) {
    FiniteStateChangeEventArgs args{action, &state};
    state.StateChange(args);
    StateChange(args);
}

void FiniteStateMachine::Update() {
    while (true) {
        if (current_ && !pendingStateType_) {
            // Hold the state while it runs, in case it clears the machine.
            StatePtr running = current_;
            running->Run();
            return;
        }
        if (current_) {
            StatePtr ending = current_;
            Raise(FiniteStateChangeAction::Ending, *ending);
            ending->End(false);
            Raise(FiniteStateChangeAction::Ended, *ending);
            current_ = nullptr;
            continue;
        }
        if (!pendingStateType_) return;
        std::type_index type = *std::exchange(pendingStateType_, std::nullopt);
        auto parameters = std::exchange(pendingStateParameters_, {});
        auto entry = Entry(type);
        if (entry == states_.end()) continue;
        StatePtr beginning = entry->second;
        current_ = beginning;
        beginning->Begin(parameters);
        Raise(FiniteStateChangeAction::Begun, *beginning);
    }
}

void FiniteStateMachine::Abort() {
    if (StatePtr state = std::exchange(current_, nullptr)) state->End(true);
}

void FiniteStateMachine::Clear() {
    Abort();
    states_.clear();
}

}  // namespace framework
