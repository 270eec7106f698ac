/*
 * Exercises two kinds of state machine. The first runs state objects: a change is posted, and the
 * next Update ends the current state, begins the posted one and runs it, with the steps written to
 * one journal that the tests compare. The second drives an animator by a controller from packed
 * assets: triggers and values set on the machine are acted on when the world steps, and listeners
 * hear of handler states as events. A visual machine is not loaded yet when StartFSM returns, so
 * those tests step the world before they use it.
 */
#include "framework/core/finite_state_machine.h"
#include "engine/scene/object.h"
#include "framework/assets/asset_fixture.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace framework {
namespace {

// Shared by the states and the fixture's listener, so it shows their calls in one order. It
// outlasts a test, which is why the fixture's constructor clears it.
std::vector<std::string> journal;

class Walking : public FiniteState {
public:
    void Begin(const std::vector<std::any>& parameters) override {
        // The cast needs a std::string inside the std::any. A bare literal would be stored as a
        // const char* and make the cast throw, so callers wrap their text in std::string.
        journal.push_back("begin walk " +
                          (parameters.empty() ? "" : std::any_cast<std::string>(parameters[0])));
    }
    void End(bool abort) override { journal.push_back(abort ? "abort walk" : "end walk"); }
    void Run() override { journal.push_back("run walk"); }
};

class Sitting : public FiniteState {
public:
    FiniteStateMachine* machine = nullptr;
    void Begin(const std::vector<std::any>&) override {
        journal.push_back("begin sit");
        // Posts while the machine is still inside the Update that began this state. With `machine`
        // left null the state stays put.
        if (machine) machine->PostStateChange<Walking>({std::string("again")});
    }
    void End(bool) override { journal.push_back("end sit"); }
    void Run() override { journal.push_back("run sit"); }
};

// Never registered with the machine, so a change to it can be posted but finds no state object.
class Unregistered : public FiniteState {};

class Machines : public testing::Test {
protected:
    // The members below are initialised before this body runs, so both states exist when they are
    // registered. Registering the initial state does not begin it.
    Machines() {
        journal.clear();
        machine.RegisterInitialState(walking);
        machine.RegisterState(sitting);
        connection = machine.StateChange.Connect([](const FiniteStateChangeEventArgs& args) {
            // The action's number is the index here, so the names must stay in the order of the
            // enumeration.
            const char* names[] = {"Begun", "Ending", "Ended"};
            journal.push_back(std::string("machine ") + names[int(args.Action)]);
        });
    }
    FiniteStateMachine machine;
    std::shared_ptr<Walking> walking = std::make_shared<Walking>();
    std::shared_ptr<Sitting> sitting = std::make_shared<Sitting>();
    engine::Connection connection;
};

TEST_F(Machines, APostedChangeEndsTheCurrentStateAndBeginsTheNextInOneUpdate) {
    machine.Update();
    EXPECT_TRUE(journal.empty());  // idle, nothing pending: nothing runs
    machine.PostStateChange<Walking>({std::string("home")});
    machine.Update();
    machine.Update();
    // The third Update does the whole change: Ending is announced before End and Ended after it,
    // then Sitting begins, Begun is announced and Sitting runs.
    machine.PostStateChange<Sitting>();
    machine.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin walk home", "machine Begun", "run walk", "run walk",
                                                 "machine Ending", "end walk", "machine Ended", "begin sit",
                                                 "machine Begun", "run sit"}));
    EXPECT_EQ(machine.CurrentState(), sitting.get());
    EXPECT_EQ(machine.InitialStateType(), std::type_index(typeid(Walking)));
}

TEST_F(Machines, AStateThatPostsInBeginIsEndedInTheSameUpdate) {
    sitting->machine = &machine;
    int stateEvents = 0;
    // This listens to the state's own event and not the machine's, so it hears of Sitting alone.
    auto own = sitting->StateChange.Connect([&](const FiniteStateChangeEventArgs& args) {
        EXPECT_EQ(args.State, sitting.get());
        ++stateEvents;
    });
    machine.PostStateChange<Sitting>();
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), walking.get());
    // Begun, Ending and Ended all reach the listener within the single Update. Walking, posted
    // from Sitting's Begin, then begins and runs in that same Update.
    EXPECT_EQ(stateEvents, 3);
    EXPECT_EQ(journal.back(), "run walk");
}

TEST_F(Machines, AnUnregisteredStateLeavesTheMachineIdle) {
    machine.PostStateChange<Walking>();
    machine.Update();
    // The old state is still ended properly. Since no object is found for the new one, nothing
    // begins, and "machine Ended" is the last entry.
    machine.PostStateChange<Unregistered>();
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(journal.back(), "machine Ended");
}

TEST_F(Machines, AbortEndsSilentlyAndKeepsThePostedChange) {
    machine.PostStateChange<Walking>();
    machine.Update();
    machine.PostStateChange<Sitting>();
    journal.clear();
    // Abort calls End with true, so the state can tell it from a normal end, and sends no machine
    // events. The change posted before it stays pending and is carried out by the next Update.
    machine.Abort();
    EXPECT_EQ(journal, std::vector<std::string>{"abort walk"});
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), sitting.get());
}

