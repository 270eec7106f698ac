// A station answering an event with an operation of its own: the event is
// taken as the operation says, the operation sees the event every time it
// comes, and a station that is gone takes none.

#include "gameplay/kit/answer.h"

#include "gamecore/bus/game_driver.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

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

}  // namespace
