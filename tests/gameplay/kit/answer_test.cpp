// A station answering an event with an operation of its own: the event is
// taken as the operation says, the operation sees the event every time it
// comes, and a station that is gone takes none; one that only hears it
// leaves it to the others; one given what the event carries takes none that
// carries nothing of the kind; a source's tap fed to the first cooker that
// takes it is used up even when none does.

#include "gameplay/kit/answer.h"

#include "gamecore/bus/game_driver.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Counter : public gamecore::GameEventBehaviour {
    COMPONENT(Counter, gamecore::GameEventBehaviour)

public:
    int heard = 0;
    bool takes = true;
    bool Hear() {
        ++heard;
        return takes;
    }
};
DEFINE_COMPONENT(Counter);

constexpr std::string_view kEvent = "Request_Test_Answer";

class Answer : public ::testing::Test {
protected:
    ~Answer() override { gamecore::GameDriver::Instance().Clear(); }
    static bool Send() { return gamecore::GameDriver::Instance().ExecHandlers(kEvent); }

    engine::World world;
};

TEST_F(Answer, TakesTheEventAsTheStationSaysUntilItIsGone) {
    engine::Object& object = world.CreateObject("station");
    auto& counter = object.Add<Counter>();
    kit::AnswerWith(counter, kEvent, &Counter::Hear);

    EXPECT_TRUE(Send());
    counter.takes = false;
    EXPECT_FALSE(Send());
    EXPECT_EQ(counter.heard, 2);

    world.DestroyNow(object);
    EXPECT_FALSE(Send());
}

TEST_F(Answer, HearsTheEventAndLeavesItToTheOthers) {
    auto& first = world.CreateObject("first").Add<Counter>();
    auto& second = world.CreateObject("second").Add<Counter>();
    second.takes = false;
    kit::HearWith(first, kEvent, &Counter::Hear);
    kit::AnswerWith(second, kEvent, &Counter::Hear);

    EXPECT_FALSE(Send());
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 1);
}

// A fountain that takes the fruit a tap names, and a tray that only hears it.
class Fountain : public gamecore::GameEventBehaviour {
    COMPONENT(Fountain, gamecore::GameEventBehaviour)

public:
    std::vector<int> fruits;
    bool Take(int fruit) {
        fruits.push_back(fruit);
        return fruit != 0;
    }
    void Hear(int fruit) { fruits.push_back(fruit); }
};
DEFINE_COMPONENT(Fountain);

TEST_F(Answer, AnswersWithWhatTheEventCarriesAndTakesNoneWithoutIt) {
    engine::Object& object = world.CreateObject("fountain");
    auto& fountain = object.Add<Fountain>();
    kit::AnswerWithPayload<int>(fountain, kEvent, &Fountain::Take);
    auto& driver = gamecore::GameDriver::Instance();

    EXPECT_TRUE(driver.ExecHandlers(kEvent, 2));
    EXPECT_FALSE(driver.ExecHandlers(kEvent, 0)) << "taken as the station says";
    EXPECT_FALSE(driver.ExecHandlers(kEvent)) << "nothing carried";
    EXPECT_FALSE(driver.ExecHandlers(kEvent, std::string("2"))) << "something else carried";
    EXPECT_EQ(fountain.fruits, (std::vector<int>{2, 0}));

    world.DestroyNow(object);
    EXPECT_FALSE(driver.ExecHandlers(kEvent, 3));
}

TEST_F(Answer, HearsWhatTheEventCarriesAndLeavesItToTheOthers) {
    auto& tray = world.CreateObject("tray").Add<Fountain>();
    auto& fountain = world.CreateObject("fountain").Add<Fountain>();
    kit::HearWithPayload<int>(tray, kEvent, &Fountain::Hear);
    kit::AnswerWithPayload<int>(fountain, kEvent, &Fountain::Take);

    EXPECT_TRUE(gamecore::GameDriver::Instance().ExecHandlers(kEvent, 1));
    EXPECT_FALSE(gamecore::GameDriver::Instance().ExecHandlers(kEvent));
    EXPECT_EQ(tray.fruits, std::vector<int>{1});
    EXPECT_EQ(fountain.fruits, std::vector<int>{1});
}

// Three pans, of which the tests fill some.
class Pans : public gamecore::GameEventBehaviour {
    COMPONENT(Pans, gamecore::GameEventBehaviour)

public:
    struct Pan {
        bool full = false;
        bool Fill() { return !full && (full = true); }
    };
    std::vector<Pan> pans = std::vector<Pan>(3);
    std::vector<Pan*> All() {
        std::vector<Pan*> all;
        all.reserve(pans.size());
        for (Pan& pan : pans) all.push_back(&pan);
        return all;
    }
};
DEFINE_COMPONENT(Pans);

TEST_F(Answer, FeedsTheFirstCookerThatTakesTheTapAndUsesItUpAnyway) {
    auto& station = world.CreateObject("pans").Add<Pans>();
    station.pans[0].full = true;
    kit::FeedFirst(station, kEvent, &Pans::All, &Pans::Pan::Fill);

    EXPECT_TRUE(Send());
    EXPECT_TRUE(station.pans[1].full);
    EXPECT_FALSE(station.pans[2].full);
    EXPECT_TRUE(Send());
    EXPECT_TRUE(Send());  // every pan full: the tap is used up all the same
    EXPECT_TRUE(station.pans[2].full);
}

}  // namespace
