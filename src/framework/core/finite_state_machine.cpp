/*
 * Runs code-driven states through a posted-change loop and relays an animator's state changes to
 * listeners. In the first machine a post only records a class and its parameters; Update looks
 * that class up in the registry, ends the old state and begins the new one. In the visual machine,
 * Start builds a disabled animator and asks the asset service for a controller, and the load
 * callback copies the controller's data into the animator before enabling it. The handler and the
 * machine share one listener signal, which is joined up whichever comes first, the listener or the
 * controller.
 */
#include "framework/core/finite_state_machine.h"

#include "engine/assets/asset_kinds.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace framework {

std::vector<std::pair<std::type_index, FiniteStateMachine::StatePtr>>::iterator FiniteStateMachine::Entry(
    std::type_index type) {
    return std::find_if(states_.begin(), states_.end(),
                        [&](const auto& entry) { return entry.first == type; });
}

// The class comes from typeid on the dereferenced pointer, which yields the dynamic class because
// FiniteState has virtual methods. A null state has no class to read, so here it is ignored;
// removing an entry takes the overload with an explicit type.
void FiniteStateMachine::RegisterState(const StatePtr& state) {
    if (FiniteState* raw = state.get()) RegisterState(typeid(*raw), state);
}

void FiniteStateMachine::RegisterState(std::type_index type, const StatePtr& state) {
    auto entry = Entry(type);
    if (!state) {
        // Erasing drops only the registry's share of the state. If it is the current one, current_
        // still owns it and it goes on running.
        if (entry != states_.end()) states_.erase(entry);
        return;
    }
    if (entry == states_.end()) states_.emplace_back(type, state);
}

void FiniteStateMachine::RegisterInitialState(const StatePtr& state) {
    if (FiniteState* raw = state.get()) RegisterInitialState(typeid(*raw), state);
}

void FiniteStateMachine::RegisterInitialState(std::type_index type, const StatePtr& state) {
    // When the class is already registered, neither the stored state nor the remembered initial
    // class changes.
    if (state && Entry(type) != states_.end()) return;
    RegisterState(type, state);
    if (state) initialStateType_ = type;
}

FiniteState* FiniteStateMachine::FindState(std::type_index type) const {
    auto entry = std::find_if(states_.begin(), states_.end(), [&](const auto& e) { return e.first == type; });
    return entry == states_.end() ? nullptr : entry->second.get();
}

void FiniteStateMachine::PostStateChange(std::type_index type, std::vector<std::any> parameters) {
    pendingStateType = type;
    pendingStateParameters = std::move(parameters);
}

// The state's own listeners hear each change before the machine's do. The caller must keep the
// state alive throughout, since the arguments carry only a raw pointer.
void FiniteStateMachine::Raise(FiniteStateChangeAction action, FiniteState& state) {
    FiniteStateChangeEventArgs args{action, &state};
    state.StateChange(args);
    StateChange(args);
}

// Each pass does one step: run the current state, end it, or begin the posted one. With Idle
// current and Cooking posted, one call ends Idle, begins Cooking, then runs Cooking. Posting the
// current state's own class ends it and begins it again.
void FiniteStateMachine::Update() {
    while (true) {
        if (current_ && !pendingStateType) {
            // Hold the state while it runs, in case it clears the machine.
            StatePtr running = current_;
            running->Run();
            return;
        }
        if (current_) {
            // The state stays in current_ until its Ended listeners have returned, so
            // CurrentState() still gives it during these calls. A listener that posts here
            // replaces the pending change, and the next pass begins the newer one.
            StatePtr ending = current_;
            Raise(FiniteStateChangeAction::Ending, *ending);
            ending->End(false);
            Raise(FiniteStateChangeAction::Ended, *ending);
            current_ = nullptr;
            continue;
        }
        if (!pendingStateType) return;
        std::type_index type = *pendingStateType;
        // The request is cleared before Begin is called, so a change posted from Begin or from a
        // Begun listener is kept. The loop then ends the new state without ever running it.
        pendingStateType.reset();
        auto parameters = std::exchange(pendingStateParameters, {});
        auto entry = Entry(type);
        // A class that isn't registered is dropped with its parameters. The old state has already
        // ended by now, so the machine is left with no current state.
        if (entry == states_.end()) continue;
        StatePtr beginning = entry->second;
        current_ = beginning;
        beginning->Begin(parameters);
        Raise(FiniteStateChangeAction::Begun, *beginning);
    }
}

