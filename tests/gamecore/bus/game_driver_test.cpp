/*
 * Pins down how GameDriver, the one event bus shared by the process, orders, stops and changes a
 * dispatch. Handlers are registered under a text id, mostly through a GameEventBehaviour on a
 * world object, and note their names in a list that the tests compare. A handler answering true
 * takes the event: ExecHandlers stops there and returns true, while GetCanExecHandlers asks
 * everyone and returns the records that said yes. Several tests add or remove handlers from inside
 * a running handler, where the exact sequence of calls matters.
 */
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using gamecore::EventPayload;
using gamecore::GameDriver;
using gamecore::GameEventBehaviour;
using gamecore::HandlerRecord;

constexpr std::string_view kTap = "Tap_Src_Test";

class Bus : public testing::Test {
protected:
    void SetUp() override { GameDriver::Instance().Clear(); }
    // The handlers capture this fixture, so they have to leave the shared bus before it is
    // destroyed.
    void TearDown() override { GameDriver::Instance().Clear(); }

    // A listener on one object that notes its name when called and answers `answer`.
    GameEventBehaviour& Listener(const std::string& name, bool answer = false, std::string_view id = kTap) {
        auto& behaviour = world.CreateObject(name).Add<GameEventBehaviour>();
        // The name and answer are captured by value because the handler outlives this call.
        behaviour.AddHandler(id, [this, name, answer](const EventPayload&) {
            calls.push_back(name);
            return answer;
        });
        return behaviour;
    }

    engine::World world;
    std::vector<std::string> calls;
};

