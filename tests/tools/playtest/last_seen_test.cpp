// How the bot tells a tutorial step on show from the one it looked at last:
// it waits out the touch guard of each new step, so a new step taken for the
// last one would be pressed through its guard, in vain, as often as the heap
// happened to put it where the last one lay.

#include "last_seen.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

struct Step {
    int id = 0;
};

TEST(PlaytestLastSeen, TheStepLookedAtAgainIsTheSameAndAnyOtherIsNew) {
    playtest::LastSeen<const Step> seen;
    auto first = std::make_shared<Step>(Step{1});
    auto second = std::make_shared<Step>(Step{1});  // the same lesson step shown again
    EXPECT_TRUE(seen.Changed(first));
    EXPECT_FALSE(seen.Changed(first));
    EXPECT_TRUE(seen.Changed(second));
    EXPECT_FALSE(seen.Changed(second));
    EXPECT_TRUE(seen.Changed(first)) << "back to the earlier one is a change too";
}

TEST(PlaytestLastSeen, AStepMadeWhereAFinishedOneLayIsNew) {
    alignas(Step) unsigned char place[sizeof(Step)];
    auto madeThere = [&place](int id) {
        return std::shared_ptr<const Step>(new (place) Step{id}, [](const Step* step) { step->~Step(); });
    };
    playtest::LastSeen<const Step> seen;
    auto first = madeThere(7);
    ASSERT_TRUE(seen.Changed(first));
    first.reset();
    auto next = madeThere(7);
    ASSERT_EQ(static_cast<const void*>(next.get()), static_cast<const void*>(place));
    EXPECT_TRUE(seen.Changed(next));
    EXPECT_FALSE(seen.Changed(next));
}

}  // namespace
