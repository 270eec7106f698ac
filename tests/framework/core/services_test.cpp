/*
 * Checks a registry that finds services by interface type, and the event service that registers
 * itself there. A test adds service components to one object in a world of its own, starts their
 * Initialize routine by hand and steps frames to see when a lookup begins to succeed. The registry
 * is reached through static calls and no test empties it, so the tests depend on services leaving
 * it when they are destroyed.
 */
#include "framework/core/services.h"
#include "engine/scene/world.h"
#include "framework/core/event_manager.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace {

using namespace framework;

class IClock : public IService {};
class IWeather : public IService {};

// A service that prepares itself over two frames and registers at the end.
class SlowClock : public ServiceBehaviour, public IClock {
    COMPONENT(SlowClock, ServiceBehaviour)

protected:
    engine::Routine BindService() override {
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        Services::AddService<IClock>(*this);
    }
};
DEFINE_COMPONENT(SlowClock);

class ServicesTest : public testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
    // Declared before `system`, which is created from it; members are initialised in declaration
    // order.
    engine::World world;
    engine::Object& system = world.CreateObject("system");
};

TEST_F(ServicesTest, AServiceIsFoundOnlyOnceItHasRegistered) {
    auto& clock = system.Add<SlowClock>();
    // The routine runs up to its first wait inside this call. Frame one then takes it to the
    // second wait, and frame two registers the clock.
    auto running = clock.StartRoutine(clock.Initialize());
    EXPECT_EQ(Services::GetService<IClock>(), nullptr);
    Frames(1);
    EXPECT_EQ(Services::GetService<IClock>(), nullptr);
    Frames(1);
    EXPECT_EQ(Services::GetService<IClock>(), &clock);
    EXPECT_TRUE(clock.initialized());
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(ServicesTest, ALookupUnderAKeyHeldByAnUnrelatedTypeIsNull) {
    auto& clock = system.Add<SlowClock>();
    Services::AddService(typeid(IWeather), static_cast<IClock&>(clock));
    // The entry exists, so the untyped lookup finds it; the typed one also checks the object's
    // type, and a clock is no IWeather.
    EXPECT_NE(Services::GetService(typeid(IWeather)), nullptr);
    EXPECT_EQ(Services::GetService<IWeather>(), nullptr);
}

TEST_F(ServicesTest, ASecondServiceUnderAKeyIsRefusedAndEndsItsStartUp) {
    auto& first = system.Add<EventManager>();
    first.StartRoutine(first.Initialize());
    ASSERT_EQ(Services::GetService<IEventService>(), &first);

    test::ExpectErrors errors;
    auto& second = system.Add<EventManager>();
    second.StartRoutine(second.Initialize());
    EXPECT_FALSE(second.initialized());
    EXPECT_EQ(Services::GetService<IEventService>(), &first);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("framework::IEventService"), std::string::npos) << errors.messages[0];
}

TEST_F(ServicesTest, ADestroyedServiceReadsAsMissingAndItsKeyIsFreeAgain) {
    auto& first = system.Add<EventManager>();
    first.StartRoutine(first.Initialize());
    world.DestroyNow(first);
    EXPECT_EQ(Services::GetService<IEventService>(), nullptr);
    auto& second = system.Add<EventManager>();
    second.StartRoutine(second.Initialize());
    EXPECT_EQ(Services::GetService<IEventService>(), &second);
}

TEST_F(ServicesTest, EveryHandlerGetsTheSameEventInSubscriptionOrderUntilItDisconnects) {
    auto& events = system.Add<EventManager>();
    events.Notify(Event("nobody listens", {}));

    // Keeps the address of the arguments only to compare it, which shows that both handlers got
    // one object and not a copy each.
    std::vector<std::pair<std::string, const EventRaiseEventArgs*>> heard;
    auto first = events.EventRaise([&](IEventService& sender, const EventRaiseEventArgs& args) {
        EXPECT_EQ(&sender, &events);
        heard.emplace_back("first " + args.RaisedEvent.EventName, &args);
    });
    auto second = events.EventRaise([&](IEventService&, const EventRaiseEventArgs& args) {
        heard.emplace_back("second " + std::any_cast<std::string>(args.RaisedEvent.Parameters.at(0)), &args);
    });
    events.Notify(Event("opened", {std::string("shop")}));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "first opened");
    EXPECT_EQ(heard[1].first, "second shop");
    EXPECT_EQ(heard[0].second, heard[1].second);

    first.Disconnect();
    events.Notify(Event("closed", {std::string("shop")}));
    // Two entries from "opened" and one from "closed", which only the second handler still hears.
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