TEST_F(Bus, BroadcastReachesEveryHandlerInRegistrationOrder) {
    Listener("a");
    Listener("b");
    Listener("c");
    // False means that nobody took the event, not that nobody heard it; an id without listeners
    // gives the same result.
    EXPECT_FALSE(GameDriver::Instance().ExecHandlers(kTap));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    calls.clear();
    EXPECT_FALSE(GameDriver::Instance().ExecHandlers("Nobody_Listens"));
    EXPECT_TRUE(GameDriver::Instance().GetCanExecHandlers("Nobody_Listens").empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Bus, ARequestStopsAtTheFirstTakerAndAQueryAsksEveryone) {
    auto& a = Listener("a", true);
    Listener("b", false);
    auto& c = Listener("c", true);
    EXPECT_TRUE(GameDriver::Instance().ExecHandlers(kTap));
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    calls.clear();
    // A query really runs the handlers, so their side effects happen too: b is called although it
    // is not in the result.
    auto yes = GameDriver::Instance().GetCanExecHandlers(kTap);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(yes.size(), 2u);
    EXPECT_EQ(yes[0]->target.get(), &a);
    EXPECT_EQ(yes[1]->target.get(), &c);
}

TEST_F(Bus, PayloadsReachHandlersAsSent) {
    auto& pay = world.CreateObject("goal").Add<GameEventBehaviour>();
    int total = 0;
    pay.AddHandler(gamecore::GameEvent::Customer_Pay_Money, [&](const EventPayload& payload) {
        // The pointer form of any_cast gives null for an empty payload or another type instead of
        // throwing, so the second send adds nothing.
        if (auto* amount = std::any_cast<int>(&payload)) total += *amount;
        return false;
    });
    pay.ExecHandlers(gamecore::GameEvent::Customer_Pay_Money, 12);
    pay.ExecHandlers(gamecore::GameEvent::Customer_Pay_Money);  // nothing: ignored by the goal
    EXPECT_EQ(total, 12);
}

TEST_F(Bus, HigherPriorityGoesFirstAndEarlierRecordsBeforeLaterOnes) {
    auto late = std::make_shared<gamecore::GameEventHandler>();
    late->eventID = kTap;
    late->time = 5;
    late->handler = [&](const EventPayload&) { return calls.push_back("late"), false; };
    auto early = std::make_shared<gamecore::GameEventHandler>(*late);
    early->time = 1;
    early->handler = [&](const EventPayload&) { return calls.push_back("early"), false; };
    auto urgent = std::make_shared<gamecore::GameEventHandler>(*late);
    // The latest time of the three but the highest priority, which shows that time only decides
    // between equal priorities.
    urgent->time = 9;
    urgent->priority = 1;
    urgent->handler = [&](const EventPayload&) { return calls.push_back("urgent"), false; };
    auto& bus = GameDriver::Instance();
    bus.AddHandler(late);
    bus.AddHandler(early);
    bus.AddHandler(urgent);
    bus.AddHandler(late);  // the same record again is ignored
    bus.ExecHandlers(kTap);
    EXPECT_EQ(calls, (std::vector<std::string>{"urgent", "early", "late"}));
}

TEST_F(Bus, OneComponentRegisteringTheSameCallbackTwiceIsCalledTwice) {
    auto& twice = Listener("a");
    // Each call to the component's AddHandler makes a record of its own, so the check that ignores
    // a repeated record does not apply here.
    twice.AddHandler(kTap, [&](const EventPayload&) { return calls.push_back("a"), false; });
    GameDriver::Instance().ExecHandlers(kTap);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(Bus, AHandlerRemovingItselfSkipsTheNextOneForThisDispatchOnly) {
    auto& a = world.CreateObject("a").Add<GameEventBehaviour>();
    // Declared before the handler and captured by reference, since the record exists only once
    // AddHandler has returned.
    HandlerRecord self;
    self = a.AddHandler(kTap, [&](const EventPayload&) {
        calls.push_back("a");
        a.RemoveHandler(self);
        return false;
    });
    Listener("b");
    Listener("c");
    GameDriver::Instance().ExecHandlers(kTap);
    // Removing a moves b into the place just dispatched, and the dispatch goes on with the
    // following place, which is now c. The second dispatch starts afresh and reaches b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

    calls.clear();
    GameDriver::Instance().ExecHandlers(kTap);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(a.handlers().empty());
}

TEST_F(Bus, AHandlerAddedDuringADispatchIsCalledInItUnlessSomeoneTakesItFirst) {
    for (bool taken : {false, true}) {
        // The objects of the previous round still live in the world, so without this their
        // handlers would answer again in the second round.
        GameDriver::Instance().Clear();
        calls.clear();
        auto& a = world.CreateObject("a").Add<GameEventBehaviour>();
        a.AddHandler(kTap, [&](const EventPayload&) {
            calls.push_back("a");
            // The new handler is placed after b, so it is reached in the same dispatch only if b
            // answers false.
            a.AddHandler(kTap, [&](const EventPayload&) { return calls.push_back("new"), false; });
            return false;
        });
        Listener("b", taken);
        EXPECT_EQ(GameDriver::Instance().ExecHandlers(kTap), taken);
        std::vector<std::string> expected = {"a", "b"};
        if (!taken) expected.push_back("new");
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(Bus, AHandlerMayFireTheSameIdAgainAndRemoveOthersWhileItRuns) {
    auto& a = world.CreateObject("a").Add<GameEventBehaviour>();
    auto& b = Listener("b");
    int depth = 0;
    a.AddHandler(kTap, [&](const EventPayload&) {
        calls.push_back("a" + std::to_string(depth));
        // The test reads the old depth, so only the first call fires again; the nested call sees 1
        // and does not recurse further.
        if (depth++ == 0) {
            GameDriver::Instance().ExecHandlers(kTap);  // nested: a1, then b
            b.RemoveAllHandler();                       // b is gone for the rest of the outer dispatch
        }
        return false;
    });
    // a registered after b, so b runs before a in both dispatches.
    GameDriver::Instance().ExecHandlers(kTap);
    // The outer dispatch calls b, then a with depth 0. The nested one calls b again, then a with
    // depth 1, and only after that is b removed.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a0", "b", "a1"}));
}

TEST_F(Bus, DestroyingAComponentTakesAllItsHandlersOffTheBus) {
    auto& a = Listener("a");
    a.AddHandler(gamecore::GameEvent::Game_End,
                 [&](const EventPayload&) { return calls.push_back("end"), false; });
    Listener("b");
    // The component has handlers under two different ids, and destroying its object has to remove
    // both without any explicit RemoveHandler.
    world.DestroyNow(a.object());
    GameDriver::Instance().ExecHandlers(kTap);
    GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Game_End);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(GameDriver::Instance().Handlers(kTap).size(), 1u);
}

TEST(GameEventIds, EveryIdIsItsOwnNameAndNoTwoAreAlike) {
    auto all = gamecore::GameEvent::All();
    // The exact count has to be changed along with the list whenever an id is added or removed.
    // The set below drops duplicates, so equal sizes prove that the texts differ.
    EXPECT_EQ(all.size(), 628u);
    std::set<std::string_view> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), all.size());
    EXPECT_EQ(gamecore::GameEvent::Level_Conditons_Loaded, "Level_Conditons_Loaded");
    EXPECT_EQ(gamecore::GameEvent::Revive_No_Time_Out, "Revive_No_Time_Out");
    // One id is the beginning of the other, so they differ only when the whole text is compared.
    EXPECT_NE(gamecore::GameEvent::Tap_Src_Kao_Dou_Fu, gamecore::GameEvent::Tap_Src_Kao_Dou_Fu_Jiang);
}

}  // namespace
