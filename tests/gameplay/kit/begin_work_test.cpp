// A tap on a station that does one job at a time: the job starts only while
// the level lets the player cook and the station is not at work already.

#include "gameplay/kit/busy_sign.h"

#include "gameplay/kit/running_level.h"

#include <gtest/gtest.h>

namespace {

class BeginWork : public test::RunningLevel {};

TEST_F(BeginWork, StartsOnlyAnIdleStationWhileThePlayerMayCook) {
    kit::BusySign sign;
    bool busy = false;

    game->SetIsCanCooking(false);
    EXPECT_FALSE(sign.BeginWork(*game, busy, game->object())) << "no cooking before the level lets it";
    EXPECT_FALSE(busy);

    game->SetIsCanCooking(true);
    EXPECT_TRUE(sign.BeginWork(*game, busy, game->object()));
    EXPECT_TRUE(busy) << "at work from the tap on";

    EXPECT_FALSE(sign.BeginWork(*game, busy, game->object())) << "a second tap starts no second job";
    EXPECT_TRUE(busy);
}

}  // namespace
