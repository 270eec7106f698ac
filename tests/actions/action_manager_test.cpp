/*
 * Pins down how the action manager behaves when actions are added, removed or paused, above all
 * from a call-back in the middle of a pass. Each test puts instant call-backs and logging probes
 * on nodes, advances frames of 0.1 s and then reads the logs and the count of running actions. The
 * order of RunAction calls matters, since actions of one node take their turns in that order.
 */
#include "actions/action_manager.h"
#include "action_test_support.h"
#include "actions/composite_actions.h"
#include "actions/instant_actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace actions;
using test::Probe;

class ActionManagerTest : public test::ActionWorld {
protected:
    CCNode node;
    // The probes write into these logs, so a test can still read what happened after an action was
    // removed.
    Probe::Log first, second;
    std::shared_ptr<CCCallFunc> Call(std::function<void()> f) {
        return std::make_shared<CCCallFunc>(std::move(f));
    }
};

TEST_F(ActionManagerTest, CallBackThatStopsAllActionsOfItsNode) {
    node.RunAction(Call([&] { node.StopAllActions(); }));
    auto after = std::make_shared<Probe>(1.0f, first);
    node.RunAction(after);
    Frame(0.1);
    // The action after the call-back was removed before its turn and never stopped.
    EXPECT_TRUE(first.updates.empty());
    EXPECT_EQ(first.stops, 0);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
    Frame(0.1);
    EXPECT_TRUE(first.updates.empty());
}

// The new probe is started at once inside the call-back, but its first update comes in the next
// frame. That update is 0, not 0.1: the first step takes no time.
TEST_F(ActionManagerTest, CallBackThatRestartsItsNodeGetsTheNewActionNextFrame) {
    node.RunAction(Call([&] {
        node.StopAllActions();
        node.RunAction(std::make_shared<Probe>(1.0f, first));
    }));
    Frame(0.1);
    EXPECT_EQ(first.starts, 1);
    EXPECT_TRUE(first.updates.empty());
    EXPECT_EQ(node.NumberOfRunningActions(), 1);
    Frame(0.1);
    EXPECT_EQ(first.updates, (std::vector<float>{0}));
}

TEST_F(ActionManagerTest, ActionAddedToItsOwnNodeDuringThePassIsSteppedInThatPass) {
    // Here the node's actions are not cleared first, so the added probe still gets its turn in the
    // running pass, unlike after StopAllActions.
    node.RunAction(Call([&] { node.RunAction(std::make_shared<Probe>(1.0f, first)); }));
    CCNode quiet;  // had no actions when the pass began
    node.RunAction(Call([&] { quiet.RunAction(std::make_shared<Probe>(1.0f, second)); }));
    Frame(0.1);
    EXPECT_EQ(first.updates, (std::vector<float>{0}));
    EXPECT_TRUE(second.updates.empty());
    Frame(0.1);
    EXPECT_EQ(second.updates, (std::vector<float>{0}));
}

TEST_F(ActionManagerTest, RemovingTheActionBeforeDoesNotSkipTheOneAfter) {
    auto before = std::make_shared<Probe>(1.0f, first);
    node.RunAction(before);
    // Removing an earlier entry shifts the later ones forward during the pass; the third must
    // still be stepped exactly once. It is also the one action left, as the call-back is done and
    // the first was removed.
    node.RunAction(Call([&] { node.StopAction(before); }));
    Probe::Log third;
    node.RunAction(std::make_shared<Probe>(1.0f, third));
    Frame(0.1);
    EXPECT_EQ(third.updates.size(), 1u);
    EXPECT_EQ(node.NumberOfRunningActions(), 1);
}

TEST_F(ActionManagerTest, ManyTargetsAreAllStepped) {
    std::vector<std::unique_ptr<CCNode>> nodes;
    int calls = 0;
    // Enough targets to show that none is missed. Each call-back is instant, so every node is
    // empty again after one frame.
    for (int i = 0; i < 300; ++i) {
        nodes.push_back(std::make_unique<CCNode>());
        nodes.back()->RunAction(Call([&] { ++calls; }));
    }
    Frame(0.1);
    EXPECT_EQ(calls, 300);
    for (auto& n : nodes) EXPECT_EQ(n->NumberOfRunningActions(), 0);
}