TEST_F(Machines, RegistrationKeepsTheFirstStateOfAClassAndNullRemoves) {
    auto second = std::make_shared<Walking>();
    // A second object of a class already registered is dropped without replacing the first, so the
    // lookup still gives `walking`.
    machine.RegisterState(second);
    EXPECT_EQ(machine.FindState(typeid(Walking)), walking.get());
    EXPECT_EQ(machine.GetState<Sitting>(), sitting.get());
    // Asking for a base class also matches: both states are a FiniteState, and the answer is the
    // one registered first.
    EXPECT_EQ(machine.GetState<FiniteState>(), walking.get());
    machine.RegisterState(typeid(Walking), nullptr);
    EXPECT_EQ(machine.FindState(typeid(Walking)), nullptr);
    machine.Clear();
    EXPECT_EQ(machine.GetState<Sitting>(), nullptr);
}

// ---- Visual machines, on the packed controller fsm|stall ----

NAMED_ENUM(StallState, int, Idle = 0, Cook = 1, Finish = 2)

class VisualFSMTest : public test::AssetWorld {
protected:
    VisualFSMTest() { Start(); }
    VisualFSM& StartStall(const char* name = "stall") {
        return VisualFSM::StartFSM<StallState>(world, "fsm", name);
    }
    // Every event heard, as "name: parameter, parameter".
    VisualFSMListener Recorder(std::vector<std::string>& heard) {
        // The vector is captured by reference and must outlive the listener. Parameters have to be
        // strings, since the cast throws on any other type.
        return [&heard](engine::Component&, const EventRaiseEventArgs& args) {
            std::string line = args.RaisedEvent.EventName + ":";
            for (auto& p : args.RaisedEvent.Parameters) line += " " + std::any_cast<std::string>(p);
            heard.push_back(line);
        };
    }
};

TEST_F(VisualFSMTest, TriggersNamedByTheEnumerationDriveTheControllerAndItsHandlerStatesAreRelayed) {
    std::vector<std::string> early, late;
    auto& machine = StartStall();
    // Connected before the controller has loaded, to show that the listener is carried over to the
    // handler once that exists.
    auto earlyListener = machine.EventRaise(Recorder(early));
    EXPECT_EQ(machine.object().name(), "VisualFSM stall");
    EXPECT_FALSE(machine.Loaded);
    Step(5);
    ASSERT_TRUE(machine.Loaded);
    ASSERT_NE(machine.FSMHandler.get(), nullptr);
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Idle");
    auto lateListener = machine.EventRaise(Recorder(late));

    machine.CrossFadeTriggerState(7);  // names no member: ignored
    Step();
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Idle");
    machine.CrossFadeTriggerState(int(StallState::Cook));
    Step();
    machine.CrossFadeTriggerState(int(StallState::Finish));
    Step();
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Done");
    // The machine passed through Idle, Cooking and Done, but only entering and leaving Cooking is
    // heard.
    const std::vector<std::string> expected{"OnStateEnter: Cooking Cooking", "OnStateExit: Cooking Done"};
    EXPECT_EQ(early, expected) << "listeners from before the load reach the handler";
    EXPECT_EQ(late, expected) << "and so do later ones";

    machine.CrossFadeValueState("served", std::string("yes"));  // neither bool nor int: ignored
    Step();
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Done");
    // Setting the value changes nothing by itself; the animator goes from Done back to Idle in the
    // step that follows.
    machine.CrossFadeValueState("served", true);
    Step();
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Idle");
    machine.CrossFadeValueState("served", false);
    machine.CrossFadeValueState("heat", 0.25f);  // below the controller's 0.5
    Step();
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Idle");
    // A double is accepted for the number parameter. At 0.75 it lies above 0.5, so the animator
    // leaves Idle without a trigger.
    machine.CrossFadeValueState("heat", 0.75);
    Step();
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Cooking") << "a number parameter drives the controller";
    machine.CrossFade("Cooking");
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Cooking");
    // Raises an event by hand, and listeners receive it in the same form as those from the
    // controller.
    machine.NotifyListener("Served", "Cooking");
    EXPECT_EQ(early.back(), "Served: Cooking");
}

TEST_F(VisualFSMTest, ATriggerResetBeforeTheAnimatorsStepIsNotTaken) {
    auto& machine = StartStall();
    Step(5);
    // A trigger only waits until the animator's next step, so a reset made before that step
    // withdraws it.
    machine.CrossFadeTriggerState(int(StallState::Cook));
    machine.ResetTriggerState(int(StallState::Cook));
    Step();
    EXPECT_EQ(machine.FSMAnimator->currentState(), "Idle");
}

TEST_F(VisualFSMTest, AMissingControllerLeavesTheMachineUnloadedAndHarmless) {
    // Has to exist before the machine starts, because the failed load is reported while the world
    // is stepped.
    test::ExpectErrors errors;
    std::vector<std::string> heard;
    auto& machine = StartStall("no_such_controller");
    auto listening = machine.EventRaise(Recorder(heard));
    Step(5);
    EXPECT_FALSE(machine.Loaded);
    EXPECT_EQ(machine.FSMAnimatorController, nullptr);
    // Triggers and values sent to an unloaded machine are accepted without effect, and no event
    // reaches the listener.
    machine.CrossFadeTriggerState(int(StallState::Cook));
    machine.CrossFadeValueState("served", 1);
    Step();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(errors.messages.empty());
}

}  // namespace
}  // namespace framework