void FiniteStateMachine::Abort() {
    // current_ is emptied before End(true) is called, so during that call the machine already
    // reports no current state.
    if (StatePtr state = std::exchange(current_, nullptr)) state->End(true);
}

void FiniteStateMachine::Clear() {
    // The current state is ended before the registry lets go of its states. A change posted
    // earlier remains, and the next Update drops it unless its class has been registered again.
    Abort();
    states_.clear();
}

// ---- Visual machines ----

namespace {

// The variable exists for its initializer, which registers the controller loader during static
// initialization.
[[maybe_unused]] const bool registered = [] {
    engine::RegisterAssetKind(std::string(AnimatorController::kKind), [](const engine::Json& tree,
                                                                         const engine::AssetSource& source) {
        engine::Json fields = tree;
        // "kind" selects this loader and is not one of the controller's declared fields, so it is
        // taken out before the fields are loaded.
        fields.erase("kind");
        auto controller = std::make_shared<AnimatorController>();
        engine::NoReferences none;
        engine::LoadFields(AnimatorController::DeclaredFields(), controller.get(), fields, none, source.file);
        return std::shared_ptr<engine::Asset>(controller);
    });
    return true;
}();

}  // namespace

void VisualFSMHandler::OnCreate() {
    animator_.Reset(object().Get<engine::Animator>());
    if (!animator_) return;
    changed_ = animator_->stateChanged.Connect([this](const std::string& state) { StateChanged(state); });
}

bool VisualFSMHandler::Watches(const std::string& state) const {
    return std::ranges::find(states, state) != states.end();
}

void VisualFSMHandler::StateChanged(const std::string& entered) {
    // previous_ is empty before the first state, so that one raises no exit. With only Cooking
    // watched, Idle to Cooking raises OnStateEnter, and Cooking back to Idle raises OnStateExit.
    // When both states are watched, the exit comes first.
    std::string left = std::exchange(previous_, entered);
    if (!left.empty() && Watches(left)) Raise("OnStateExit", left);
    if (Watches(entered)) Raise("OnStateEnter", entered);
}

void VisualFSMHandler::Raise(const char* eventName, const std::string& state) {
    if (!_eventRaise || _eventRaise->empty()) return;
    auto* animator = animator_.get();
    // The second parameter is an empty string once the animator is gone.
    std::string current = animator ? animator->currentState() : std::string();
    Event raised(eventName, {state, current});
    (*_eventRaise)(*this, EventRaiseEventArgs(raised));
}

VisualFSM& VisualFSM::Start(engine::World& world, const engine::EnumTable* states, std::string path,
                            std::string name) {
    engine::Object& target = world.CreateObject("VisualFSM " + name);
    auto& machine = target.Add<VisualFSM>();
    auto& animator = target.Add<engine::Animator>();
    // The animator checks its states when it starts, so it waits for the controller.
    animator.SetEnabled(false);
    // The names and references are filled in before loading starts: InitFSMAnimatorController
    // reads the path and name, and the load callback needs FSMAnimator. `name` can be moved only
    // now because the object's title was built from it above.
    machine.fsmAnimContrlName = std::move(name);
    machine.fsmAnimContrlPath = std::move(path);
    machine.FSMStateType = states;
    machine.RuntimeFsmTarget.Reset(&target);
    machine.FSMAnimator.Reset(&animator);
    machine.InitFSMAnimatorController();
    return machine;
}