TEST_F(ActionManagerTest, PausedTargetKeepsItsFlagForNewActions) {
    node.RunAction(std::make_shared<Probe>(1.0f, first));
    node.PauseSchedulerAndActions();
    // The pause belongs to the target and not to the single actions, so a probe added later is
    // held back too. After the resume its first update is 0: the paused frame did not count.
    node.RunAction(std::make_shared<Probe>(1.0f, second));
    Frame(0.1);
    EXPECT_TRUE(first.updates.empty());
    EXPECT_TRUE(second.updates.empty());
    node.ResumeSchedulerAndActions();
    Frame(0.1);
    EXPECT_EQ(second.updates, (std::vector<float>{0}));
}

TEST_F(ActionManagerTest, TagsFindAndRemoveTheFirstMatch) {
    auto tagged = std::make_shared<Probe>(1.0f, first);
    tagged->SetTag(4);
    node.RunAction(tagged);
    EXPECT_EQ(node.GetActionByTag(4), tagged);
    EXPECT_EQ(node.GetActionByTag(5), nullptr);
    // A tag without a match removes nothing, so the count stays at 1.
    node.StopActionByTag(5);
    EXPECT_EQ(node.NumberOfRunningActions(), 1);
    node.StopActionByTag(4);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
    EXPECT_EQ(first.stops, 0);  // removal from outside the pass does not stop
}

TEST_F(ActionManagerTest, NodeThatGoesTakesItsActionsAlong) {
    auto* manager = ZuvActionBehaviour::GetActionManagerInstance();
    // The test keeps its own pointer to the probe, so the probe outlives the node; an empty log
    // then shows that the manager let go of it.
    auto probe = std::make_shared<Probe>(1.0f, first);
    auto doomed = std::make_unique<CCNode>();
    CCNode* key = doomed.get();
    doomed->RunAction(probe);
    doomed.reset();
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the gone node's address is only looked up, not read
    EXPECT_EQ(manager->NumberOfRunningActionsInTarget(key), 0);
    Frame(0.1);
    EXPECT_TRUE(first.updates.empty());
}

TEST_F(ActionManagerTest, SequenceStoppingItsOwnNodeFromItsCallBackEndsCleanly) {
    // The sequence is kept alive by the pass while its call-back removes it.
    node.RunAction(std::make_shared<CCSequence>(std::make_shared<Probe>(0.2f, first),
                                                Call([&] { node.StopAllActions(); })));
    // With a first step of no time, 0.2 s is reached at about the third frame; the fourth leaves
    // room for rounding.
    Frames(4, 0.1);
    EXPECT_EQ(first.updates.back(), 1);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(ActionManagerTest, PausingAllReturnsOnlyTheTargetsItPausedAndResumesThem) {
    CCNode already, other;
    node.RunAction(std::make_shared<Probe>(1.0f, first));
    other.RunAction(std::make_shared<Probe>(1.0f, second));
    // This probe shares its log with the first node's, so the later checks read only `second`,
    // which belongs to `other` alone.
    already.RunAction(std::make_shared<Probe>(1.0f, first));
    auto* manager = ZuvActionBehaviour::GetActionManagerInstance();
    manager->PauseTarget(&already);
    // Three targets have actions and one is paused already, so two are returned.
    auto paused = manager->PauseAllRunningActions();
    EXPECT_EQ(paused.size(), 2u) << "the target paused before is not in the list";
    EXPECT_EQ(std::count(paused.begin(), paused.end(), &already), 0);
    Frames(3, 0.1);
    EXPECT_EQ(second.updates.size(), 0u) << "paused targets are not stepped";
    manager->ResumeTargets(paused);
    Frames(2, 0.1);
    EXPECT_EQ(second.updates.size(), 2u);
    // It was not in the list, so ResumeTargets left it paused and it is resumed by hand.
    manager->ResumeTarget(&already);
}

}  // namespace
