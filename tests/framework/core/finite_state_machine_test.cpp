#include "framework/core/finite_state_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace framework {
namespace {

std::vector<std::string> journal;

class Walking : public FiniteState {
public:
    void Begin(const std::vector<std::any>& parameters) override {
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
        if (machine) machine->PostStateChange<Walking>({std::string("again")});
    }
    void End(bool) override { journal.push_back("end sit"); }
    void Run() override { journal.push_back("run sit"); }
};

class Unregistered : public FiniteState {};

class Machines : public testing::Test {
protected:
    Machines() {
        journal.clear();
        machine.RegisterInitialState(walking);
        machine.RegisterState(sitting);
        connection = machine.StateChange.Connect([](const FiniteStateChangeEventArgs& args) {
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
    auto own = sitting->StateChange.Connect([&](const FiniteStateChangeEventArgs& args) {
        EXPECT_EQ(args.State, sitting.get());
        ++stateEvents;
    });
    machine.PostStateChange<Sitting>();
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), walking.get());
    EXPECT_EQ(stateEvents, 3);
    EXPECT_EQ(journal.back(), "run walk");
}

TEST_F(Machines, AnUnregisteredStateLeavesTheMachineIdle) {
    machine.PostStateChange<Walking>();
    machine.Update();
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
    machine.Abort();
    EXPECT_EQ(journal, std::vector<std::string>{"abort walk"});
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), sitting.get());
}

TEST_F(Machines, RegistrationKeepsTheFirstStateOfAClassAndNullRemoves) {
    auto second = std::make_shared<Walking>();
    machine.RegisterState(second);
    EXPECT_EQ(machine.FindState(typeid(Walking)), walking.get());
    EXPECT_EQ(machine.GetState<Sitting>(), sitting.get());
    EXPECT_EQ(machine.GetState<FiniteState>(), walking.get());
    machine.RegisterState(typeid(Walking), nullptr);
    EXPECT_EQ(machine.FindState(typeid(Walking)), nullptr);
    machine.Clear();
    EXPECT_EQ(machine.GetState<Sitting>(), nullptr);
}

}  // namespace
}  // namespace framework