void VisualFSM::InitFSMAnimatorController() {
    auto* assets = Services::GetService<IAssetService>();
    if (!assets) {
        engine::log::Error("{}|{} cannot be loaded: there is no asset service", fsmAnimContrlPath,
                           fsmAnimContrlName);
        return;
    }
    // The callback holds a Ref and tests it, so a load that finishes after the machine is gone
    // does nothing.
    engine::Ref<VisualFSM> self(this);
    std::string name = fsmAnimContrlName;
    AssetLoadCallback<AnimatorController> loaded = [self, name](const auto& controller, const std::string&) {
        if (self) self->OnAnimatorControllerLoaded(controller, name);
    };
    auto handle = assets->LoadAsset<AnimatorController>(fsmAnimContrlPath, fsmAnimContrlName, loaded, false);
    if (!handle) return;
    ExtendRefCounter::Retain(*handle);
    ExtendReleaseList::addToReleaseList(*this, handle);
}

void VisualFSM::OnAnimatorControllerLoaded(const std::shared_ptr<const AnimatorController>& controller,
                                           const std::string& /*assetName*/) {
    // Without a controller the animator stays disabled and Loaded stays false.
    if (!controller) return;
    FSMAnimatorController = controller;
    auto* animator = FSMAnimator.get();
    if (!animator) return;
    animator->defaultState = controller->defaultState;
    animator->states = controller->states;
    animator->transitions = controller->transitions;
    // An existing handler is kept along with its own states. A new one is added before the
    // animator is enabled, so that it is in place for the first state change.
    if (!controller->handlerStates.empty() && !animator->object().Get<VisualFSMHandler>()) {
        animator->object().Add<VisualFSMHandler>().states = controller->handlerStates;
    }
    animator->SetEnabled(true);
    FSMHandler.Reset(animator->object().Get<VisualFSMHandler>());
    // Must be set before ShareListeners, which does nothing until the machine is loaded.
    Loaded = true;
    if (!_eventRaise->empty()) ShareListeners();
}

void VisualFSM::ShareListeners() {
    if (auto* handler = FSMHandler.get(); handler && Loaded) handler->_eventRaise = _eventRaise;
}

engine::Connection VisualFSM::EventRaise(VisualFSMListener listener) {
    auto connection = _eventRaise->Connect(std::move(listener));
    // Has no effect before the controller has loaded; OnAnimatorControllerLoaded then shares the
    // signal itself.
    ShareListeners();
    return connection;
}

std::string_view VisualFSM::TriggerName(int statePara) const {
    return FSMStateType ? FSMStateType->NameOf(statePara) : std::string_view();
}

void VisualFSM::CrossFadeTriggerState(int statePara) {
    std::string_view trigger = TriggerName(statePara);
    if (auto* animator = FSMAnimator.get(); animator && !trigger.empty()) animator->SetTrigger(trigger);
}

void VisualFSM::ResetTriggerState(int statePara) {
    std::string_view trigger = TriggerName(statePara);
    if (auto* animator = FSMAnimator.get(); animator && !trigger.empty()) animator->ResetTrigger(trigger);
}

void VisualFSM::CrossFadeValueState(std::string_view paraName, const std::any& paraValue) {
    auto* animator = FSMAnimator.get();
    if (!animator) return;
    // any_cast matches the exact type and converts nothing, so a long or an unsigned value fits no
    // branch and is ignored.
    if (auto* flag = std::any_cast<bool>(&paraValue)) {
        animator->SetBool(paraName, *flag);
    } else if (auto* whole = std::any_cast<int>(&paraValue)) {
        animator->SetInteger(paraName, *whole);
    } else if (auto* single = std::any_cast<float>(&paraValue)) {
        animator->SetFloat(paraName, *single);
    } else if (auto* twice = std::any_cast<double>(&paraValue)) {
        animator->SetFloat(paraName, float(*twice));  // a literal such as 0.5 arrives as a double
    }
}

void VisualFSM::CrossFade(std::string_view stateName) {
    if (auto* animator = FSMAnimator.get()) animator->Play(stateName);
}

// Goes straight to the listeners, with this machine as the sender and a single parameter, where
// the handler's events carry two.
void VisualFSM::NotifyListener(std::string_view methodName, std::string_view stateInfo) {
    Event raised(std::string(methodName), {std::string(stateInfo)});
    (*_eventRaise)(*this, EventRaiseEventArgs(raised));
}

DEFINE_COMPONENT(VisualFSMHandler);
DEFINE_COMPONENT(VisualFSM);

}  // namespace framework
